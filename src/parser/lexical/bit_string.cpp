#include "parser/lexical/bit_string.h"

#include <array>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/unicode.h"
#include "parser/lexical/word_table.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

using enum syntax::BaseSpecifier;

constexpr std::array<WordRow<syntax::BaseSpecifier>, 10> kBaseSpecifierTable = {{
    {"b", B}, {"o", O}, {"x", X}, {"ub", UB}, {"uo", UO}, {"ux", UX}, {"sb", SB}, {"so", SO}, {"sx", SX}, {"d", D},
}};

bool isAlphanumeric(char32_t c) {
  if (c < 0x80) return isAsciiDigit(static_cast<unsigned char>(c)) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  return isLetter(c) || isMark(c) || isNumber(c);
}

}  // namespace

Outcome parseBitStringLiteral(Parser& p, syntax::BaseSpecifier& out) {
  const ItemId integer = labelItem(Label::Integer);
  const std::string_view text = p.text;

  // The optional length, under the label "integer".
  uint32_t i = p.s.off;
  while (i < text.size() && isAsciiDigit(static_cast<unsigned char>(text[i]))) ++i;
  const bool hasLength = i > p.s.off;
  const Hints lengthHints = Hints::one(ExpSet::of(hasLength ? itemInfo(integer).restOf : integer));
  advancePlain(p.s, i - p.s.off);

  // The specifier: the whole run of letters, marks and numbers, backtracking as a unit.
  const State runStart = p.s;
  uint32_t codePoints = 0, len;
  while (i < text.size() && isAlphanumeric(text::decodeAt(text, i, len))) {
    i += len;
    ++codePoints;
  }
  if (codePoints == 0) {
    p.failChunk(1, ExpSet());
    addHints(p.err, lengthHints);
    return errorOutcome(hasLength);
  }
  // Folding never shortens a word, so a run of more than two characters is no base specifier:
  // every word in primary position comes here, and most are longer.
  const std::optional<syntax::BaseSpecifier> base =
      codePoints > 2 ? std::nullopt
                     : lookupWord<syntax::BaseSpecifier>(text.substr(runStart.off, i - runStart.off), kBaseSpecifierTable);
  p.s.off = i;  // the run holds no tab or line feed
  p.s.col += codePoints;
  if (!base) {
    // Refused where the run begins, as when no run stands there.
    p.s = runStart;
    p.failChunk(1, ExpSet());
    addHints(p.err, lengthHints);
    return errorOutcome(hasLength);
  }
  out = *base;
  p.h = Hints();
  return ConsumedOk;
}

size_t digitBeyondBase(syntax::BaseSpecifier base, std::string_view value) {
  char highest = '9';
  if (base == B || base == UB || base == SB) highest = '1';
  if (base == O || base == UO || base == SO) highest = '7';
  for (size_t i = 0; i < value.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (isAsciiDigit(c) ? c > highest : base == D && c != '_') return i;
  }
  return std::string_view::npos;
}

}  // namespace corvane::parser
