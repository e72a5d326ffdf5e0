#include "services/rendering/declaration_docs.h"

#include <array>
#include <vector>

#include "services/rendering/kind_words.h"
#include "syntax/printer/declaration_printer.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/words.h"

namespace corvane::services {
namespace {

using syntax::printer::Doc;
using syntax::printer::DocBuilder;

// The type mark, a space, then the constraint or nothing.
void appendSubtype(DocBuilder& out, const syntax::Type& subtype) {
  out.append(syntax::printer::printName(subtype.typeMark));
  out.text(" ");
  if (subtype.constraint != nullptr) out.append(syntax::printer::printTypeConstraint(*subtype.constraint));
}

// A resolution function and a space before the subtype, when one is named.
void appendSubtype(DocBuilder& out, const syntax::ResolvedType& subtype) {
  if (subtype.resolutionFunction != nullptr) {
    out.append(syntax::printer::printName(*subtype.resolutionFunction));
    out.text(" ");
  }
  appendSubtype(out, subtype.subtype);
}

// ":=", a space and the value; nothing without a default.
void appendDefault(DocBuilder& out, const syntax::Expression* value) {
  if (value == nullptr) return;
  out.append(kind_words::assignSymbol());
  out.text(" ");
  out.append(syntax::printer::printExpressionTop(*value));
}

// "(" parameters ")": one group, the separator right after every parameter but the last.
template <class Parameter, class Print>
void appendParameters(DocBuilder& out, syntax::List<Parameter> parameters, std::string_view separator,
                      Print&& print) {
  std::vector<Doc> printed;
  printed.reserve(parameters.size());
  for (const Parameter& parameter : parameters) printed.push_back(print(parameter));
  out.text("(");
  out.append(syntax::printer::groupedList(syntax::printer::text(separator), printed));
  out.text(")");
}

// The kind word and a space; in a hover document then the name and `afterName`.
void appendWordAndName(DocBuilder& out, const Doc& word, const std::string_view* name, std::string_view afterName) {
  out.append(word);
  out.text(" ");
  if (name == nullptr) return;
  out.text(*name);
  out.text(afterName);
}

// The layouts of both documents: `name` is null for the symbol summary, which
// never shows the name, pads the signal and literal words and puts a port's
// mode before "PORT".
struct DeclarationLayout {
  DocBuilder& out;
  const std::string_view* name;

  template <class Subtype>
  void object(const Doc& word, const Subtype& subtype, const syntax::Expression* value) const {
    appendWordAndName(out, word, name, " : ");
    appendSubtype(out, subtype);
    out.text(" ");
    appendDefault(out, value);
  }

  void operator()(const Signal& s) const {
    object(name ? kind_words::signalWord() : kind_words::signalWordPadded(), s.subtype, s.defaultValue);
  }
  void operator()(const Constant& c) const { object(kind_words::constantWord(), c.subtype, c.defaultValue); }
  void operator()(const Variable& v) const { object(kind_words::variableWord(), v.subtype, v.defaultValue); }
  void operator()(const EnumConstant& e) const {
    appendWordAndName(out, name ? kind_words::enumWord() : kind_words::enumWordPadded(), name, " : ");
    out.text(e.typeName);
  }
  void operator()(const Function& f) const {
    appendWordAndName(out, kind_words::functionWord(), name, " ");
    appendParameters(out, f.parameters, ",",
                     [](const syntax::FunctionParam& p) { return syntax::printer::printDeclaration(p); });
    out.text(" ");
    out.append(kind_words::returnWord());
    out.text(" ");
    appendSubtype(out, f.returnType);
  }
  void operator()(const Procedure& p) const {
    appendWordAndName(out, kind_words::procedureWord(), name, " ");
    appendParameters(out, p.parameters, ";",
                     [](const syntax::ProcedurePort& port) { return syntax::printer::printProcedurePort(port); });
  }
  void operator()(const PortS& p) const {
    if (name != nullptr) appendWordAndName(out, kind_words::portWord(), name, " : ");
    if (p.mode) out.append(syntax::printer::printPortMode(*p.mode));
    out.text(" ");
    if (name == nullptr) {
      out.append(kind_words::portWord());
      out.text(" ");
    }
    appendSubtype(out, p.subtype);
  }
  void operator()(const TypeS&) const { out.append(kind_words::typeWord()); }
  void operator()(const SubTypeS&) const { out.append(kind_words::subtypeWord()); }
};

Doc layOut(const std::string_view* name, const SymbolKind& kind) {
  DocBuilder out;
  std::visit(DeclarationLayout{out, name}, static_cast<const SymbolKind::variant&>(kind));
  return out.finish();
}

}  // namespace

Doc renderSymbolDoc(const SymbolKind& kind) { return layOut(nullptr, kind); }

Doc renderHoverDecl(std::string_view name, const SymbolKind& kind) { return layOut(&name, kind); }

std::optional<Doc> renderDeclDetail(std::string_view name, const SymbolKind& kind) {
  if (!std::holds_alternative<Function>(kind) && !std::holds_alternative<Procedure>(kind)) return std::nullopt;
  return layOut(&name, kind);
}

CompletionKind completionKindOf(const SymbolKind& kind) { return static_cast<CompletionKind>(kind.index()); }

std::string_view symbolKindLetter(const SymbolKind& kind) {
  static constexpr std::array<std::string_view, 9> kLetters = {"S", "C", "E", "V", "F", "P", "P", "T", "T"};
  return kLetters[kind.index()];
}

}  // namespace corvane::services
