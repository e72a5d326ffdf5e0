/*
 * Finds the unit whose span covers a line; the result points into the parsed file, which must
 * outlive it.
 */
#include "services/queries/located_at_line.h"

namespace corvane::services {

std::optional<UnitAtLine> designUnitAtLine(std::int64_t cursorLine, const syntax::DesignFile& file) {
  const auto* item = locatedAtLine(cursorLine, file);
  if (!item) return std::nullopt;
  return UnitAtLine{item->infoValue.contextClause.infoValue, &item->infoValue.designUnit.infoValue};
}

}  // namespace corvane::services
