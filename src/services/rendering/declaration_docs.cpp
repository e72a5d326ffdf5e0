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
void appendResolvedSubtype(DocBuilder& out, const syntax::ResolvedType& subtype) {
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

void appendFunctionParameters(DocBuilder& out, const Function& function) {
  appendParameters(out, function.parameters, ",",
                   [](const syntax::FunctionParam& p) { return syntax::printer::printDeclaration(p); });
}

void appendProcedureParameters(DocBuilder& out, const Procedure& procedure) {
  appendParameters(out, procedure.parameters, ";",
                   [](const syntax::ProcedurePort& p) { return syntax::printer::printProcedurePort(p); });
}

// The kind word, the name, " : ": the head of an object's hover document.
void appendObjectHead(DocBuilder& out, const Doc& word, std::string_view name) {
  out.append(word);
  out.text(" ");
  out.text(name);
  out.text(" : ");
}

}  // namespace

Doc renderSymbolDoc(const SymbolKind& kind) {
  DocBuilder out;
  struct Visitor {
    DocBuilder& out;
    void operator()(const Signal& s) const {
      out.append(kind_words::signalWordPadded());
      out.text(" ");
      appendResolvedSubtype(out, s.subtype);
      out.text(" ");
      appendDefault(out, s.defaultValue);
    }
    void operator()(const Constant& c) const { object(kind_words::constantWord(), c.subtype, c.defaultValue); }
    void operator()(const Variable& v) const { object(kind_words::variableWord(), v.subtype, v.defaultValue); }
    void operator()(const EnumConstant& e) const {
      out.append(kind_words::enumWordPadded());
      out.text(" ");
      out.text(e.typeName);
    }
    void operator()(const Function& f) const {
      out.append(kind_words::functionWord());
      out.text(" ");
      appendFunctionParameters(out, f);
      out.text(" ");
      out.append(kind_words::returnWord());
      out.text(" ");
      appendSubtype(out, f.returnType);
    }
    void operator()(const Procedure& p) const {
      out.append(kind_words::procedureWord());
      out.text(" ");
      appendProcedureParameters(out, p);
    }
    void operator()(const PortS& p) const {
      if (p.mode) out.append(syntax::printer::printPortMode(*p.mode));
      out.text(" ");
      out.append(kind_words::portWord());
      out.text(" ");
      appendSubtype(out, p.subtype);
    }
    void operator()(const TypeS&) const { out.append(kind_words::typeWord()); }
    void operator()(const SubTypeS&) const { out.append(kind_words::subtypeWord()); }

    void object(const Doc& word, const syntax::Type& subtype, const syntax::Expression* value) const {
      out.append(word);
      out.text(" ");
      appendSubtype(out, subtype);
      out.text(" ");
      appendDefault(out, value);
    }
  };
  std::visit(Visitor{out}, static_cast<const SymbolKind::variant&>(kind));
  return out.finish();
}

std::optional<Doc> renderDeclDetail(std::string_view name, const SymbolKind& kind) {
  DocBuilder out;
  if (const auto* function = std::get_if<Function>(&kind)) {
    out.append(kind_words::functionWord());
    out.text(" ");
    out.text(name);
    out.text(" ");
    appendFunctionParameters(out, *function);
    out.text(" ");
    out.append(kind_words::returnWord());
    out.text(" ");
    appendSubtype(out, function->returnType);
    return out.finish();
  }
  if (const auto* procedure = std::get_if<Procedure>(&kind)) {
    out.append(kind_words::procedureWord());
    out.text(" ");
    out.text(name);
    out.text(" ");
    appendProcedureParameters(out, *procedure);
    return out.finish();
  }
  return std::nullopt;
}

Doc renderHoverDecl(std::string_view name, const SymbolKind& kind) {
  if (auto subprogram = renderDeclDetail(name, kind)) return *subprogram;
  DocBuilder out;
  struct Visitor {
    DocBuilder& out;
    std::string_view name;
    void operator()(const Signal& s) const {
      appendObjectHead(out, kind_words::signalWord(), name);
      appendResolvedSubtype(out, s.subtype);
      out.text(" ");
      appendDefault(out, s.defaultValue);
    }
    void operator()(const Constant& c) const { object(kind_words::constantWord(), c.subtype, c.defaultValue); }
    void operator()(const Variable& v) const { object(kind_words::variableWord(), v.subtype, v.defaultValue); }
    void operator()(const EnumConstant& e) const {
      appendObjectHead(out, kind_words::enumWord(), name);
      out.text(e.typeName);
    }
    void operator()(const PortS& p) const {
      appendObjectHead(out, kind_words::portWord(), name);
      if (p.mode) out.append(syntax::printer::printPortMode(*p.mode));
      out.text(" ");
      appendSubtype(out, p.subtype);
    }
    void operator()(const TypeS&) const { out.append(kind_words::typeWord()); }
    void operator()(const SubTypeS&) const { out.append(kind_words::subtypeWord()); }
    void operator()(const Function&) const {}
    void operator()(const Procedure&) const {}

    void object(const Doc& word, const syntax::Type& subtype, const syntax::Expression* value) const {
      appendObjectHead(out, word, name);
      appendSubtype(out, subtype);
      out.text(" ");
      appendDefault(out, value);
    }
  };
  std::visit(Visitor{out, name}, static_cast<const SymbolKind::variant&>(kind));
  return out.finish();
}

CompletionKind completionKindOf(const SymbolKind& kind) { return static_cast<CompletionKind>(kind.index()); }

std::string_view symbolKindLetter(const SymbolKind& kind) {
  static constexpr std::array<std::string_view, 9> kLetters = {"S", "C", "E", "V", "F", "P", "P", "T", "T"};
  return kLetters[kind.index()];
}

}  // namespace corvane::services
