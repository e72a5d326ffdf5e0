#include "services/denotation/tree/located_at_line.h"

namespace corvane::services {

std::optional<UnitAtLine> designUnitAtLine(std::int64_t cursorLine, const syntax::DesignFile& file) {
  for (const auto& item : file) {
    // A context declaration is no scope of its own (its items count where it is referenced), and
    // its span reaches the first line of the unit after it.
    if (std::holds_alternative<syntax::ContextTop>(item.value.designUnit.value)) continue;
    if (holdsLine(item, cursorLine)) return unitOfItem(item);
  }
  return std::nullopt;
}

std::optional<UnitAtLine> contextDeclarationAtLine(std::int64_t cursorLine, const syntax::DesignFile& file) {
  for (const auto& item : file) {
    if (std::holds_alternative<syntax::ContextTop>(item.value.designUnit.value) && holdsLine(item, cursorLine))
      return unitOfItem(item);
  }
  return std::nullopt;
}

UnitAtLine unitOfItem(const syntax::Spanned<syntax::Top>& item) {
  if (const auto* context = std::get_if<syntax::ContextTop>(&item.value.designUnit.value))
    return UnitAtLine{context->context.contextItems, &item.value.designUnit.value};
  return UnitAtLine{item.value.contextClause.value, &item.value.designUnit.value};
}

}  // namespace corvane::services
