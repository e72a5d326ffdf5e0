#include "parser/lexical/keywords.h"

#include <algorithm>
#include <array>
#include <span>

#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/folded_match.h"
#include "parser/lexical/keyword_parsers.h"

namespace corvane::parser {
namespace {

using enum Kw;
constexpr Kw kArchStart[] = {Begin, Signal, Constant, Component, Type, Subtype, Alias, File};
constexpr Kw kProcessStart[] = {Begin, Variable, Constant, Type, Subtype, Alias, File};
constexpr Kw kPackageStart[] = {End, Constant, Component, Type, Subtype};
constexpr Kw kEntityStart[] = {End, Signal, Constant, Function, Type, Subtype, Alias, File};
constexpr Kw kDesignUnitStart[] = {Entity, Architecture, Library, Use, Package};
constexpr Kw kSequentialStart[] = {If, Case, Null, Return, For, Exit, Report, Assert};

// Indexed by KeywordStopSet.
constexpr std::array<std::span<const Kw>, 6> kStopSets = {
    kArchStart, kProcessStart, kPackageStart, kEntityStart, kDesignUnitStart, kSequentialStart,
};

// What a set's failure holds when no member's text stands at the position: every member's error
// lies there, so the merge expects all of them and keeps the longest chunk compared.
struct StopSetFailure {
  ExpSet expected;
  uint32_t longest = 0;
  std::array<bool, 256> mayStart{};  // first bytes of the members in either case; any non-ASCII byte
};

const StopSetFailure& stopSetFailure(KeywordStopSet set) {
  static const std::array<StopSetFailure, kStopSets.size()> kFailures = [] {
    std::array<StopSetFailure, kStopSets.size()> failures{};
    for (size_t i = 0; i < kStopSets.size(); ++i) {
      for (Kw k : kStopSets[i]) {
        failures[i].expected.add(kwToken(k).id);
        failures[i].longest = std::max(failures[i].longest, kwToken(k).ncp);
        const unsigned char first = static_cast<unsigned char>(kwToken(k).text[0]);
        failures[i].mayStart[first] = true;
        if (first >= 'a' && first <= 'z') failures[i].mayStart[first - 32] = true;
      }
      for (unsigned b = 0x80; b < 0x100; ++b) failures[i].mayStart[b] = true;  // may fold to ASCII
    }
    return failures;
  }();
  return kFailures[static_cast<unsigned>(set)];
}

bool anyMemberTextAt(const Parser& p, std::span<const Kw> members, const StopSetFailure& failure) {
  if (!failure.mayStart[p.peek()]) return false;
  uint32_t bytes, codePoints;
  for (Kw k : members)
    if (matchFolded(p.text, p.s.off, kwToken(k).text, bytes, codePoints)) return true;
  return false;
}

}  // namespace

Outcome keywordStopSet(Parser& p, KeywordStopSet set) {
  const std::span<const Kw> members = kStopSets[static_cast<unsigned>(set)];
  // Recovery asks at every position it passes, and mostly no member stands there.
  const StopSetFailure& failure = stopSetFailure(set);
  if (p.atEnd() || !anyMemberTextAt(p, members, failure)) return p.failChunk(failure.longest, failure.expected);
  return choiceReserved(p, members.size(), [members](Parser& p, size_t i) { return reservedKw(p, members[i]); });
}

Outcome designUnitStop(Parser& p) {
  return alt(p, endOfInput, [](Parser& p) { return keywordStopSet(p, KeywordStopSet::DesignUnitStart); });
}

}  // namespace corvane::parser
