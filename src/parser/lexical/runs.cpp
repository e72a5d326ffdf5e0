/*
 * Each scanner first finds the end of its run in the raw text, then moves the position over it in
 * one step. All share `endRun`, which cuts the view out of the input, clears the hints and tells
 * an empty run from a consumed one.
 */
#include "parser/lexical/runs.h"

#include <cstring>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

// Ends the run that began at `start`; the position has already moved over it.
Outcome endRun(Parser& p, uint32_t start, std::string_view& out) {
  out = p.text.substr(start, p.s.off - start);
  p.h = Hints();
  return p.s.off > start ? ConsumedOk : EmptyOk;
}

// A run of ASCII characters without tabs or line feeds.
template <class Pred>
Outcome asciiRun(Parser& p, std::string_view& out, Pred inClass) {
  uint32_t start = p.s.off, end = start;
  while (end < p.text.size() && inClass(static_cast<unsigned char>(p.text[end]))) ++end;
  advancePlain(p.s, end - start);
  return endRun(p, start, out);
}

}  // namespace

Outcome scanDecimalDigits(Parser& p, std::string_view& out) { return asciiRun(p, out, isAsciiDigit); }

Outcome scanBitStringValue(Parser& p, std::string_view& out) {
  uint32_t start = p.s.off;
  const void* quote = std::memchr(p.cur(), '"', p.remaining());
  // Without a quote the run takes the rest of the input and still succeeds.
  uint32_t end = quote ? static_cast<uint32_t>(static_cast<const char*>(quote) - p.text.data())
                       : static_cast<uint32_t>(p.text.size());
  // The value may hold tabs and line feeds, so the step used for plain ASCII runs would not do.
  advance(p.s, p.text, end - start);
  return endRun(p, start, out);
}

Outcome numericCharLexeme(Parser& p, std::string_view& out) {
  uint32_t start = p.s.off, end = start;
  while (end < p.text.size()) {
    uint32_t len;
    char32_t c = text::decodeAt(p.text, end, len);
    if (!isNumber(c)) break;
    end += len;
  }
  advance(p.s, p.text, end - start);
  Outcome r = endRun(p, start, out);
  // Must follow `endRun`, which resets the hints; an empty run gets this hint too.
  p.hintOne(ExpSet::of(labelItem(Label::NumericCharacter)));
  return r;
}

}  // namespace corvane::parser
