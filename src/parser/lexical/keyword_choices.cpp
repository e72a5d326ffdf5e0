/*
 * Chooses among small fixed sets of reserved words and maps the one found to a syntax value.
 * Everything here rests on keywordChoice, which tries the words in array order and reports the
 * index of the match; callers use that index in a parallel value array, compare it, or drop it.
 * The two case parsers add the handling of a "?" that stands apart from its word.
 */
#include "parser/lexical/keyword_choices.h"

#include "parser/kernel/token.h"
#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/space_consumer.h"

namespace corvane::parser {
namespace {

using syntax::FileMode;
using syntax::RangeDirection;

// The keyword and value arrays are matched by index, here and for the file modes, so a change of
// order in one must be made in the other.
constexpr Kw kDirections[] = {Kw::To, Kw::Downto};
constexpr RangeDirection kDirectionValues[] = {RangeDirection::RangeTo, RangeDirection::RangeDownTo};

constexpr Kw kFileModes[] = {Kw::ReadMode, Kw::WriteMode, Kw::AppendMode};
constexpr FileMode kFileModeValues[] = {FileMode::FileModeRead, FileMode::FileModeWrite, FileMode::FileModeAppend};

// "case?" first: "case" would take the first four characters of "case?".
constexpr Kw kCaseKeywords[] = {Kw::CaseQuestion, Kw::Case};

constexpr Kw kEndOrWhen[] = {Kw::End, Kw::When};
constexpr Kw kEndElsifElse[] = {Kw::End, Kw::Elsif, Kw::Else};

}  // namespace

Outcome caseKeyword(Parser& p, bool& matching) {
  size_t chosen = 0;
  const Outcome r = keywordChoice(p, kCaseKeywords, chosen);
  matching = isOk(r) && chosen == 0;
  const bool questionApart = isOk(r) && chosen == 1 && !p.atEnd() && p.peek() == '?' &&
                             (p.s.off + 1 >= p.text.size() || (p.text[p.s.off + 1] != '?' && p.text[p.s.off + 1] != '='));
  if (!questionApart) return r;
  matching = true;
  advancePlain(p.s, 1);
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

Outcome matchingCaseKeyword(Parser& p) {
  static const Token kQuestionMark = makeToken("?");
  Seq seq(p);
  bool matching = false;
  if (!seq(caseKeyword(p, matching))) return seq.fail();
  if (!matching) {
    // Passed through the sequence because "case" has been read: returned directly, this failure
    // would claim that nothing was consumed.
    seq(p.failChunk(1, kQuestionMark.id));
    return seq.fail();
  }
  return seq.ok();
}

Outcome keywordChoice(Parser& p, std::span<const Kw> keywords, size_t& chosen) {
  return choiceReserved(p, keywords.size(), [&](Parser& q, size_t i) {
    // Set before each attempt, so it names the match after a success and means nothing after a
    // failure.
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


}  // namespace corvane::parser
