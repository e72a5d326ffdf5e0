#include "parser/lexical/closing_name.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/name_key.h"
#include "parser/lexical/punctuation.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

// The tree keeps an extended identifier without its backslashes and an operator symbol without
// its quotes: the name as written takes in the marks around such a view of the text.
InputRun writtenRun(std::string_view text, std::string_view name) {
  const auto off = static_cast<uint32_t>(name.data() - text.data());
  const auto bytes = static_cast<uint32_t>(name.size());
  if (off == 0 || off + bytes >= text.size()) return {off, bytes};
  const char before = text[off - 1];
  if ((before == kExtendedIdentifierMark || before == kStringQuote) && text[off + bytes] == before)
    return {off - 1, bytes + 2};
  return {off, bytes};
}

std::string_view runText(std::string_view text, InputRun run) { return text.substr(run.off, run.bytes); }

// Basic identifiers and operator symbols name the same thing whatever their letter case; an
// extended identifier only as written, and never the basic identifier of its letters.
bool sameName(std::string_view a, std::string_view b) {
  if (a == b) return true;
  if (a.empty() || b.empty() || a[0] == kExtendedIdentifierMark || b[0] == kExtendedIdentifierMark) return false;
  return nameKey(a) == nameKey(b);
}

bool within(std::string_view text, std::string_view name) {
  return name.data() >= text.data() && name.data() + name.size() <= text.data() + text.size();
}

}  // namespace

void checkClosingName(Parser& p, const State& at, std::string_view closing, const OwnName& own) {
  // Both names are views of the text being read; the error shows them from there. A name not
  // followed by ";" is left to the error there: the line is broken, and the name may not be one.
  if (!within(p.text, closing) || (own && !within(p.text, *own))) return;
  // After an error inside the construct, recovery may have skipped to another construct's
  // closer, whose name then says nothing of this one's.
  if (p.recordCount != p.recordsAtItemStart) return;
  if (!tokenAt(p.text, p.s.off, Tok::Semicolon)) return;
  const InputRun written = writtenRun(p.text, closing);
  InputRun expected;
  if (own) {
    expected = writtenRun(p.text, *own);
    if (sameName(runText(p.text, written), runText(p.text, expected))) return;
  }
  Err e;
  e.at = at;
  e.unexpected.kind = Unexpected::Chunk;
  e.unexpected.off = written.off;
  e.unexpected.ncp = text::codePointCount(runText(p.text, written));
  if (own)
    e.expectedName = expected;
  else
    e.expected = ExpSet::of(token(Tok::Semicolon).id);
  p.record(e);
}

Outcome parseClosingNameOf(Parser& p, const OwnName& own, syntax::EndName* written) {
  const State at = p.s;
  syntax::Opt<std::string_view> closing;
  const Outcome r = parseOptionalName(p, closing);
  if (!isOk(r) || !closing) return r;
  checkClosingName(p, at, *closing, own);
  if (written) written->name = *closing;
  return r;
}

}  // namespace corvane::parser
