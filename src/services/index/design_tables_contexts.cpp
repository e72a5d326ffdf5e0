/*
 * Emits the member code of the context table, once for the program.
 */
#include "services/index/design_index.h"

namespace corvane::services {

template class KeyedTable<UnitKey, ContextEntry>;

}  // namespace corvane::services
