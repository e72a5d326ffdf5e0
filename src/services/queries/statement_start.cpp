#include "services/queries/statement_start.h"

#include "parser/lexical/name_key.h"
#include "parser/lexical/unicode.h"
#include "services/queries/source_text.h"

namespace corvane::services {
namespace {

using Statements = syntax::ConcurrentStatementPart;

template <class T>
bool holds(const syntax::Info<T>& located, std::size_t offset) {
  return located.infoStart.offset <= offset && offset < located.infoEnd.offset;
}

// The statement part, among a generate's bodies, that holds the offset.
const Statements* bodyPartAt(const syntax::Info<syntax::GenerateBody>& body, std::size_t offset) {
  return holds(body, offset) && holds(body.infoValue.bodyStatements, offset) ? &body.infoValue.bodyStatements
                                                                              : nullptr;
}

const Statements* ifGeneratePartAt(const syntax::IfGenerate& generate, std::size_t offset) {
  if (const auto* part = bodyPartAt(generate.ifBody, offset)) return part;
  for (const auto& body : generate.elsifBodies)
    if (const auto* part = bodyPartAt(body, offset)) return part;
  return generate.elseBody ? bodyPartAt(*generate.elseBody, offset) : nullptr;
}

// The statement part nested in `statement` that holds the offset, if any.
const Statements* innerPartAt(const syntax::ArchConcurrentStatement& statement, std::size_t offset) {
  if (const auto* block = std::get_if<syntax::ArchBlock>(&statement)) {
    const auto& part = block->labelled.statement.blockStatements;
    return holds(part, offset) ? &part : nullptr;
  }
  if (const auto* generate = std::get_if<syntax::ArchGenerate>(&statement))
    return bodyPartAt(generate->labelled.statement.generateBody, offset);
  if (const auto* generate = std::get_if<syntax::ArchIfGenerate>(&statement))
    return ifGeneratePartAt(generate->labelled.statement, offset);
  if (const auto* generate = std::get_if<syntax::ArchCaseGenerate>(&statement)) {
    for (const auto& alternative : generate->labelled.statement.caseAlternatives)
      if (const auto* part = bodyPartAt(alternative.whenBody, offset)) return part;
  }
  return nullptr;
}

// Whether the offset lies in the part outside its statements, at the start of one, or so in a
// part nested in one of them.
bool outsideStatements(const Statements& part, std::size_t offset) {
  for (const auto& statement : part.infoValue) {
    if (!holds(statement, offset)) continue;
    if (statement.infoStart.offset == offset) return true;
    const Statements* inner = innerPartAt(statement.infoValue, offset);
    return inner && outsideStatements(*inner, offset);
  }
  return true;
}

// Whether the code before `end` ends with the word `word` (a whole word).
bool endsWithWord(std::string_view text, std::size_t end, std::string_view word) {
  if (end < word.size() || parser::nameKey(text.substr(end - word.size(), word.size())) != word) return false;
  const std::size_t start = end - word.size();
  return start == 0 || !parser::isIdentChar(static_cast<unsigned char>(text[start - 1]));
}

}  // namespace

bool concurrentStatementCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset) {
  const Statements* statements = nullptr;
  for (const auto& item : file) {
    const auto& unit = item.infoValue.designUnit;
    if (!holds(unit, offset)) continue;
    if (const auto* top = std::get_if<syntax::ArchTop>(&unit.infoValue)) statements = &top->architecture.archStatements;
    break;
  }
  if (!statements || !holds(*statements, offset) || !outsideStatements(*statements, offset)) return false;
  const std::size_t end = codeEndBefore(text, offset);
  if (end > 0 && text[end - 1] == ';') return true;
  return endsWithWord(text, end, "begin") || endsWithWord(text, end, "generate");
}

}  // namespace corvane::services
