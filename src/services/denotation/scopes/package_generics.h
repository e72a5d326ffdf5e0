#pragma once

// The generics of a generic package (`package g is generic (N : natural); ...`): the package and
// its body see them, and the formals of an instantiation's generic map
// (`package p is new work.g generic map (N => 4);`) name them.

#include <optional>
#include <string>
#include <string_view>

#include "parser/parse_result.h"
#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

// A generic that a formal names, with the package that declares it.
struct PackageGeneric {
  Symbol symbol;
  PackageLoc package;
};

// The generic named `word` of the package that `instance`, a package instantiation of the request's
// text at whose generic map's formal the cursor stands, instantiates; none where the package or
// the generic is not found.
std::optional<PackageGeneric> instantiatedPackageGenericAt(const Database& index, const ResolvedRequest& resolved,
                                                           const syntax::PackageInstantiation& instance,
                                                           const std::string& word);

}  // namespace corvane::services
