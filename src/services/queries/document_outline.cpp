#include "services/queries/document_outline.h"

#include <cctype>

#include "parser/lexical/char_classes.h"
#include "services/queries/source_text.h"
#include "services/symbols/function_designator.h"

namespace corvane::services {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

bool isWordByte(char c) { return parser::isWordOrNonAsciiByte(static_cast<unsigned char>(c)); }

bool sameLetters(std::string_view a, std::string_view b) {
  for (std::size_t at = 0; at < a.size(); ++at)
    if (std::tolower(static_cast<unsigned char>(a[at])) != std::tolower(static_cast<unsigned char>(b[at]))) return false;
  return true;
}

class OutlineWalk {
 public:
  explicit OutlineWalk(const text::LineIndex& lines) : text_(lines.text()), lines_(lines) {}

  void designUnit(const syntax::Spanned<syntax::DesignUnit>& unit, std::vector<OutlineSymbol>& out) {
    std::visit(Overloaded{
                   [&](const syntax::EntityTop& top) {
                     OutlineSymbol& entity = labelled(out, top.entity.entityName, OutlineKind::Entity, unit);
                     generics(top.entity.entityGenerics.value, entity.children);
                     ports(top.entity.entityPorts.value, entity.children);
                   },
                   [&](const syntax::ArchTop& top) {
                     OutlineSymbol& body = labelled(out, top.architecture.archName, OutlineKind::Architecture, unit);
                     declarations<syntax::SignalDecl, syntax::ConstantDecl>(top.architecture.archDecls.value,
                                                                            body.children);
                     statements(top.architecture.archStatements.value, body.children);
                   },
                   [&](const syntax::PackageTop& top) {
                     OutlineSymbol& package = labelled(out, top.package.packageName, OutlineKind::Package, unit);
                     declarations<syntax::FunctionDecl, syntax::ProcedureDecl, syntax::ComponentDecl,
                                  syntax::ConstantDecl, syntax::TypeDecl, syntax::SubTypeDecl>(top.package.packageDecls,
                                                                                               package.children);
                   },
                   [&](const syntax::PackageBodyTop& top) {
                     OutlineSymbol& body =
                         labelled(out, top.packageBody.packageBodyName, OutlineKind::PackageBody, unit);
                     declarations<syntax::FunctionDef, syntax::ProcedureDef>(top.packageBody.packageBodyDecls,
                                                                             body.children);
                   },
                   [&](const syntax::PackageInstantiationTop& top) {
                     add(out, top.packageInstantiation.instanceName, OutlineKind::Package, unit);
                   },
                   [](const auto&) {},
               },
               static_cast<const syntax::DesignUnit::variant&>(unit.value));
  }

 private:
  template <class T>
  OutlineSpan spanOf(const syntax::Spanned<T>& located) const {
    const std::size_t last = codeEndBefore(text_, located.end.offset);
    return {located.start, last > located.start.offset ? lines_.positionOf(last) : located.start};
  }

  OutlineSpan nameAt(std::size_t offset, std::string_view name) const {
    return {lines_.positionOf(offset), lines_.positionOf(offset + name.size())};
  }

  // The first place in the span where the name is written, as a whole word when it is one.
  OutlineSpan nameIn(const OutlineSpan& span, std::string_view name) const {
    const bool word = !name.empty() && isWordByte(name.front()) && isWordByte(name.back());
    for (std::size_t at = span.start.offset; !name.empty() && at + name.size() <= span.end.offset; ++at) {
      if (!sameLetters(name, text_.substr(at, name.size()))) continue;
      if (word && ((at > 0 && isWordByte(text_[at - 1])) ||
                   (at + name.size() < text_.size() && isWordByte(text_[at + name.size()]))))
        continue;
      return nameAt(at, name);
    }
    return {span.start, span.start};
  }

  template <class T>
  OutlineSymbol& add(std::vector<OutlineSymbol>& out, std::string_view name, OutlineKind kind,
                     const syntax::Spanned<T>& located) {
    OutlineSpan span = spanOf(located);
    out.push_back(OutlineSymbol{name, kind, span, nameIn(span, name), {}});
    return out.back();
  }

  // A symbol whose name is located in the tree.
  template <class T>
  OutlineSymbol& labelled(std::vector<OutlineSymbol>& out, const syntax::Spanned<std::string_view>& name,
                          OutlineKind kind, const syntax::Spanned<T>& located) {
    out.push_back(OutlineSymbol{name.value, kind, spanOf(located), nameAt(name.start.offset, name.value), {}});
    return out.back();
  }

  template <class T>
  void addNames(std::vector<OutlineSymbol>& out, const syntax::List<std::string_view>& names, OutlineKind kind,
                const syntax::Spanned<T>& located) {
    for (std::string_view name : names) add(out, name, kind, located);
  }

  void generics(const syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>>& items, std::vector<OutlineSymbol>& out) {
    if (!items) return;
    for (const auto& item : *items) {
      std::visit(Overloaded{
                     [&](const syntax::GenericConstant& g) { addNames(out, g.object.names, OutlineKind::Generic, item); },
                     [&](const syntax::GenericPackage& g) {
                       add(out, g.packageInstance.instanceName, OutlineKind::Generic, item);
                     },
                     [&](const syntax::GenericType& g) { add(out, g.name, OutlineKind::Generic, item); },
                     [&](const syntax::GenericFunction& g) {
                       add(out, functionDesignator(g.function.name), OutlineKind::Generic, item);
                     },
                     [&](const syntax::GenericProcedure& g) { add(out, g.procedure.name, OutlineKind::Generic, item); },
                 },
                 static_cast<const syntax::Generic::variant&>(item.value));
    }
  }

  void ports(const syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>>& items, std::vector<OutlineSymbol>& out) {
    if (!items) return;
    for (const auto& item : *items) addNames(out, item.value.names, OutlineKind::Port, item);
  }

  // The symbols of the declarations of the kinds `Shown` among the items of a declarative part.
  template <class... Shown, class Items>
  void declarations(const Items& items, std::vector<OutlineSymbol>& out) {
    syntax::forEachDeclaration<Shown...>(items, [&](const auto& d, const auto& item) { declaration(d, item, out); });
  }

  template <class T>
  void declaration(const syntax::SignalDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    addNames(out, d.signalNames, OutlineKind::Signal, item);
  }
  template <class T>
  void declaration(const syntax::ConstantDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    addNames(out, d.constantNames, OutlineKind::Constant, item);
  }
  template <class T>
  void declaration(const syntax::VariableDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    addNames(out, d.variableNames, OutlineKind::Variable, item);
  }
  template <class T>
  void declaration(const syntax::FunctionDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    add(out, functionDesignator(d.name), OutlineKind::Function, item);
  }
  template <class T>
  void declaration(const syntax::FunctionDef& d, const T& item, std::vector<OutlineSymbol>& out) {
    declaration(d.specification, item, out);
  }
  template <class T>
  void declaration(const syntax::ProcedureDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    add(out, d.name, OutlineKind::Procedure, item);
  }
  template <class T>
  void declaration(const syntax::ProcedureDef& d, const T& item, std::vector<OutlineSymbol>& out) {
    declaration(d.specification, item, out);
  }
  template <class T>
  void declaration(const syntax::ComponentDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    add(out, d.componentDeclName, OutlineKind::Component, item);
  }
  template <class T>
  void declaration(const syntax::TypeDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    add(out, d.typeName, OutlineKind::Type, item);
  }
  template <class T>
  void declaration(const syntax::SubTypeDecl& d, const T& item, std::vector<OutlineSymbol>& out) {
    add(out, d.subtypeName, OutlineKind::Subtype, item);
  }

  template <class Statement>
  OutlineSymbol& statementLabel(std::vector<OutlineSymbol>& out, const syntax::RequiredLabelled<Statement>& s,
                                OutlineKind kind, const syntax::Spanned<syntax::ArchConcurrentStatement>& item) {
    return labelled(out, s.label, kind, item);
  }

  // A block's or generate body's signals and constants, as an architecture's, then its statements.
  void body(const syntax::List<syntax::Spanned<syntax::ArchDecl>>& items,
            const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& inner, std::vector<OutlineSymbol>& out) {
    declarations<syntax::SignalDecl, syntax::ConstantDecl>(items, out);
    statements(inner, out);
  }
  void body(const syntax::Spanned<syntax::GenerateBody>& generate, std::vector<OutlineSymbol>& out) {
    body(generate.value.bodyDecls.value, generate.value.bodyStatements.value, out);
  }

  void statements(const syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& items,
                  std::vector<OutlineSymbol>& out) {
    for (const auto& item : items) {
      std::visit(Overloaded{
                     [&](const syntax::ArchProcess& process) {
                       const auto& label = process.labelled.label;
                       OutlineSymbol& symbol =
                           label.value.has
                               ? labelled(out, syntax::Spanned<std::string_view>{label.start, label.end,
                                                                              label.value.value},
                                          OutlineKind::Process, item)
                               : add(out, "process", OutlineKind::Process, item);
                       declarations<syntax::VariableDecl>(process.labelled.statement.processDecls, symbol.children);
                     },
                     [&](const syntax::ArchInstantiation& s) { statementLabel(out, s.labelled, OutlineKind::Instance, item); },
                     [&](const syntax::ArchEntityInstantiation& s) {
                       statementLabel(out, s.labelled, OutlineKind::Instance, item);
                     },
                     [&](const syntax::ArchGenerate& s) {
                       OutlineSymbol& generate = statementLabel(out, s.labelled, OutlineKind::Generate, item);
                       body(s.labelled.statement.generateBody, generate.children);
                     },
                     [&](const syntax::ArchIfGenerate& s) {
                       OutlineSymbol& generate = statementLabel(out, s.labelled, OutlineKind::Generate, item);
                       const syntax::IfGenerate& branches = s.labelled.statement;
                       body(branches.ifBody, generate.children);
                       for (const auto& elsif : branches.elsifBodies) body(elsif, generate.children);
                       if (branches.elseBody) body(*branches.elseBody, generate.children);
                     },
                     [&](const syntax::ArchCaseGenerate& s) {
                       OutlineSymbol& generate = statementLabel(out, s.labelled, OutlineKind::Generate, item);
                       for (const syntax::WhenGenerate& alternative : s.labelled.statement.caseAlternatives)
                         body(alternative.whenBody, generate.children);
                     },
                     [&](const syntax::ArchBlock& s) {
                       OutlineSymbol& block = statementLabel(out, s.labelled, OutlineKind::Block, item);
                       body(s.labelled.statement.blockDecls.value, s.labelled.statement.blockStatements.value,
                            block.children);
                     },
                     [](const auto&) {},
                 },
                 static_cast<const syntax::ArchConcurrentStatement::variant&>(item.value));
    }
  }

  std::string_view text_;
  SourceText lines_;
};

}  // namespace

std::vector<OutlineSymbol> documentOutline(const syntax::DesignFile& file, const text::LineIndex& lines) {
  std::vector<OutlineSymbol> symbols;
  OutlineWalk walk(lines);
  for (const auto& item : file) walk.designUnit(item.value.designUnit, symbols);
  return symbols;
}

}  // namespace corvane::services
