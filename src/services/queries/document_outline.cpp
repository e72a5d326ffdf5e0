/*
 * Walks a design file in text order and reports its symbols to a visitor as nested open and close
 * calls. OutlineWalk visits units, declarations and concurrent statements, and works out for a
 * symbol both the span of its whole item and the span of its name. OutlineTree is the visitor that
 * turns those calls into a tree, which documentOutline returns, while walkOutline serves other
 * visitors. An open must be matched by one close after the symbol's contents, since nesting is
 * expressed by that order alone.
 */
#include "services/queries/document_outline.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "services/queries/source_text.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {
namespace {

// Joins several lambdas into one visitor for std::visit. A lambda that names a type is preferred
// over one taking const auto&, so the latter catches the alternatives not named.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the template arguments be deduced from the lambdas in braces.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The cast keeps bytes from 128 up from turning negative where char is signed.
bool isWordByte(char c) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(c)); }

// Letter case as the C locale's, which the program keeps: only ASCII letters have another case.
char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares as many characters as a has, so b must be at least as long; nameIn cuts its slice to
// the name's length.
bool sameLetters(std::string_view a, std::string_view b) {
  for (std::size_t at = 0; at < a.size(); ++at)
    if (lowered(a[at]) != lowered(b[at])) return false;
  return true;
}

class OutlineWalk {
 public:
  OutlineWalk(const text::LineIndex& lines, OutlineVisitor& visitor)
      : text_(lines.text()), lines_(lines), visitor_(visitor) {}

  void designUnit(const syntax::Spanned<syntax::DesignUnit>& unit) {
    // The unit is passed as its variant base, the type std::visit works on. Unit kinds not listed
    // fall to the last lambda and give no symbol.
    std::visit(Overloaded{
                   [&](const syntax::EntityTop& top) {
                     // Stays open while generics and ports are reported, which makes them its
                     // children, in that order.
                     labelled(top.entity.entityName, OutlineKind::Entity, unit);
                     generics(top.entity.entityGenerics.value);
                     ports(top.entity.entityPorts.value);
                     visitor_.close();
                   },
                   [&](const syntax::ArchTop& top) {
                     labelled(top.architecture.archName, OutlineKind::Architecture, unit);
                     // Signals and constants are shown for an architecture; its types, subprograms
                     // and components are passed over.
                     declarations<syntax::SignalDecl, syntax::ConstantDecl>(top.architecture.archDecls.value);
                     statements(top.architecture.archStatements.value);
                     visitor_.close();
                   },
                   [&](const syntax::PackageTop& top) {
                     labelled(top.package.packageName, OutlineKind::Package, unit);
                     declarations<syntax::FunctionDecl, syntax::ProcedureDecl, syntax::ComponentDecl,
                                  syntax::ConstantDecl, syntax::TypeDecl, syntax::SubTypeDecl>(top.package.packageDecls);
                     visitor_.close();
                   },
                   [&](const syntax::PackageBodyTop& top) {
                     labelled(top.packageBody.packageBodyName, OutlineKind::PackageBody, unit);
                     // Just subprograms with a definition are shown here, unlike a package, which
                     // lists their declarations.
                     declarations<syntax::FunctionDef, syntax::ProcedureDef>(top.packageBody.packageBodyDecls);
                     visitor_.close();
                   },
                   [&](const syntax::PackageInstantiationTop& top) {
                     leaf(top.packageInstantiation.instanceName, OutlineKind::Package, unit);
                   },
                   [](const auto&) {},
               },
               static_cast<const syntax::DesignUnit::variant&>(unit.value));
  }

 private:
  template <class T>
  OutlineSpan spanOf(const syntax::Spanned<T>& located) const {
    // An item's end lies where the next one begins, so it is taken back to the end of the code. If
    // the item starts at 10 and its code ends at 42, the span is 10 to 42; an end at or before 10
    // gives an empty span at the start.
    const std::size_t last = codeEndBefore(text_, located.end.offset);
    return {located.start, last > located.start.offset ? positionOf(last) : located.start};
  }

  OutlineSpan nameAt(std::size_t offset, std::string_view name) const {
    // Offsets count bytes: a name of three bytes at offset 7 spans 7 to 10.
    return {positionOf(offset), positionOf(offset + name.size())};
  }

  // The walk's places come mostly in text order, many on the line of the place before: that line
  // is tried before the whole index is searched.
  syntax::SourcePos positionOf(std::size_t offset) const {
    const text::LineIndex& index = lines_.lines();
    // An offset past the text is taken as its end.
    offset = std::min(offset, text_.size());
    // With lines starting at 0, 20 and 45 and line_ at 1, offset 30 is on the remembered line,
    // while 45 belongs to the next and needs the search. The last line has no next start to
    // compare with, so it goes to the search too.
    const bool onLast = line_ + 1 < index.lineCount() && index.lineStart(line_) <= offset &&
                        offset < index.lineStart(line_ + 1);
    // Remembered for the next call, which is why line_ is mutable in a const method. A wrong guess
    // costs time, not correctness.
    if (!onLast) line_ = index.lineIndexOf(offset);
    return lines_.positionOn(line_, offset);
  }

  // The first place in the span where the name is written, as a whole word when it is one.
  OutlineSpan nameIn(const OutlineSpan& span, std::string_view name) const {
    // A name that begins or ends with another byte, such as a quoted operator, is matched without
    // looking at its neighbours.
    const bool word = !name.empty() && isWordByte(name.front()) && isWordByte(name.back());
    // An empty name skips the loop, and a match must end within the span.
    for (std::size_t at = span.start.offset; !name.empty() && at + name.size() <= span.end.offset; ++at) {
      if (!sameLetters(name, text_.substr(at, name.size()))) continue;
      // Rejects a match inside a longer word: looking for a in "data : a", those at 1 and 3 touch
      // other letters, so the one at 7 is taken.
      if (word && ((at > 0 && isWordByte(text_[at - 1])) ||
                   (at + name.size() < text_.size() && isWordByte(text_[at + name.size()]))))
        continue;
      return nameAt(at, name);
    }
    // Not found: an empty span at the item's start, which still lies within the item.
    return {span.start, span.start};
  }

  // Opens a symbol, which the caller closes after what it holds.
  template <class T>
  void add(std::string_view name, OutlineKind kind, const syntax::Spanned<T>& located) {
    OutlineSpan span = spanOf(located);
    // The name carries no position here, so it is searched for in the item's text.
    visitor_.open(OutlineItem{name, kind, span, nameIn(span, name)});
  }

  // A symbol that holds nothing.
  template <class T>
  void leaf(std::string_view name, OutlineKind kind, const syntax::Spanned<T>& located) {
    add(name, kind, located);
    visitor_.close();
  }

  // Opens a symbol whose name is located in the tree.
  template <class T>
  void labelled(const syntax::Spanned<std::string_view>& name, OutlineKind kind, const syntax::Spanned<T>& located) {
    // The label's own offset is used, with no search. The length comes from the name, not from the
    // located end, which may lie past it.
    visitor_.open(OutlineItem{name.value, kind, spanOf(located), nameAt(name.start.offset, name.value)});
  }

  template <class T>
  void leaves(const syntax::List<std::string_view>& names, OutlineKind kind, const syntax::Spanned<T>& located) {
    // A declaration of a and b gives two symbols that share the declaration's span and differ in
    // the span of their name.
    for (std::string_view name : names) leaf(name, kind, located);
  }

  void generics(const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& items) {
    // An entity without a generic clause has no list at all.
    if (!items) return;
    for (const auto& item : *items) {
      // There is no catch-all lambda, so a new kind of generic does not compile until it is
      // handled here.
      std::visit(Overloaded{
                     [&](const syntax::GenericConstant& g) { leaves(g.object.names, OutlineKind::Generic, item); },
                     [&](const syntax::GenericPackage& g) {
                       leaf(g.packageInstance.instanceName, OutlineKind::Generic, item);
                     },
                     [&](const syntax::GenericType& g) { leaf(g.name, OutlineKind::Generic, item); },
                     [&](const syntax::GenericFunction& g) {
                       leaf(functionDesignator(g.function.name), OutlineKind::Generic, item);
                     },
                     [&](const syntax::GenericProcedure& g) { leaf(g.procedure.name, OutlineKind::Generic, item); },
                 },
                 static_cast<const syntax::Generic::variant&>(item.value));
    }
  }

  void ports(const syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& items) {
    if (!items) return;
    for (const auto& item : *items) leaves(item.value.names, OutlineKind::Port, item);
  }

  // The symbols of the declarations of the kinds `Shown` among the items of a declarative part.
  template <class... Shown, class Items>
  void declarations(const Items& items) {
    // The overload of declaration is chosen by the declaration's type, so a kind added to Shown
    // needs an overload below.
    syntax::forEachDeclaration<Shown...>(items, [&](const auto& d, const auto& item) { declaration(d, item); });
  }

  template <class T>
  void declaration(const syntax::SignalDecl& d, const T& item) {
    leaves(d.signalNames, OutlineKind::Signal, item);
  }
  template <class T>
  void declaration(const syntax::ConstantDecl& d, const T& item) {
    leaves(d.constantNames, OutlineKind::Constant, item);
  }
  template <class T>
  void declaration(const syntax::VariableDecl& d, const T& item) {
    leaves(d.variableNames, OutlineKind::Variable, item);
  }
  template <class T>
  void declaration(const syntax::FunctionDecl& d, const T& item) {
    leaf(functionDesignator(d.name), OutlineKind::Function, item);
  }
  template <class T>
  void declaration(const syntax::FunctionDef& d, const T& item) {
    // The name comes from the specification, but item is the whole definition, so the span covers
    // the body as well.
    declaration(d.specification, item);
  }
  template <class T>
  void declaration(const syntax::ProcedureDecl& d, const T& item) {
    leaf(d.name, OutlineKind::Procedure, item);
  }
  template <class T>
  void declaration(const syntax::ProcedureDef& d, const T& item) {
    declaration(d.specification, item);
  }
  template <class T>
  void declaration(const syntax::ComponentDecl& d, const T& item) {
    leaf(d.componentDeclName, OutlineKind::Component, item);
  }
  template <class T>
  void declaration(const syntax::TypeDecl& d, const T& item) {
    leaf(d.typeName, OutlineKind::Type, item);
  }
  template <class T>
  void declaration(const syntax::SubTypeDecl& d, const T& item) {
    leaf(d.subtypeName, OutlineKind::Subtype, item);
  }

  // Opens the statement's symbol.
  template <class Statement>
  void statementLabel(const syntax::RequiredLabelled<Statement>& s, OutlineKind kind,
                      const syntax::Spanned<syntax::ArchConcurrentStatement>& item) {
    // These statements must have a label, so its place is known from the tree.
    labelled(s.label, kind, item);
  }

  // A block's or generate body's signals and constants, as an architecture's, then its statements.
  void body(const syntax::List<syntax::Spanned<syntax::ArchDecl>>& items,
            const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& inner) {
    declarations<syntax::SignalDecl, syntax::ConstantDecl>(items);
    // Calls back into statements, so blocks and generates nest to the depth of the source.
    statements(inner);
  }
  void body(const syntax::Spanned<syntax::GenerateBody>& generate) {
    body(generate.value.bodyDecls.value, generate.value.bodyStatements.value);
  }

  void statements(const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& items) {
    for (const auto& item : items) {
      // Statements of kinds without a case below, such as plain assignments, are left out by the
      // last lambda.
      std::visit(Overloaded{
                     [&](const syntax::ArchProcess& process) {
                       // A process may lack a label. It is then shown as "process", and that word
                       // is searched for in its text to give the editor something to select.
                       const auto& label = process.labelled.label;
                       if (label.value.has)
                         labelled(syntax::Spanned<std::string_view>{label.start, label.end, label.value.value},
                                  OutlineKind::Process, item);
                       else
                         add("process", OutlineKind::Process, item);
                       // Variables are what a process shows; its sequential statements are not
                       // visited.
                       declarations<syntax::VariableDecl>(process.labelled.statement.processDecls);
                       visitor_.close();
                     },
                     [&](const syntax::ArchInstantiation& s) {
                       statementLabel(s.labelled, OutlineKind::Instance, item);
                       visitor_.close();
                     },
                     [&](const syntax::ArchEntityInstantiation& s) {
                       statementLabel(s.labelled, OutlineKind::Instance, item);
                       visitor_.close();
                     },
                     [&](const syntax::ArchGenerate& s) {
                       statementLabel(s.labelled, OutlineKind::Generate, item);
                       body(s.labelled.statement.generateBody);
                       visitor_.close();
                     },
                     [&](const syntax::ArchIfGenerate& s) {
                       statementLabel(s.labelled, OutlineKind::Generate, item);
                       const syntax::IfGenerate& branches = s.labelled.statement;
                       // The contents of all branches become direct children of the one generate
                       // symbol, in text order. An if with two elsifs and an else thus reports
                       // four bodies without a level for the branch, and equal names from
                       // different branches stand side by side.
                       body(branches.ifBody);
                       for (const auto& elsif : branches.elsifBodies) body(elsif);
                       if (branches.elseBody) body(*branches.elseBody);
                       visitor_.close();
                     },
                     [&](const syntax::ArchCaseGenerate& s) {
                       statementLabel(s.labelled, OutlineKind::Generate, item);
                       // The alternatives are merged in the same way, under a single symbol.
                       for (const syntax::WhenGenerate& alternative : s.labelled.statement.caseAlternatives)
                         body(alternative.whenBody);
                       visitor_.close();
                     },
                     [&](const syntax::ArchBlock& s) {
                       statementLabel(s.labelled, OutlineKind::Block, item);
                       // The block's generics and ports are not shown, just its declarations and
                       // statements.
                       body(s.labelled.statement.blockDecls.value, s.labelled.statement.blockStatements.value);
                       visitor_.close();
                     },
                     [](const auto&) {},
                 },
                 static_cast<const syntax::ArchConcurrentStatement::variant&>(item.value));
    }
  }

  std::string_view text_;
  SourceText lines_;
  OutlineVisitor& visitor_;
  mutable std::size_t line_ = 0;  // the line of the place last looked up
};

// The symbols met, held as a tree.
class OutlineTree final : public OutlineVisitor {
 public:
  void open(const OutlineItem& item) override {
    // A new symbol goes to the innermost open one, or to the top level when none is open.
    std::vector<OutlineSymbol>& siblings = open_.empty() ? symbols_ : open_.back()->children;
    siblings.push_back(OutlineSymbol{item, {}});
    // The pointer stays valid while the symbol is open: additions then go to its children or
    // deeper, so the vector it lives in does not grow. After it is closed a sibling may move it,
    // but by then it has left open_.
    open_.push_back(&siblings.back());
  }
  // Needs a symbol still open, as popping an empty vector is undefined.
  void close() override { open_.pop_back(); }

  // Hands the tree over and leaves this object without it, so it is meant for the end of the walk.
  std::vector<OutlineSymbol> symbols() { return std::move(symbols_); }

 private:
  std::vector<OutlineSymbol> symbols_;
  std::vector<OutlineSymbol*> open_;  // the symbols opened and not closed yet, outermost first
};

}  // namespace

void walkOutline(const syntax::DesignFile& file, const text::LineIndex& lines, OutlineVisitor& visitor) {
  // One walk serves the whole file, so the remembered line carries over from unit to unit.
  OutlineWalk walk(lines, visitor);
  for (const auto& item : file) walk.designUnit(item.value.designUnit);
}

std::vector<OutlineSymbol> documentOutline(const syntax::DesignFile& file, const text::LineIndex& lines) {
  OutlineTree tree;
  walkOutline(file, lines, tree);
  return tree.symbols();
}

}  // namespace corvane::services
