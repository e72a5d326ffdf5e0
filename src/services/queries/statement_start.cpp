#include "services/queries/statement_start.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "parser/lexical/name_key.h"
#include "parser/lexical/unicode.h"
#include "services/queries/source_text.h"

namespace corvane::services {
namespace {

using Statements = syntax::ConcurrentStatementPart;

// A part's and a statement's span run on over the white space and comments after them. A part
// holds what lies between the code before it (the `begin` or `generate` that opens it) and its
// end; a statement holds what lies from its start to its last token, so that the blank lines after
// its `;` stand outside it.
class Spans {
 public:
  Spans(std::string_view text, std::size_t offset) : text_(text), offset_(offset) {}

  std::size_t offset() const { return offset_; }
  std::string_view text() const { return text_; }

  template <class T>
  bool partHolds(const syntax::Spanned<T>& part) const {
    return offset_ < part.end.offset && codeEndBefore(text_, part.start.offset) <= offset_;
  }
  template <class T>
  bool statementHolds(const syntax::Spanned<T>& statement) const {
    return statement.start.offset <= offset_ && offset_ < statement.end.offset &&
           offset_ < codeEndBefore(text_, statement.end.offset);
  }

 private:
  std::string_view text_;
  std::size_t offset_;
};

// The statement part, among a generate's bodies, that holds the offset.
const Statements* bodyPartAt(const syntax::Spanned<syntax::GenerateBody>& body, const Spans& at) {
  return at.partHolds(body) && at.partHolds(body.value.bodyStatements) ? &body.value.bodyStatements : nullptr;
}

const Statements* ifGeneratePartAt(const syntax::IfGenerate& generate, const Spans& at) {
  if (const auto* part = bodyPartAt(generate.ifBody, at)) return part;
  for (const auto& body : generate.elsifBodies)
    if (const auto* part = bodyPartAt(body, at)) return part;
  return generate.elseBody ? bodyPartAt(*generate.elseBody, at) : nullptr;
}

// The statement part nested in `statement` that holds the offset, if any.
const Statements* innerPartAt(const syntax::ArchConcurrentStatement& statement, const Spans& at) {
  if (const auto* block = std::get_if<syntax::ArchBlock>(&statement)) {
    const auto& part = block->labelled.statement.blockStatements;
    return at.partHolds(part) ? &part : nullptr;
  }
  if (const auto* generate = std::get_if<syntax::ArchGenerate>(&statement))
    return bodyPartAt(generate->labelled.statement.generateBody, at);
  if (const auto* generate = std::get_if<syntax::ArchIfGenerate>(&statement))
    return ifGeneratePartAt(generate->labelled.statement, at);
  if (const auto* generate = std::get_if<syntax::ArchCaseGenerate>(&statement)) {
    for (const auto& alternative : generate->labelled.statement.caseAlternatives)
      if (const auto* part = bodyPartAt(alternative.whenBody, at)) return part;
  }
  return nullptr;
}

// Whether the code before `end` ends with `word`: a whole word, or a delimiter such as `=>`.
bool endsWithWord(std::string_view text, std::size_t end, std::string_view word) {
  if (end < word.size() || parser::nameKey(text.substr(end - word.size(), word.size())) != word) return false;
  const std::size_t start = end - word.size();
  if (!parser::isIdentChar(static_cast<unsigned char>(word.front()))) return true;
  return start == 0 || !parser::isIdentChar(static_cast<unsigned char>(text[start - 1]));
}

// The declarations and statements of a process or a subprogram body.
struct SequentialBody {
  const syntax::List<syntax::Spanned<syntax::ProcessDecl>>* declarations;
  const syntax::StatementList* statements;
};

// The words after which a declarative part begins: the `is` of a unit's or a subprogram's head,
// the `body` of a protected type's, and what a process's, a block's or a generate's may end with.
using Openers = std::initializer_list<std::string_view>;
const Openers kIs = {"is"};
const Openers kProtectedBody = {"body"};
const Openers kProcessHead = {"is", "process", ")"};
const Openers kBlockHead = {"is", "block"};
const Openers kGenerateHead = {"generate"};
const Openers kAnyOpener = {"is", "body", "process", "block", "generate", ")"};

constexpr std::size_t kNoStatements = static_cast<std::size_t>(-1);

template <class List>
std::size_t firstStatementStart(const List& statements) {
  return statements.empty() ? kNoStatements : statements[0].start.offset;
}

// Finds the innermost process or subprogram body that holds the offset: a subprogram body may
// stand in any declarative part, a process's and another subprogram's too. On the way it tells
// whether a declaration can begin at the offset in the innermost declarative part that holds it,
// and whether the offset lies outside the statements of the architecture's statement part.
class SequentialBodyWalk {
 public:
  explicit SequentialBodyWalk(const Spans& at) : at_(at) {}

  std::optional<SequentialBody> found;
  bool declarationStart = false;
  // In the architecture's statement part, outside its statements or at the start of one, or so
  // in a part nested in one of them.
  bool outsideStatements = false;

  // The items stand in text order: only the last that begins at or before the offset may hold it.
  // `statementsFrom` is where the statements after them begin, if any do.
  // `openers` are the words that open the part.
  template <class Items>
  void declarations(const Items& items, std::size_t statementsFrom = kNoStatements, const Openers& openers = kIs) {
    auto after = std::upper_bound(items.begin(), items.end(), at_.offset(),
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    noteDeclarationStart(items, after, statementsFrom, openers);
    if (after == items.begin() || !at_.statementHolds(*(after - 1))) return;
    const Items candidate{after - 1, 1};
    syntax::forEachDeclaration<syntax::FunctionDef, syntax::ProcedureDef, syntax::TypeDecl>(
        candidate, [&](const auto& declaration, const auto&) { enter(declaration); });
  }

  // Whether the offset lies in the part outside its statements, at the start of one, or so in a
  // part nested in one of them.
  bool statements(const Statements& part) {
    for (const auto& statement : part.value) {
      if (!at_.statementHolds(statement)) continue;
      const bool atStart = statement.start.offset == at_.offset();
      if (const auto* process = std::get_if<syntax::ArchProcess>(&statement.value)) {
        const syntax::Process& body = process->labelled.statement;
        found = SequentialBody{&body.processDecls, &body.processStatements};
        declarations(body.processDecls, firstStatementStart(body.processStatements), kProcessHead);
        return atStart;
      }
      if (const auto* block = std::get_if<syntax::ArchBlock>(&statement.value)) {
        const syntax::Block& inner = block->labelled.statement;
        declarations(inner.blockDecls.value, firstStatementStart(inner.blockStatements.value), kBlockHead);
      }
      if (const auto* generate = std::get_if<syntax::ArchGenerate>(&statement.value))
        generateBody(generate->labelled.statement.generateBody);
      if (const auto* generate = std::get_if<syntax::ArchIfGenerate>(&statement.value)) {
        const syntax::IfGenerate& branches = generate->labelled.statement;
        generateBody(branches.ifBody);
        for (const auto& body : branches.elsifBodies) generateBody(body);
        if (branches.elseBody) generateBody(*branches.elseBody);
      }
      if (const auto* generate = std::get_if<syntax::ArchCaseGenerate>(&statement.value))
        for (const auto& alternative : generate->labelled.statement.caseAlternatives) generateBody(alternative.whenBody);
      const Statements* inner = innerPartAt(statement.value, at_);
      const bool outsideInner = inner && statements(*inner);
      return atStart || outsideInner;
    }
    return true;
  }

 private:
  const Spans& at_;

  // Past the items' last one or before their first, where the code before the offset ends with the
  // `;` of the item before it or with the word that opens the part.
  template <class Items, class Item>
  void noteDeclarationStart(const Items& items, const Item* after, std::size_t statementsFrom, const Openers& openers) {
    declarationStart = false;
    if (statementsFrom <= at_.offset()) return;
    const std::size_t end = codeEndBefore(at_.text(), at_.offset());
    if (after == items.begin()) {
      for (std::string_view opener : openers)
        if (endsWithWord(at_.text(), end, opener)) declarationStart = true;
      return;
    }
    const auto& before = *(after - 1);
    declarationStart = !at_.statementHolds(before) && end > 0 && at_.text()[end - 1] == ';' &&
                       codeEndBefore(at_.text(), before.end.offset) == end;
  }

  void generateBody(const syntax::Spanned<syntax::GenerateBody>& body) {
    if (at_.partHolds(body))
      declarations(body.value.bodyDecls.value, firstStatementStart(body.value.bodyStatements.value), kGenerateHead);
  }
  void enter(const syntax::FunctionDef& function) {
    if (!function.body) return;
    found = SequentialBody{&function.body->declarations, &function.body->statements};
    declarations(function.body->declarations, firstStatementStart(function.body->statements));
  }
  void enter(const syntax::ProcedureDef& procedure) {
    found = SequentialBody{&procedure.declarations, &procedure.statements};
    declarations(procedure.declarations, firstStatementStart(procedure.statements));
  }
  // A protected type's body holds its methods' bodies.
  void enter(const syntax::TypeDecl& type) {
    if (type.protectedPart == syntax::ProtectedPart::Body) declarations(type.protectedBodyDecls, kNoStatements, kProtectedBody);
  }
};

// The design unit that holds `offset`, if any.
const syntax::DesignUnit* unitAt(const syntax::DesignFile& file, std::size_t offset) {
  for (const auto& item : file) {
    const auto& unit = item.value.designUnit;
    if (unit.start.offset <= offset && offset < unit.end.offset) return &unit.value;
  }
  return nullptr;
}

// The walk over the unit that holds the offset, down to its innermost process or subprogram body.
SequentialBodyWalk walkTo(const syntax::DesignFile& file, const Spans& at) {
  SequentialBodyWalk walk(at);
  const syntax::DesignUnit* unit = unitAt(file, at.offset());
  if (!unit) return walk;
  if (const auto* top = std::get_if<syntax::ArchTop>(unit)) {
    const Statements& statements = top->architecture.archStatements;
    walk.declarations(top->architecture.archDecls.value, firstStatementStart(statements.value));
    const bool outside = walk.statements(statements);
    walk.outsideStatements = at.partHolds(statements) && outside;
  } else if (const auto* body = std::get_if<syntax::PackageBodyTop>(unit)) {
    walk.declarations(body->packageBody.packageBodyDecls);
  } else if (const auto* package = std::get_if<syntax::PackageTop>(unit)) {
    walk.declarations(package->package.packageDecls);
  }
  return walk;
}

// Whether the code before `offset` ends a statement or opens a statement list, and the offset is
// on no line comment.
bool afterStatementEnd(std::string_view text, std::size_t offset, std::initializer_list<std::string_view> openers) {
  std::size_t from = offset;
  while (from > 0 && text[from - 1] != '\n' && text[from - 1] != '\r') --from;
  if (lineCommentStart(text.substr(from, offset - from)) < offset - from) return false;
  const std::size_t end = codeEndBefore(text, offset);
  if (end > 0 && text[end - 1] == ';') return true;
  for (std::string_view word : openers)
    if (endsWithWord(text, end, word)) return true;
  return false;
}

// Whether a sequential statement can begin at `offset` in `body`, the innermost process or
// subprogram body that holds it.
bool sequentialStatementCanBeginIn(const SequentialBody* body, std::string_view text, std::size_t offset) {
  if (!body) return false;
  // The statements begin at the body's `begin`, after its declarations: before its first
  // statement, right after that `begin`.
  const bool pastFirstStatement = !body->statements->empty() && (*body->statements)[0].start.offset <= offset;
  if (!pastFirstStatement) {
    for (const auto& declaration : *body->declarations)
      if (offset < declaration.end.offset) return false;
    return endsWithWord(text, codeEndBefore(text, offset), "begin") && afterStatementEnd(text, offset, {"begin"});
  }
  // A case alternative's `=>` opens statements too; one inside an aggregate is rare at a line's start.
  return afterStatementEnd(text, offset, {"begin", "then", "else", "loop", "=>"});
}

}  // namespace

StatementStarts statementStartsAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset) {
  const Spans at(text, offset);
  const SequentialBodyWalk walk = walkTo(file, at);
  StatementStarts starts;
  // Past a statement's end the comment after it is outside every statement, and no place to begin one.
  starts.concurrent = walk.outsideStatements && afterStatementEnd(text, offset, {"begin", "generate"});
  starts.sequential = sequentialStatementCanBeginIn(walk.found ? &*walk.found : nullptr, text, offset);
  starts.declaration = walk.declarationStart && afterStatementEnd(text, offset, kAnyOpener);
  return starts;
}

bool concurrentStatementCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset) {
  return statementStartsAt(file, text, offset).concurrent;
}

bool sequentialStatementCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset) {
  return statementStartsAt(file, text, offset).sequential;
}

bool declarationCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset) {
  return statementStartsAt(file, text, offset).declaration;
}

}  // namespace corvane::services
