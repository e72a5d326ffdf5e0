#pragma once

// A subprogram named as the actual of a generic subprogram in an instantiation's generic map
// (`generic map (t => integer, m => work.pkg.f)`, of a package, an entity or a component): of the
// overloads of its name, the one whose profile is the formal's is the one associated.

#include <string_view>
#include <vector>

#include "services/denotation/scopes/request_resolution.h"
#include "services/index/design_index.h"

namespace corvane::services {

// Puts first, keeping their order, the subprograms of `entries` whose parameters and result are
// of the types of the formal subprogram `formal` (a symbol kind of a generic clause), a generic
// type of it read as the type mark that `map` (may be null) associates with it. Type marks compare
// by their simple names.
void orderByFormalProfile(const SymbolKind& formal, const syntax::PortMap* map, std::vector<VisibleEntry>& entries);

// The same for the formal subprogram `formal` of the package that `instance` instantiates, with
// the instantiation's map.
void orderByGenericProfile(const Database& index, const ResolvedRequest& resolved,
                           const syntax::PackageInstantiation& instance, std::string_view formal,
                           std::vector<VisibleEntry>& entries);

}  // namespace corvane::services
