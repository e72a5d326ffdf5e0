#pragma once

// A subprogram named as the actual of a package instantiation's generic subprogram
// (`generic map (t => integer, m => work.pkg.f)`): of the overloads of its name, the one whose
// profile is the formal's is the one associated.

#include <string_view>
#include <vector>

#include "services/denotation/scopes/request_resolution.h"
#include "services/index/design_index.h"

namespace corvane::services {

// Puts first, keeping their order, the subprograms of `entries` whose parameters and result are
// of the types of the formal subprogram `formal` of the package that `instance` instantiates, a
// generic type of it read as the type mark the map associates with it. Type marks compare by their
// simple names.
void orderByGenericProfile(const Database& index, const ResolvedRequest& resolved,
                           const syntax::PackageInstantiation& instance, std::string_view formal,
                           std::vector<VisibleEntry>& entries);

}  // namespace corvane::services
