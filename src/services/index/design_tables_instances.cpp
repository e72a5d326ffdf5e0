/*
 * Emits the member code of the package instantiation and configuration tables.
 */
#include "services/index/design_index.h"

namespace corvane::services {

template class KeyedTable<UnitKey, PackageInstanceEntry>;
template class KeyedTable<UnitKey, ConfigurationEntry>;

}  // namespace corvane::services
