#pragma once

// The names of a type mark written as an identifier and selections (`rec_t`, `pkg.rec_t`,
// `work.pkg.rec_t`), and the subtype an object is declared with.

#include <optional>
#include <string_view>
#include <vector>

#include "services/symbols/symbol.h"

namespace corvane::services {

// The mark's names, outermost first; none for any other form (an attribute, an index).
std::optional<std::vector<std::string_view>> typeMarkNames(const syntax::Name& mark);

// The subtype an object (a signal, constant, variable, file or port, or an object's alias that
// writes one) is declared with; null for other declarations.
const syntax::Type* objectSubtype(const SymbolKind& kind);

}  // namespace corvane::services
