#include "parser/lexical/keyword_choices.h"

#include <algorithm>

#include "parser/lexical/choice.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/plain_word.h"

namespace corvane::parser {
namespace {

using syntax::Direction;
using syntax::FileMode;
using syntax::RangeDirection;

constexpr Kw kModes[] = {Kw::In, Kw::Out, Kw::Inout, Kw::Buffer};
constexpr Direction kModeValues[] = {Direction::In, Direction::Out, Direction::InOut, Direction::Buffer};

constexpr Kw kDirections[] = {Kw::To, Kw::Downto};
constexpr RangeDirection kDirectionValues[] = {RangeDirection::RangeTo, RangeDirection::RangeDownTo};

constexpr Kw kFileModes[] = {Kw::ReadMode, Kw::WriteMode, Kw::AppendMode};
constexpr FileMode kFileModeValues[] = {FileMode::FileModeRead, FileMode::FileModeWrite, FileMode::FileModeAppend};

constexpr Kw kEndOrWhen[] = {Kw::End, Kw::When};
constexpr Kw kEndElsifElse[] = {Kw::End, Kw::Elsif, Kw::Else};

}  // namespace

Res keywordChoice(Parser& p, std::span<const Kw> keywords, size_t& chosen) {
  return choiceReserved(p, keywords.size(), [&](Parser& q, size_t i) {
    chosen = i;
    return reservedKw(q, keywords[i]);
  });
}

Res parseMode(Parser& p, syntax::Opt<Direction>& mode) {
  // A linkage port keeps no mode in the tree: none of the four is near it.
  bool linkage = false;
  const Res r0 = wordKw(p, Kw::Linkage, linkage);
  if (linkage) {
    mode = {};
    return r0;
  }
  size_t i = 0;
  bool present = false;
  Res r = optional(p, [&](Parser& q) { return keywordChoice(q, kModes, i); }, &present);
  mode = present ? syntax::Opt<Direction>(kModeValues[i]) : syntax::Opt<Direction>();
  return r;
}

Res parseConstantMode(Parser& p, syntax::Opt<Direction>& mode) {
  const State at = p.s;
  const Res r = parseMode(p, mode);
  if (r != COk || (mode && *mode == Direction::In)) return r;
  // Any other mode that parseMode reads is refused at its word, where only "in" may stand.
  mode = {};
  p.s = at;
  return p.failChunk(std::max<uint32_t>(1, static_cast<uint32_t>(plainWordAt(p).size())), kwToken(Kw::In).id);
}

Res parseDirection(Parser& p, RangeDirection& direction) {
  size_t i = 0;
  Res r = keywordChoice(p, kDirections, i);
  if (isOk(r)) direction = kDirectionValues[i];
  return r;
}

Res parseFileMode(Parser& p, FileMode& mode) {
  size_t i = 0;
  Res r = keywordChoice(p, kFileModes, i);
  if (isOk(r)) mode = kFileModeValues[i];
  return r;
}

Res keywordEndOrWhen(Parser& p) {
  size_t i = 0;
  return keywordChoice(p, kEndOrWhen, i);
}

Res keywordEndElsifElse(Parser& p) {
  size_t i = 0;
  return keywordChoice(p, kEndElsifElse, i);
}

Res parseDesignUnitStart(Parser& p) { return keywordStopSet(p, KeywordStopSet::DesignUnitStart); }

}  // namespace corvane::parser
