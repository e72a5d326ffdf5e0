/*
 * Unwraps a choice to the lone identifier it writes, or to an empty view.
 */
#include "services/denotation/tree/choice_names.h"

namespace corvane::services {

std::string_view choiceSimpleName(const syntax::Choice& choice) {
  const auto* key = std::get_if<syntax::ExpressionKey>(&choice);
  const auto* name = key ? std::get_if<syntax::NameExpr>(key->choiceExpression) : nullptr;
  // A suffix, as in `a.b` or `a(0)`, rules it out.
  if (!name || !name->name.suffixes.empty() || !name->name.root.isIdentifier()) return {};
  return name->name.root.text();
}

}  // namespace corvane::services
