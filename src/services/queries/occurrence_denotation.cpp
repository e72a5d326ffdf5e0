#include "services/queries/occurrence_denotation.h"

#include <cstdint>

#include "services/denotation/call_overloads.h"
#include "services/denotation/denotation.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

bool subprogram(const Denoted& denoted) {
  return denoted.symbol && (std::holds_alternative<Function>(denoted.symbol->symbolKind) ||
                            std::holds_alternative<Procedure>(denoted.symbol->symbolKind));
}

// Where the word at the cursor stands, as a declaration's name place counts it.
NamePlace wordPlace(const CursorSite& site) {
  return NamePlace{static_cast<uint32_t>(site.request->line + 1), text::utf16Length(site.line.substr(0, site.wordStart)),
                   0};
}

}  // namespace

std::optional<Loc> occurrenceDenotation(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                        const RequestLocation& request, const ParseResultPtr& parse) {
  const Denotation denoted = denotationAt(ide, index, request, parse, &scopes);
  if (denoted.kind == DenotationKind::Keyword) return std::nullopt;
  // A unit's name that the scope tables hold is answered from them, as definition answers it.
  const Denoted* best = denoted.unitName && !denoted.elsewhere.empty() ? nullptr : denoted.best();
  if (!best) return denoted.elsewhere.empty() ? std::nullopt : std::optional<Loc>(denoted.elsewhere.front());
  // A declaration's own name denotes that very declaration, whatever namesakes it has.
  const NamePlace here = denoted.site ? wordPlace(*denoted.site) : NamePlace{};
  for (const Denoted& each : denoted.declarations)
    if (parse && each.loc.locFName == parse->fileName && each.loc.name.line == here.line &&
        each.loc.name.character == here.character)
      best = &each;
  // The declarations of one subprogram are ranked from the innermost out (a body before its
  // package's declaration): the outermost names it wherever it is seen.
  if (subprogram(*best)) {
    const std::string signature = signatureKey(*best->symbol);
    for (const Denoted& each : denoted.declarations)
      if (subprogram(each) && signatureKey(*each.symbol) == signature) best = &each;
  }
  return best->loc;
}

RequestLocation occurrenceAt(const std::string& file, const RequestText& text, std::size_t begin) {
  const text::LineIndex& lines = text.lines();
  const std::size_t line = lines.lineIndexOf(begin);
  const std::string_view code = text;
  const std::string_view before = code.substr(lines.lineStart(line), begin - lines.lineStart(line));
  return RequestLocation{file, text, static_cast<int64_t>(line), text::codePointCount(before)};
}

}  // namespace corvane::services
