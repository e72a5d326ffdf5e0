/*
 * Emits the member code of the entity and architecture tables here.
 */
#include "services/index/design_index.h"

namespace corvane::services {

template class KeyedTable<UnitKey, EntityEntry>;
template class KeyedTable<UnitKey, ArchitectureEntry>;

}  // namespace corvane::services
