#include "parser/recovery/unit_start.h"

#include "parser/kernel/unhinted.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/recovery/missing_semicolon.h"

namespace corvane::parser {
namespace {

// Whether the text at `off` is a word followed by "." (blanks between aside): the selected name
// of an instance's "entity lib.unit", where no entity declaration begins.
bool selectedNameAt(std::string_view text, size_t off) {
  const size_t start = off;
  while (off < text.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(text[off]))) ++off;
  if (off == start) return false;
  while (off < text.size() && (text[off] == ' ' || text[off] == '\t')) ++off;
  return off < text.size() && text[off] == '.';
}

}  // namespace

Outcome unitStart(Parser& p) {
  const State at = p.s;
  // An instance's "entity lib.unit" or "configuration lib.unit", or a binding's "use
  // configuration lib.unit", begins no unit.
  const bool instanceWord = atKeyword(p, Kw::Entity) || atKeyword(p, Kw::Configuration);
  Outcome r = designUnitStop(p);
  if (r == EmptyError) r = reservedKw(p, Kw::Context);
  if (r == EmptyError) r = reservedKw(p, Kw::Configuration);
  // Looked at only where a unit's word stands: a skip asks at every token it passes.
  if (r != ConsumedOk) return r;
  if ((instanceWord && selectedNameAt(p.text, p.s.off)) || wordEndsAt(p.text, blanksStart(p.text, at.off), "end")) {
    p.s = at;
    return failWithoutTrace(p);
  }
  return r;
}

}  // namespace corvane::parser
