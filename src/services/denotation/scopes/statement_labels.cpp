/*
 * Collects the labels of a statement list into a symbol table that is built on first request and
 * then kept with the parse. Concurrent parts are read one level deep, while sequential lists are
 * walked to any depth by two methods that call each other. Both kinds of table are stored under
 * the address of the list they were made from, so callers must pass the list inside the parse's
 * tree, not a copy.
 */
#include "services/denotation/scopes/statement_labels.h"

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The label a statement declares and how a hover titles it; an empty label where it has none.
struct StatementLabel {
  std::string_view title;
  std::string_view label;
};

// Statement kinds not tested here fall through to an empty label, which keptLabels leaves out of
// the table.
StatementLabel labelOf(const ArchConcurrentStatement& statement) {
  // A process may stand without a label, so the optional is tested before it is read.
  if (const auto* process = std::get_if<ArchProcess>(&statement))
    return {labels::processLabel, process->labelled.label.value ? *process->labelled.label.value : std::string_view()};
  if (const auto* inst = std::get_if<ArchInstantiation>(&statement))
    return {labels::instantiationLabel, inst->labelled.label.value};
  if (const auto* inst = std::get_if<ArchEntityInstantiation>(&statement))
    return {labels::instantiationLabel, inst->labelled.label.value};
  if (const auto* block = std::get_if<ArchBlock>(&statement)) return {labels::blockLabel, block->labelled.label.value};
  if (const auto* generate = std::get_if<ArchGenerate>(&statement))
    return {labels::forGenerateLabel, generate->labelled.label.value};
  if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement))
    return {labels::ifGenerateLabel, ifGenerate->labelled.label.value};
  if (const auto* directive = std::get_if<ArchPslDirective>(&statement))
    return {labels::statementLabel, directive->label.value ? *directive->label.value : std::string_view()};
  return {};
}

class SequentialLabels {
 public:
  // The walker holds references only: the parse and the run must outlive it, and the parse's text
  // must be set, as it is dereferenced here.
  SequentialLabels(const parser::ParseResult& parse, SymbolRun& kept)
      : parse_(parse), names_(*parse.text), kept_(kept) {}

  // Adds a statement's own label before those inside it. For `a: loop b: x := 1; end loop;` the
  // run receives a, then b, both in the one flat table.
  void add(const StatementList& statements) {
    for (const auto& item : statements) {
      const SequentialStatement& statement = item.value.statement;
      if (const Opt<std::string_view>& label = item.value.label.value) {
        const bool loop = std::holds_alternative<SequentialForLoop>(statement) ||
                          std::holds_alternative<SequentialWhileLoop>(statement) ||
                          std::holds_alternative<SequentialLoop>(statement);
        std::string key = parser::nameKey(*label);
        // A label that folds to an empty key could not be looked up, so it gets no symbol.
        if (!key.empty())
          kept_.add(key, declaredSymbol(DeclarationSite{parse_.fileName, &names_, item.start}, *label,
                                        Label{loop ? labels::loopLabel : labels::statementLabel}));
      }
      // Runs for unlabelled statements too, since labels may stand inside an `if` that has none
      // itself.
      inner(statement);
    }
  }

 private:
  // The parser bounds how deep statements nest, and so this descent.
  void inner(const SequentialStatement& statement) {
    if (const auto* forLoop = std::get_if<SequentialForLoop>(&statement)) return add(forLoop->loop.statements);
    if (const auto* whileLoop = std::get_if<SequentialWhileLoop>(&statement)) return add(whileLoop->loop.statements);
    if (const auto* plainLoop = std::get_if<SequentialLoop>(&statement)) return add(plainLoop->loop.statements);
    // Branches are visited in the order of the text, so labels repeated in several branches are
    // added in that order. Only loops, `if` and `case` are descended into.
    if (const auto* ifStatement = std::get_if<SequentialIf>(&statement)) {
      const IfStatement& branches = ifStatement->ifStatement;
      add(branches.ifBranch.value.statements);
      for (const auto& elsif : branches.elsifBranches) add(elsif.value.statements);
      if (branches.elseStatements) add(*branches.elseStatements);
    } else if (const auto* caseStatement = std::get_if<SequentialCase>(&statement)) {
      for (const auto& alternative : caseStatement->caseStatement.alternatives) add(alternative.value.statements);
    }
  }

  const parser::ParseResult& parse_;
  NamePlacer names_;
  SymbolRun& kept_;
};

}  // namespace

std::shared_ptr<const SymbolTable> keptSequentialLabels(const parser::ParseResult& parse,
                                                        const StatementList& statements) {
  // No statements, no labels: nothing to keep for them.
  if (statements.empty()) return sharedTable({});
  // The parse keeps the table as a pointer to const void, so the cast back is right only while
  // this address is used for a SymbolTable and nothing else.
  return std::static_pointer_cast<const SymbolTable>(parse.derived(&statements, [&] {
    SymbolRun kept;
    SequentialLabels(parse, kept).add(statements);
    return std::shared_ptr<const void>(sharedTable(std::move(kept)));
  }));
}

std::shared_ptr<const SymbolTable> keptLabels(const parser::ParseResult& parse, const ConcurrentStatementPart& part) {
  if (part.value.empty()) return sharedTable({});
  // The key is the address of the list inside the part, as keptSequentialLabels uses that of its
  // own list.
  return std::static_pointer_cast<const SymbolTable>(parse.derived(&part.value, [&] {
    SymbolRun kept;
    NamePlacer names(*parse.text);
    for (const Spanned<ArchConcurrentStatement>& item : part.value) {
      // The statements inside a block or generate are not visited; only the label of the block or
      // generate itself is taken.
      const StatementLabel declared = labelOf(item.value);
      std::string key = parser::nameKey(declared.label);
      if (!key.empty())
        kept.add(key, declaredSymbol(DeclarationSite{parse.fileName, &names, item.start}, declared.label,
                                     Label{declared.title}));
    }
    return std::shared_ptr<const void>(sharedTable(std::move(kept)));
  }));
}

}  // namespace corvane::services
