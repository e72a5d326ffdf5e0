#include "parser/declarations/interface_mode.h"

#include <algorithm>

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/plain_word.h"

namespace corvane::parser {
namespace {

using syntax::Direction;

constexpr Kw kModes[] = {Kw::In, Kw::Out, Kw::Inout, Kw::Buffer};
constexpr Direction kModeValues[] = {Direction::In, Direction::Out, Direction::InOut, Direction::Buffer};

}  // namespace

Outcome parseParameterMode(Parser& p, syntax::Opt<Direction>& mode) {
  size_t i = 0;
  bool present = false;
  Outcome r = optional(p, [&](Parser& q) { return keywordChoice(q, kModes, i); }, &present);
  mode = present ? syntax::Opt<Direction>(kModeValues[i]) : syntax::Opt<Direction>();
  return r;
}

Outcome parseMode(Parser& p, syntax::Opt<Direction>& mode) {
  // A linkage port keeps no mode in the tree: none of the four is near it.
  bool linkage = false;
  const Outcome r0 = wordKw(p, Kw::Linkage, linkage);
  if (linkage) {
    mode = {};
    return r0;
  }
  return parseParameterMode(p, mode);
}

Outcome parseConstantMode(Parser& p, syntax::Opt<Direction>& mode) {
  const State at = p.s;
  const Outcome r = parseMode(p, mode);
  if (r != ConsumedOk || (mode && *mode == Direction::In)) return r;
  // Any other mode that parseMode reads is refused at its word, where only "in" may stand.
  mode = {};
  p.s = at;
  return p.failChunk(std::max<uint32_t>(1, static_cast<uint32_t>(plainWordAt(p).size())), kwToken(Kw::In).id);
}

}  // namespace corvane::parser
