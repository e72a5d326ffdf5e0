#pragma once

// The context clause that every design unit has before its own: `library std,
// work; use std.standard.all;`. Only its use clause opens names to the
// queries, and only where the project has a library `std` that declares the
// package `standard`.

#include <optional>

#include "services/denotation/scopes/visible_names.h"
#include "syntax/design_units.h"

namespace corvane::services {

// The scope of std.standard as the implicit use clause opens it; none when the index has no such package.
std::optional<PackageScope> standardPackageScope(const Database& index);

// Whether the unit is a package named `standard`: in the library std, the package itself, which
// does not see itself through a use clause.
bool namesStandardPackage(const syntax::DesignUnit& unit);

}  // namespace corvane::services
