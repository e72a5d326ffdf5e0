/*
 * Emits the member code of the package and package body tables.
 */
#include "services/index/design_index.h"

namespace corvane::services {

template class KeyedTable<UnitKey, PackageEntry>;
template class KeyedTable<UnitKey, PackageBodyEntry>;

}  // namespace corvane::services
