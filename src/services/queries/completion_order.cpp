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

bool beginsStatement(StatementPart part, std::string_view word) {
  if (part == StatementPart::Concurrent)
    return std::find(kConcurrentWords.begin(), kConcurrentWords.end(), word) != kConcurrentWords.end();
  return std::find(kSequentialWords.begin(), kSequentialWords.end(), word) != kSequentialWords.end();
}

bool isKeyword(const Completion& entry) {
  return entry.kindEnum == CompletionKind::KeywordKind && entry.detailed && *entry.detailed == "keyword";
}

// 0: a name that can begin a statement; 1: a reserved word that can; 2: any other item.
int statementStartRank(const Completion& entry, StatementPart part) {
  if (isKeyword(entry)) return beginsStatement(part, entry.insertionText) ? 1 : 2;
  switch (entry.kindEnum) {
    case CompletionKind::SignalKind:
    case CompletionKind::VariableKind:
    case CompletionKind::PortKind:
    case CompletionKind::ProcedureKind:
    case CompletionKind::KeywordKind:  // a label
      return 0;
    default:
      return 2;
  }
}

}  // namespace

bool isOperatorSymbol(const Completion& entry) {
  if (entry.kindEnum != CompletionKind::FunctionKind || entry.insertionText.empty()) return false;
  const auto first = static_cast<unsigned char>(entry.insertionText.front());
  return !(parser::isAsciiLetter(first) || first >= 0x80 || first == '\\') ||
         parser::isReservedIn(parser::ReservedSet::Identifiers, entry.insertionText);
}

void orderForStatementStart(std::vector<Completion>& entries, StatementPart part) {
  std::erase_if(entries, isOperatorSymbol);
  std::stable_sort(entries.begin(), entries.end(), [part](const Completion& a, const Completion& b) {
    return statementStartRank(a, part) < statementStartRank(b, part);
  });
}

void namedItemsFirst(std::vector<Completion>& entries) {
  std::stable_partition(entries.begin(), entries.end(),
                        [](const Completion& entry) { return !isOperatorSymbol(entry); });
}

}  // namespace corvane::services
