/*
 * Turns each completion entry into a small integer rank, taken from its kind and inserted text,
 * and sorts by that rank with stable algorithms, so entries of equal rank keep the order they came
 * in. At a statement or declaration start, operator symbols are dropped before sorting. For a
 * concurrent part the rank also depends on a flag per entry, held in a parallel vector that has to
 * be permuted together with the entries. The two partition functions at the end only move one
 * group to the front and remove nothing.
 */
#include "services/queries/completion_order.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/reserved_words.h"

namespace corvane::services {
namespace {

// The reserved words with which a statement begins (an instantiation's `entity` or `component`
// follows its label), then those that go on a list of statements.
constexpr std::array<std::string_view, 9> kConcurrentWords = {"process", "block",     "assert", "if", "for",
                                                              "case",    "postponed", "with",   "end"};
constexpr std::array<std::string_view, 16> kSequentialWords = {
    "if",   "case", "for",  "while", "loop", "wait",  "assert", "report",
    "null", "exit", "next", "return", "with", "elsif", "else",  "end"};
// The reserved words that begin a declaration, the most used first; then the others that begin
// an item of a declarative part or end it.
constexpr std::array<std::string_view, 13> kDeclarationWords = {
    "signal",    "constant",  "variable", "function", "procedure", "type",  "subtype",
    "alias",     "attribute", "component", "file",    "shared",    "use"};
constexpr std::array<std::string_view, 8> kDeclarativePartWords = {"pure",  "impure",     "package", "for",
                                                                   "group", "disconnect", "begin",   "end"};

// The index of the word, or N when it is absent. Callers rely on that: a result below N means
// found, and declarationRank uses N itself as a rank. The comparison is exact, so letter case
// counts.
template <std::size_t N>
std::ptrdiff_t placeIn(const std::array<std::string_view, N>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) - words.begin();
}

// Only membership counts here, so the order of the two statement lists has no effect, unlike that
// of the declaration lists.
bool beginsStatement(StatementPart part, std::string_view word) {
  if (part == StatementPart::Concurrent)
    return placeIn(kConcurrentWords, word) < static_cast<std::ptrdiff_t>(kConcurrentWords.size());
  return placeIn(kSequentialWords, word) < static_cast<std::ptrdiff_t>(kSequentialWords.size());
}

bool isKeyword(const Completion& entry) {
  return entry.kindEnum == CompletionKind::KeywordKind && entry.detailed && *entry.detailed == "keyword";
}

// Objects that can be assigned and procedures that can be called.
bool nameBeginsStatement(const Completion& entry) {
  switch (entry.kindEnum) {
    case CompletionKind::SignalKind:
    case CompletionKind::VariableKind:
    case CompletionKind::PortKind:
    case CompletionKind::ProcedureKind:
      return true;
    default:
      return false;
  }
}

// Ranks 0 and 1 are reserved for the unit's own names, because orderForStatementStart counts ranks
// below 2 to find where the snippets go. Keywords are tested first, so the flag has no effect on
// them.
int concurrentRank(const Completion& entry, bool own) {
  if (isKeyword(entry)) return beginsStatement(StatementPart::Concurrent, entry.insertionText) ? 2 : 4;
  // The unit's own name names no object.
  if (own && entry.kindEnum != CompletionKind::UnitKind) return nameBeginsStatement(entry) ? 0 : 1;
  return nameBeginsStatement(entry) ? 3 : 4;
}

// 0: a name that can begin a statement; 1: a reserved word that can; 2: any other item.
int sequentialRank(const Completion& entry) {
  if (isKeyword(entry)) return beginsStatement(StatementPart::Sequential, entry.insertionText) ? 1 : 2;
  return nameBeginsStatement(entry) ? 0 : 2;
}

// The index in the two lists laid end to end: `signal` gives 0, `use` 12, `pure` 13, `begin` 13 +
// 6 = 19. A keyword in neither list gets 13 + 8 = 21, the same as an entry that is no keyword.
std::ptrdiff_t declarationRank(const Completion& entry) {
  constexpr auto kWords = static_cast<std::ptrdiff_t>(kDeclarationWords.size());
  constexpr auto kOthers = static_cast<std::ptrdiff_t>(kDeclarativePartWords.size());
  if (!isKeyword(entry)) return kWords + kOthers;
  if (const std::ptrdiff_t at = placeIn(kDeclarationWords, entry.insertionText); at < kWords) return at;
  return kWords + placeIn(kDeclarativePartWords, entry.insertionText);
}

}  // namespace

bool isOperatorSymbol(const Completion& entry) {
  if (entry.kindEnum != CompletionKind::FunctionKind || entry.insertionText.empty()) return false;
  // Unsigned, since a plain char may be negative for bytes from 0x80 up and would then fail the
  // comparison below.
  const auto first = static_cast<unsigned char>(entry.insertionText.front());
  return !(parser::isAsciiLetter(first) || first >= 0x80 || first == '\\') ||
         parser::isReservedIn(parser::ReservedSet::Identifiers, entry.insertionText);
}

std::size_t orderForStatementStart(std::vector<Completion>& entries, std::vector<bool>& ownRegion,
                                   StatementPart part) {
  // The flags may stop short of the entries, as keywords are appended without any; those missing
  // count as not the unit's own.
  ownRegion.resize(entries.size(), false);
  std::vector<std::size_t> order;
  order.reserve(entries.size());
  // Positions are sorted instead of entries, so that one order can be applied to both vectors.
  for (std::size_t at = 0; at < entries.size(); ++at)
    if (!isOperatorSymbol(entries[at])) order.push_back(at);
  auto rank = [&](std::size_t at) {
    return part == StatementPart::Concurrent ? concurrentRank(entries[at], ownRegion[at]) : sequentialRank(entries[at]);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  std::size_t own = 0;
  std::vector<Completion> ordered;
  std::vector<bool> orderedOwn;
  ordered.reserve(order.size());
  orderedOwn.reserve(order.size());
  for (std::size_t at : order) {
    // The rank has to be read before the move below empties the entry's text. As the order is
    // sorted, the count is also an index: ranks 0, 1, 2, 3 give 2.
    if (part == StatementPart::Concurrent && rank(at) < 2) ++own;
    orderedOwn.push_back(ownRegion[at]);
    ordered.push_back(std::move(entries[at]));
  }
  entries = std::move(ordered);
  ownRegion = std::move(orderedOwn);
  return own;
}

void orderForDeclarationStart(std::vector<Completion>& entries) {
  std::erase_if(entries, isOperatorSymbol);
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Completion& a, const Completion& b) { return declarationRank(a) < declarationRank(b); });
}

void labelsFirst(std::vector<Completion>& entries) {
  std::stable_partition(entries.begin(), entries.end(),
                        [](const Completion& entry) { return entry.kindEnum == CompletionKind::LabelKind; });
}

void namedItemsFirst(std::vector<Completion>& entries) {
  std::stable_partition(entries.begin(), entries.end(),
                        [](const Completion& entry) { return !isOperatorSymbol(entry); });
}

}  // namespace corvane::services
