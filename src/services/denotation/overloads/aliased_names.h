#pragma once

// What a non-object alias denotes (`alias push_string is push [msg_t, string];`, `alias word_t is
// data_t;`, `alias crimson is red [return color_t];`): the declarations that its aliased name names
// where the alias is declared, of an overloaded name the ones its signature picks, followed through
// aliases of aliases. An alias of an object (`alias hi : bit is bus(7);`, `alias d2 is d;`) is a
// name of that object and stays the answer itself.

#include <functional>
#include <string>
#include <vector>

#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/visible_names.h"
#include "services/index/design_index.h"

namespace corvane::services {

// The operations named `key` that types declare without writing them, as the caller keeps them.
using ImplicitLookup = std::function<std::vector<VisibleEntry>(const std::string& key)>;

// The declarations that `alias`, an alias's entry, denotes; none for an alias of an object, or
// where its aliased name is not found. `implicit`, when given, answers an aliased name that only
// an implicit operation declares (`alias to_bstring is to_string [std_ulogic_vector return string];`).
std::vector<VisibleEntry> aliasedDeclarations(const Database& index, const ResolvedRequest& resolved,
                                              const VisibleEntry& alias, const ImplicitLookup& implicit = {});

// Whether a non-object alias may name the declaration: a type, a subtype, a subprogram, an
// enumeration literal, a protected or generic type, or another alias.
bool nonObjectDeclaration(const Symbol& symbol);

}  // namespace corvane::services
