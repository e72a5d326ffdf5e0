#include "services/queries/unit_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "parser/lexical/char_classes.h"

namespace corvane::services {
namespace {

// The word that begins at or after `at` in `line` (letters, digits and underscores), `at` moved
// past it; empty at a comment, a line's end or anything else.
std::string_view nextWord(std::string_view line, std::size_t& at) {
  while (at < line.size() && parser::isAsciiBlank(static_cast<unsigned char>(line[at]))) ++at;
  const std::size_t start = at;
  while (at < line.size() && parser::isAsciiWordByte(static_cast<unsigned char>(line[at]))) ++at;
  return line.substr(start, at - start);
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

enum class LineKind { UnitStart, Library, ContextItem, Blank, Other };

LineKind kindOf(std::string_view line) {
  std::size_t at = 0;
  const std::string_view word = nextWord(line, at);
  if (word.empty()) {
    const std::size_t code = line.find_first_not_of(" \t\f\v\r");
    return code == std::string_view::npos || line.substr(code).starts_with("--") ? LineKind::Blank : LineKind::Other;
  }
  if (sameWord(word, "library")) return LineKind::Library;
  if (sameWord(word, "use")) return LineKind::ContextItem;
  // A context reference ("context work.c;") is an item of a context clause; a declaration opens a unit.
  if (sameWord(word, "context")) return line.find(';') != std::string_view::npos ? LineKind::ContextItem : LineKind::UnitStart;
  static constexpr std::array<std::string_view, 4> kUnits = {"entity", "architecture", "package", "configuration"};
  return std::any_of(kUnits.begin(), kUnits.end(), [&](std::string_view unit) { return sameWord(word, unit); })
             ? LineKind::UnitStart
             : LineKind::Other;
}

// The first line of the context clause above the unit that begins on line `unit`: the context
// items, blank lines and comments just before it.
std::int64_t withContextClause(const RequestText& text, std::int64_t unit) {
  while (unit > 0) {
    const LineKind kind = kindOf(*text.line(unit - 1));
    if (kind != LineKind::Library && kind != LineKind::ContextItem && kind != LineKind::Blank) break;
    --unit;
  }
  return unit;
}

// An architecture sees its entity's declarations and context clause, a package body its
// package's: the line above `unit` where that primary unit begins, if the text has one there.
std::optional<std::int64_t> primaryUnitAbove(const RequestText& text, std::int64_t unit) {
  const std::string_view line = *text.line(unit);
  std::size_t at = 0;
  const std::string_view keyword = nextWord(line, at);
  std::string_view primary;
  std::string_view name;
  if (sameWord(keyword, "architecture")) {
    nextWord(line, at);
    if (!sameWord(nextWord(line, at), "of")) return std::nullopt;
    primary = "entity";
    name = nextWord(line, at);
  } else if (sameWord(keyword, "package") && sameWord(nextWord(line, at), "body")) {
    primary = "package";
    name = nextWord(line, at);
  }
  if (name.empty()) return std::nullopt;
  for (std::int64_t above = unit - 1; above >= 0; --above) {
    const std::string_view candidate = *text.line(above);
    std::size_t from = 0;
    if (sameWord(nextWord(candidate, from), primary) && sameWord(nextWord(candidate, from), name)) return above;
  }
  return std::nullopt;
}

}  // namespace

UnitText unitTextAround(const RequestText& text, std::int64_t line, std::size_t at, std::string_view inserted) {
  const std::string_view whole = text;
  std::int64_t first = line;
  while (first > 0 && kindOf(*text.line(first)) != LineKind::UnitStart) --first;
  if (std::optional<std::int64_t> primary = primaryUnitAbove(text, first)) first = *primary;
  first = withContextClause(text, first);
  // A library clause stands only in a context clause: the next unit's begins there at the latest.
  std::int64_t next = line + 1;
  std::optional<std::string_view> after;
  for (; (after = text.line(next)); ++next) {
    const LineKind kind = kindOf(*after);
    if (kind == LineKind::UnitStart || kind == LineKind::Library) break;
  }
  std::size_t end = whole.size();
  if (after) {
    const std::int64_t cut = std::max(withContextClause(text, next), line + 1);
    end = static_cast<std::size_t>(text.line(cut)->data() - whole.data());
  }
  const auto begin = static_cast<std::size_t>(text.line(first)->data() - whole.data());
  UnitText unit{{}, first};
  unit.text.reserve(end - begin + inserted.size());
  unit.text.append(whole.substr(begin, at - begin));
  unit.text.append(inserted);
  unit.text.append(whole.substr(at, end - at));
  return unit;
}

}  // namespace corvane::services
