#include "parser/lexical/keyword_choices.h"

#include "parser/lexical/choice.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"

namespace corvane::parser {
namespace {

using syntax::FileMode;
using syntax::RangeDirection;

constexpr Kw kDirections[] = {Kw::To, Kw::Downto};
constexpr RangeDirection kDirectionValues[] = {RangeDirection::RangeTo, RangeDirection::RangeDownTo};

constexpr Kw kFileModes[] = {Kw::ReadMode, Kw::WriteMode, Kw::AppendMode};
constexpr FileMode kFileModeValues[] = {FileMode::FileModeRead, FileMode::FileModeWrite, FileMode::FileModeAppend};

constexpr Kw kEndOrWhen[] = {Kw::End, Kw::When};
constexpr Kw kEndElsifElse[] = {Kw::End, Kw::Elsif, Kw::Else};

}  // namespace

Outcome keywordChoice(Parser& p, std::span<const Kw> keywords, size_t& chosen) {
  return choiceReserved(p, keywords.size(), [&](Parser& q, size_t i) {
    chosen = i;
    return reservedKw(q, keywords[i]);
  });
}

Outcome parseDirection(Parser& p, RangeDirection& direction) {
  size_t i = 0;
  Outcome r = keywordChoice(p, kDirections, i);
  if (isOk(r)) direction = kDirectionValues[i];
  return r;
}

Outcome parseFileMode(Parser& p, FileMode& mode) {
  size_t i = 0;
  Outcome r = keywordChoice(p, kFileModes, i);
  if (isOk(r)) mode = kFileModeValues[i];
  return r;
}

Outcome keywordEndOrWhen(Parser& p) {
  size_t i = 0;
  return keywordChoice(p, kEndOrWhen, i);
}

Outcome keywordEndElsifElse(Parser& p) {
  size_t i = 0;
  return keywordChoice(p, kEndElsifElse, i);
}

Outcome parseDesignUnitStart(Parser& p) { return keywordStopSet(p, KeywordStopSet::DesignUnitStart); }

}  // namespace corvane::parser
