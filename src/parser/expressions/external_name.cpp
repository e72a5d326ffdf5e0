#include "parser/expressions/external_name.h"

#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {

Outcome parseExternalName(Parser& p, std::string_view& text) {
  static const ItemId kOpening = internToken("<<");
  static const ItemId kClosing = internToken(">>");
  const uint32_t start = p.s.off;
  if (p.text.substr(start, 2) != "<<") return p.failChunk(2, kOpening);
  advancePlain(p.s, 2);
  Seq seq(p);
  p.h = Hints();
  seq(ConsumedOk);
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(alt(
          p, [](Parser& p) { return reservedKw(p, Kw::Constant); }, [](Parser& p) { return reservedKw(p, Kw::Signal); },
          [](Parser& p) { return reservedKw(p, Kw::Variable); })))
    return seq.fail();
  const size_t closing = p.text.find(">>", p.s.off);
  if (closing == std::string_view::npos) {
    advance(p.s, p.text, p.remaining());
    p.failChunk(1, kClosing);
    return ConsumedError;
  }
  advance(p.s, p.text, static_cast<uint32_t>(closing + 2 - p.s.off));
  text = p.text.substr(start, p.s.off - start);
  p.h = Hints();
  seq(ConsumedOk);
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
