#include "parser/recovery/subprogram_start.h"

#include <array>
#include <cstddef>

#include "parser/kernel/unhinted.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/recovery/missing_semicolon.h"

namespace corvane::parser {
namespace {

constexpr std::array kSubprogramWords = {Kw::Function, Kw::Procedure, Kw::Pure, Kw::Impure};

}  // namespace

Outcome subprogramStart(Parser& p) {
  // A recovery skip asks at every token it passes: most begin with none of the words' letters.
  if (p.s.off >= p.text.size()) return failWithoutTrace(p);
  const char first = asciiLower(static_cast<unsigned char>(p.text[p.s.off]));
  if (first != 'f' && first != 'p' && first != 'i') return failWithoutTrace(p);
  for (const Kw word : kSubprogramWords) {
    if (!atKeyword(p, word)) continue;
    if (followsEndWord(p.text, p.s.off)) break;
    return reservedKw(p, word);
  }
  return failWithoutTrace(p);
}

}  // namespace corvane::parser
