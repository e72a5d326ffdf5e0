#include "services/queries/located_at_line.h"

namespace corvane::services {

std::vector<const syntax::Info<syntax::Use>*> contextUseClauses(
    const syntax::List<syntax::Info<syntax::ContextItem>>& items) {
  std::vector<const syntax::Info<syntax::Use>*> uses;
  for (const auto& item : items) {
    if (const auto* use = std::get_if<syntax::UseTop>(&item.infoValue)) {
      for (const auto& clause : use->useClauses) uses.push_back(&clause);
    }
  }
  return uses;
}

std::optional<UnitAtLine> designUnitAtLine(std::int64_t cursorLine, const syntax::DesignFile& file) {
  const auto* item = locatedAtLine(cursorLine, file);
  if (!item) return std::nullopt;
  return UnitAtLine{contextUseClauses(item->infoValue.contextClause.infoValue), &item->infoValue.designUnit.infoValue};
}

}  // namespace corvane::services
