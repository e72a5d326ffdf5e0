/*
 * Gathers the labels that statements declare into tables from name key to symbols. For a
 * concurrent part, keptLabels alternates between the tree, where labelOf reads a statement's
 * label, and the text in the gaps between statements, which pslDirectiveLabels scans.
 * keptSequentialLabels works from the tree alone and goes down into loops, branches and case
 * alternatives. Both build their table inside `parse.derived` under the address of the list, so
 * the list must be the one in the parse's own tree, not a copy.
 */
#include "services/denotation/statement_labels.h"

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/cursor/text_pieces.h"
#include "services/symbols/declaration_symbols.h"
#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The label a statement declares and how a hover titles it; an empty label where it has none.
struct StatementLabel {
  std::string_view title;
  std::string_view label;
};

StatementLabel labelOf(const ArchConcurrentStatement& statement) {
  // A process may go without a label, so the optional is tested before it is read.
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
  // The other kinds of statement give an empty label, which `add` in keptLabels drops.
  return {};
}

// The labels of the PSL directives between `from` and `to`, the text that no statement of the
// tree holds (the tree keeps no PSL): a label, ":", perhaps "postponed", then a directive's word.
// `visit(label, offset)` for each, in text order.
template <class Visit>
void pslDirectiveLabels(std::string_view text, std::size_t from, std::size_t to, Visit visit) {
  // Each stretch up to a ";" outside braces is matched afresh. In `begin chk : postponed assert
  // a;` the word `begin` is taken as the label, `chk` replaces it, ":" leads to Colon, `postponed`
  // to Postponed, and `assert` reports `chk`; the rest is skipped up to the ";".
  enum class Step { Start, Label, Colon, Postponed, Skip } step = Step::Start;
  std::string_view label;
  std::size_t labelAt = 0;
  int braces = 0;  // a PSL sequence's own ";" stand inside braces
  forEachTextPiece(text, from, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    // The next statement of the tree begins at `to`; its label is read from the tree, so the scan
    // must not enter it.
    if (begin >= to) return false;
    if (piece == TextPiece::Comment) return true;
    const std::string_view code = text.substr(begin, end - begin);
    if (piece == TextPiece::OtherCode && code == "{") ++braces;
    // A stray "}" leaves the count at zero: below zero, the next ";" would not be seen as the end
    // of the stretch.
    if (piece == TextPiece::OtherCode && code == "}" && braces > 0) --braces;
    if (piece == TextPiece::OtherCode && code == ";" && braces == 0) {
      step = Step::Start;
      return true;
    }
    // Empty for a piece that is no word, which then matches neither `postponed` nor a directive.
    const std::string key = piece == TextPiece::Word ? parser::nameKey(code) : std::string();
    const bool directive = key == "assert" || key == "assume" || key == "assume_guarantee" || key == "restrict" ||
                           key == "restrict_guarantee" || key == "cover" || key == "fairness" || key == "strong";
    switch (step) {
      case Step::Start:
        // A stretch that opens with anything but a word cannot start with a label and is passed
        // over whole.
        step = piece == TextPiece::Word ? Step::Label : Step::Skip;
        label = code;
        labelAt = begin;
        break;
      case Step::Label:
        // A word before it is another statement's end or a part's `begin`.
        if (piece == TextPiece::Word) {
          label = code;
          labelAt = begin;
          break;
        }
        step = piece == TextPiece::OtherCode && code == ":" ? Step::Colon : Step::Skip;
        break;
      case Step::Colon:
      case Step::Postponed:
        // `postponed` is accepted once, right after the colon; a second one ends in Skip like any
        // word that is no directive.
        if (step == Step::Colon && key == "postponed") {
          step = Step::Postponed;
          break;
        }
        if (directive) visit(label, labelAt);
        step = Step::Skip;
        break;
      case Step::Skip:
        break;
    }
    return true;
  });
}

// Puts the labels of a statement list and of all the lists nested in its loops, ifs and cases into
// one flat table: `add` takes a list, `inner` finds the lists inside a statement and hands them
// back to `add`.
class SequentialLabels {
 public:
  // Keeps references only, so the parse and the table must outlive the walk, and the parse must
  // have its text.
  SequentialLabels(const parser::ParseResult& parse, PackageSymbols& kept)
      : parse_(parse), names_(*parse.text), kept_(kept) {}

  void add(const StatementList& statements) {
    for (const auto& item : statements) {
      const SequentialStatement& statement = item.value.statement;
      if (const Opt<std::string_view>& label = item.value.label.value) {
        const bool loop = std::holds_alternative<SequentialForLoop>(statement) ||
                          std::holds_alternative<SequentialWhileLoop>(statement) ||
                          std::holds_alternative<SequentialLoop>(statement);
        std::string key = parser::nameKey(*label);
        // Statements that repeat a label share its key and stand there in text order, an outer
        // statement before those inside it.
        if (!key.empty())
          kept_[std::move(key)].push_back(declaredSymbol(DeclarationSite{parse_.fileName, &names_, item.start}, *label,
                                                         Label{loop ? labels::loopLabel : labels::statementLabel}));
      }
      // Done for unlabelled statements too, as those nested in them may have labels.
      inner(statement);
    }
  }

 private:
  // The parser bounds how deep statements nest, and so this descent.
  void inner(const SequentialStatement& statement) {
    if (const auto* forLoop = std::get_if<SequentialForLoop>(&statement)) return add(forLoop->loop.statements);
    if (const auto* whileLoop = std::get_if<SequentialWhileLoop>(&statement)) return add(whileLoop->loop.statements);
    if (const auto* plainLoop = std::get_if<SequentialLoop>(&statement)) return add(plainLoop->loop.statements);
    if (const auto* ifStatement = std::get_if<SequentialIf>(&statement)) {
      const IfStatement& branches = ifStatement->ifStatement;
      // The branches are visited as they are written, which keeps equal labels in text order.
      add(branches.ifBranch.value.statements);
      for (const auto& elsif : branches.elsifBranches) add(elsif.value.statements);
      if (branches.elseStatements) add(*branches.elseStatements);
    } else if (const auto* caseStatement = std::get_if<SequentialCase>(&statement)) {
      for (const auto& alternative : caseStatement->caseStatement.alternatives) add(alternative.value.statements);
    }
  }

  const parser::ParseResult& parse_;
  NamePlacer names_;
  PackageSymbols& kept_;
};

}  // namespace

std::shared_ptr<const PackageSymbols> keptSequentialLabels(const parser::ParseResult& parse,
                                                           const StatementList& statements) {
  return std::static_pointer_cast<const PackageSymbols>(parse.derived(&statements, [&] {
    auto kept = std::make_shared<PackageSymbols>();
    SequentialLabels(parse, *kept).add(statements);
    // The table becomes const before its type is erased, so the cast outside restores exactly the
    // pointer type stored here.
    return std::shared_ptr<const void>(std::shared_ptr<const PackageSymbols>(std::move(kept)));
  }));
}

std::shared_ptr<const PackageSymbols> keptLabels(const parser::ParseResult& parse, const ConcurrentStatementPart& part) {
  return std::static_pointer_cast<const PackageSymbols>(parse.derived(&part.value, [&] {
    auto kept = std::make_shared<PackageSymbols>();
    NamePlacer names(*parse.text);
    const text::LineIndex& lines = parse.lines();
    auto add = [&](std::string_view label, const SourcePos& at, std::string_view title) {
      std::string key = parser::nameKey(label);
      if (!key.empty())
        (*kept)[std::move(key)].push_back(declaredSymbol(DeclarationSite{parse.fileName, &names, at}, label, Label{title}));
    };
    // The directives in the text before each statement and after the last, in text order.
    auto directives = [&](std::size_t from, std::size_t to) {
      pslDirectiveLabels(*parse.text, from, to, [&](std::string_view label, std::size_t offset) {
        const std::size_t line = lines.lineIndexOf(offset);
        const std::string_view before = std::string_view(*parse.text).substr(lines.lineStart(line), offset - lines.lineStart(line));
        add(label, SourcePos{static_cast<uint32_t>(offset), static_cast<uint32_t>(line + 1), text::codePointCount(before) + 1},
            labels::statementLabel);
      });
    };
    // The end of the last statement passed, or the start of the part before the first one.
    std::size_t gap = part.start.offset;
    for (const Spanned<ArchConcurrentStatement>& item : part.value) {
      // The gap goes before the statement's own label, so that symbols under one key keep text
      // order.
      directives(gap, item.start.offset);
      gap = item.end.offset;
      const StatementLabel declared = labelOf(item.value);
      add(declared.label, item.start, declared.title);
    }
    // Covers directives after the last statement, or the whole part when it holds no statement.
    directives(gap, part.end.offset);
    return std::shared_ptr<const void>(std::shared_ptr<const PackageSymbols>(std::move(kept)));
  }));
}

}  // namespace corvane::services
