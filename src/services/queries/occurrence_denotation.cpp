#include "services/queries/occurrence_denotation.h"

#include <cstdint>

#include "services/queries/definition_query.h"
#include "text/utf8.h"

namespace corvane::services {

std::optional<Loc> occurrenceDenotation(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                        const RequestLocation& request, const ParseResultPtr& parse) {
  return denotationInParse(ide, scopes, index, request, parse);
}

RequestLocation occurrenceAt(const std::string& file, const RequestText& text, std::size_t begin) {
  const text::LineIndex& lines = text.lines();
  const std::size_t line = lines.lineIndexOf(begin);
  const std::string_view code = text;
  const std::string_view before = code.substr(lines.lineStart(line), begin - lines.lineStart(line));
  return RequestLocation{file, text, static_cast<int64_t>(line), text::codePointCount(before)};
}

}  // namespace corvane::services
