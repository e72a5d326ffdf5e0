#include "parser/lexical/keywords.h"

#include <array>
#include <span>

#include "parser/lexical/choice.h"
#include "parser/lexical/reserved.h"

namespace corvane::parser {
namespace {

constexpr std::array<const char*, kKeywordCount> kKeywordTexts = {
    "begin",  "signal", "constant", "component",    "type",    "subtype", "alias", "file",
    "variable", "end",  "function", "entity",       "architecture", "library", "use", "package",
    "if",     "case",   "null",     "return",       "for",     "exit",    "report", "assert",
};

using enum Keyword;
constexpr Keyword kArchStart[] = {Begin, Signal, Constant, Component, Type, Subtype, Alias, File};
constexpr Keyword kProcessStart[] = {Begin, Variable, Constant, Type, Subtype, Alias, File};
constexpr Keyword kPackageStart[] = {End, Constant, Component, Type, Subtype};
constexpr Keyword kEntityStart[] = {End, Signal, Constant, Function, Type, Subtype, Alias, File};
constexpr Keyword kDesignUnitStart[] = {Entity, Architecture, Library, Use, Package};
constexpr Keyword kSequentialStart[] = {If, Case, Null, Return, For, Exit, Report, Assert};

// Indexed by KeywordStopSet.
constexpr std::array<std::span<const Keyword>, 6> kStopSets = {
    kArchStart, kProcessStart, kPackageStart, kEntityStart, kDesignUnitStart, kSequentialStart,
};

}  // namespace

const Token& keywordToken(Keyword k) {
  static const std::array<Token, kKeywordCount> kTokens = [] {
    std::array<Token, kKeywordCount> tokens{};
    for (unsigned i = 0; i < kKeywordCount; ++i) tokens[i] = makeToken(kKeywordTexts[i]);
    return tokens;
  }();
  return kTokens[static_cast<unsigned>(k)];
}

Res keyword(Parser& p, Keyword k) { return reserved(p, keywordToken(k)); }

Res keywordStopSet(Parser& p, KeywordStopSet set) {
  const std::span<const Keyword> members = kStopSets[static_cast<unsigned>(set)];
  return choiceReserved(p, members.size(), [members](Parser& p, size_t i) { return keyword(p, members[i]); });
}

Res designUnitStop(Parser& p) {
  return alt(p, endOfInput, [](Parser& p) { return keywordStopSet(p, KeywordStopSet::DesignUnitStart); });
}

}  // namespace corvane::parser
