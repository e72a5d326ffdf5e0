#include "services/rendering/declaration_docs.h"

#include <array>
#include <vector>

#include "services/cursor/location_texts.h"
#include "services/rendering/kind_words.h"
#include "services/rendering/reserved_word_case.h"
#include "services/symbols/written_name.h"
#include "syntax/printer/declaration_printer.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/words.h"

namespace corvane::services {
namespace {

using syntax::printer::Doc;
using syntax::printer::DocBuilder;
using syntax::printer::PartSpacing;
// An editor shows expressions spaced as code is written.
constexpr auto kSpaced = syntax::printer::ExpressionSpacing::Spaced;

// The type mark, then a space and the constraint when there is one.
void appendSubtypeTight(DocBuilder& out, const syntax::Type& subtype) {
  out.append(syntax::printer::printName(subtype.typeMark, kSpaced));
  if (subtype.constraint == nullptr) return;
  out.text(" ");
  out.append(syntax::printer::printTypeConstraint(*subtype.constraint, kSpaced));
}

void appendSubtype(DocBuilder& out, const syntax::Type& subtype, PartSpacing) { appendSubtypeTight(out, subtype); }

// A resolution function and a space, when one is named.
void appendResolution(DocBuilder& out, const syntax::Name* resolutionFunction) {
  if (resolutionFunction == nullptr) return;
  out.append(syntax::printer::printName(*resolutionFunction, kSpaced));
  out.text(" ");
}

void appendSubtype(DocBuilder& out, const SignalSubtype& subtype, PartSpacing spacing) {
  appendResolution(out, subtype.resolutionFunction());
  appendSubtype(out, subtype.type(), spacing);
}

// ":=", a space and the value; nothing without a default.
void appendDefault(DocBuilder& out, const syntax::Expression* value) {
  if (value == nullptr) return;
  out.append(kind_words::assignSymbol());
  out.text(" ");
  out.append(syntax::printer::printExpressionTop(*value, kSpaced));
}

// The names of a parameter declaration, whichever list the tree keeps them in.
inline syntax::List<syntax::ParameterName> namesOf(const syntax::FunctionParam& p) { return p.names; }
inline syntax::List<std::string_view> namesOf(const syntax::ProcedurePort& p) { return p.names; }

// " (" parameters ")" as a declaration writes them, each name with its own subtype: one group,
// "; " after every parameter but the last; nothing for a subprogram without parameters.
template <class Parameter, class Print>
void appendParameters(DocBuilder& out, syntax::List<Parameter> parameters, Print&& print) {
  if (parameters.empty()) return;
  out.text(" ");
  std::vector<Doc> printed;
  printed.reserve(parameters.size());
  for (const Parameter& parameter : parameters) {
    const auto names = namesOf(parameter);
    for (uint32_t i = 0; i < names.size(); ++i) {
      Parameter one = parameter;
      one.names = {names.data() + i, 1};
      printed.push_back(print(one));
    }
  }
  out.text("(");
  out.append(syntax::printer::groupedList(syntax::printer::text("; "), printed));
  out.text(")");
}

// A discrete range, a directed one as its bounds.
void appendRange(DocBuilder& out, const syntax::Range& range) {
  out.append(syntax::printer::printRangeConstraint(syntax::RangeConstraint{syntax::RangeRange{range}}, kSpaced));
}

// A loop's range: a directed one with its direction in the case of "FOR" and "IN" around it.
void appendLoopRange(DocBuilder& out, const syntax::RangeConstraint& range) {
  const auto* directed = std::get_if<syntax::RangeRange>(&range);
  if (directed == nullptr || directed->range.right == nullptr) {
    out.append(syntax::printer::printRangeConstraint(range, kSpaced));
    return;
  }
  out.append(syntax::printer::printExpressionTop(*directed->range.left, kSpaced));
  out.text(directed->range.direction == syntax::RangeDirection::RangeTo ? " TO " : " DOWNTO ");
  out.append(syntax::printer::printExpressionTop(*directed->range.right, kSpaced));
}

// Items of a list, each printed by `print`, joined by `separator`.
template <class Item, class Print>
void appendJoined(DocBuilder& out, syntax::List<Item> items, std::string_view separator, Print&& print) {
  bool first = true;
  for (const Item& item : items) {
    if (!first) out.text(separator);
    first = false;
    print(item);
  }
}

// What follows "is" in a type declaration, on one line. The units of a physical
// type are left out, as a subtype's further constraints are.
struct TypeDefinitionLayout {
  DocBuilder& out;

  void operator()(const syntax::RangePrimType& t) const {
    out.text("range ");
    appendRange(out, t.rangeDefinition.range);
    if (t.rangeDefinition.units != nullptr) out.text(" units");
  }
  void operator()(const syntax::Enum& e) const {
    out.text("(");
    appendJoined(out, e.literals, ", ", [&](const syntax::EnumerationLiteral& literal) {
      if (const auto* identifier = std::get_if<std::string_view>(&literal)) {
        out.text(*identifier);
      } else {
        out.text("'");
        out.character(std::get<char32_t>(literal));
        out.text("'");
      }
    });
    out.text(")");
  }
  void operator()(const syntax::Array& a) const {
    out.text("array (");
    appendJoined(out, a.arrayType.indexSubtypes, ", ", [&](const syntax::Scalar& index) {
      if (const auto* type = std::get_if<syntax::ScalarType>(&index)) {
        out.append(syntax::printer::printRangeConstraint(type->discreteRange, kSpaced));
        return;
      }
      const auto& subtype = std::get<syntax::ScalarSubtype>(index);
      out.text(subtype.typeMark);
      out.text(" range ");
      if (subtype.range != nullptr) {
        appendRange(out, *subtype.range);
      } else {
        out.text("<>");
      }
    });
    out.text(") of ");
    appendSubtypeTight(out, a.arrayType.elementSubtype);
  }
  void operator()(const syntax::Record& r) const {
    out.text("record ");
    for (const syntax::ElementDeclaration& element : r.recordType.elements) {
      appendJoined(out, element.elementNames, ", ", [&](std::string_view name) { out.text(name); });
      out.text(" : ");
      appendSubtypeTight(out, element.elementSubtype);
      out.text("; ");
    }
    out.text("end record");
  }
  void operator()(const syntax::File& f) const {
    out.text("file of ");
    appendSubtypeTight(out, f.fileType.subtype);
  }
  void operator()(const syntax::Access& a) const {
    out.text("access ");
    out.text(a.designatedType);
  }
  void operator()(const syntax::TypeIdentifier& t) const { appendSubtypeTight(out, t.subtype); }
};

// The kind word and a space; in a hover document then the name and `afterName`.
void appendWordAndName(DocBuilder& out, const Doc& word, const std::string_view* name, std::string_view afterName) {
  out.append(word);
  out.text(" ");
  if (name == nullptr) return;
  out.text(*name);
  out.text(afterName);
}

// The layouts of both documents: `name` is null for the symbol summary, which
// never shows the name and puts a port's mode before "PORT". Single spaced: the
// parts absent leave no space.
struct DeclarationLayout {
  DocBuilder& out;
  const std::string_view* name;
  PartSpacing spacing = PartSpacing::Single;
  bool upperWords = false;  // a hover text's reserved words in the case of its kind word

  // A generic or a parameter is named so rather than by its class; a parameter shows its mode where a
  // port does, `in` where none is written, as the language takes it.
  // A signal parameter keeps its class after the word, which its mode does not tell; a shared
  // variable its "SHARED" before it.
  template <class Subtype>
  void object(const Doc& classWord, const InterfaceOf& interface, const Subtype& subtype,
              const syntax::Expression* value, bool keepClass = false) const {
    const bool parameter = interface.role == InterfaceRole::Parameter;
    const Doc& word = interface.role == InterfaceRole::Generic ? kind_words::genericWord()
                      : parameter                             ? kind_words::parameterWord()
                                                              : classWord;
    auto mode = [&] {
      out.append(syntax::printer::printPortMode(interface.mode ? *interface.mode : syntax::Direction::In));
      out.text(" ");
    };
    if (parameter && name == nullptr) mode();
    if (parameter && keepClass) {
      out.append(word);
      out.text(" ");
      appendWordAndName(out, classWord, name, " : ");
    } else {
      appendWordAndName(out, word, name, " : ");
    }
    if (parameter && name != nullptr) mode();
    appendSubtype(out, subtype, spacing);
    if (value != nullptr) out.text(" ");
    appendDefault(out, value);
  }

  void operator()(const Signal& s) const {
    object(kind_words::signalWord(), s.interface, s.subtype, s.defaultValue, true);
  }
  void operator()(const Constant& c) const {
    object(kind_words::constantWord(), c.interface, *c.subtype, c.defaultValue);
  }
  void operator()(const Variable& v) const {
    if (v.shared) {
      out.append(kind_words::sharedWord());
      out.text(" ");
    }
    object(kind_words::variableWord(), v.interface, *v.subtype, v.defaultValue);
  }
  void operator()(const EnumConstant& e) const {
    appendWordAndName(out, kind_words::enumWord(), name, " : ");
    out.text(e.typeName);
  }
  void operator()(const PhysicalUnit& u) const {
    appendWordAndName(out, kind_words::unitWord(), name, " : ");
    out.text(u.typeName);
  }
  // The kind word, and in a hover document a space and the name: the parameters, where there are
  // any, follow after a space.
  void subprogramWordAndName(const Doc& word) const {
    out.append(word);
    if (name == nullptr) return;
    out.text(" ");
    out.text(*name);
  }
  void operator()(const Function& f) const {
    subprogramWordAndName(kind_words::functionWord());
    appendParameters(out, f.parameters, [&](const syntax::FunctionParam& p) {
      return syntax::printer::printDeclaration(p, spacing);
    });
    out.text(" ");
    out.append(kind_words::returnWord());
    out.text(" ");
    appendSubtype(out, *f.returnType, spacing);
  }
  void operator()(const Procedure& p) const {
    subprogramWordAndName(kind_words::procedureWord());
    appendParameters(out, p.parameters, [&](const syntax::ProcedurePort& port) {
      return syntax::printer::printProcedurePort(port, spacing);
    });
  }
  void operator()(const PortS& p) const {
    if (name != nullptr) appendWordAndName(out, kind_words::portWord(), name, " : ");
    if (p.mode) {
      out.append(syntax::printer::printPortMode(*p.mode));
      out.text(" ");
    }
    if (name == nullptr) {
      out.append(kind_words::portWord());
      out.text(" ");
    }
    appendSubtype(out, *p.subtype, spacing);
  }
  void operator()(const AliasS& a) const {
    if (name == nullptr) {
      out.append(kind_words::aliasWord());
      return;
    }
    appendWordAndName(out, kind_words::aliasWord(), name, a.alias->aliasType ? " : " : " is ");
    if (a.alias->aliasType != nullptr) {
      appendSubtypeTight(out, *a.alias->aliasType);
      out.text(" is ");
    }
    out.append(syntax::printer::printExpressionTop(*a.alias->aliasedName, kSpaced));
    // Of an overloaded name, the signature tells which subprogram or literal is denoted.
    if (const syntax::Signature* signature = a.alias->aliasSignature) {
      out.text(" [");
      for (uint32_t i = 0; i < signature->parameterTypes.size(); ++i) {
        if (i > 0) out.text(", ");
        out.append(syntax::printer::printName(signature->parameterTypes[i], kSpaced));
      }
      if (signature->returnType) {
        if (!signature->parameterTypes.empty()) out.text(" ");
        out.append(kind_words::returnWord());
        out.text(" ");
        out.append(syntax::printer::printName(*signature->returnType, kSpaced));
      }
      out.text("]");
    }
  }
  void operator()(const FileS& f) const { object(kind_words::fileWord(), f.interface, *f.subtype, nullptr); }
  void operator()(const AttributeS& a) const {
    if (name == nullptr) {
      out.append(kind_words::attributeWord());
      out.text(" ");
    } else {
      appendWordAndName(out, kind_words::attributeWord(), name, " : ");
    }
    appendSubtype(out, *a.subtype, spacing);
  }
  void operator()(const LoopParameter& p) const {
    appendWordAndName(out, kind_words::forWord(), name, " ");
    if (name != nullptr) {
      out.append(kind_words::inWord());
      out.text(" ");
    }
    appendLoopRange(out, *p.range);
  }
  // "Process label: main", or without a name "Process label".
  void titled(std::string_view title) const {
    out.text(name == nullptr ? title.substr(0, title.find(':')) : title);
    if (name != nullptr) out.text(*name);
  }
  void operator()(const Label& l) const { titled(l.title); }
  void operator()(const UnitName& u) const { titled(u.title); }
  // "ELEMENT first : integer (Record: pair_t)"; its record stands where other declarations' units do.
  void operator()(const ElementS& e) const {
    if (name == nullptr) {
      out.append(kind_words::elementWord());
      out.text(" ");
      appendSubtypeTight(out, *e.subtype);
      return;
    }
    DocBuilder head;
    appendWordAndName(head, kind_words::elementWord(), name, " : ");
    appendSubtypeTight(head, *e.subtype);
    out.append(upperWords ? withCharsChanged(head.finish(), upperCaseReservedWords) : head.finish());
    out.text(" (");
    out.append(kind_words::recordNoteLabel());
    out.text(" ");
    out.text(e.record);
    out.text(")");
  }
  void operator()(const TypeS& t) const {
    if (name == nullptr) {
      out.append(kind_words::typeWord());
      return;
    }
    appendWordAndName(out, kind_words::typeWord(), name, " is ");
    std::visit(TypeDefinitionLayout{out}, static_cast<const syntax::TypeDefinition::variant&>(*t.definition));
  }
  // "TYPE t": a generic type has no definition of its own.
  void operator()(const GenericTypeS&) const {
    out.append(kind_words::typeWord());
    if (name == nullptr) return;
    out.text(" ");
    out.text(*name);
  }
  // "PACKAGE d is new work.dict".
  void operator()(const PackageInstanceS& p) const {
    appendWordAndName(out, kind_words::packageWord(), name, " ");
    if (name != nullptr) out.text("is new ");
    if (!p.instance->instantiatedLibrary.empty()) {
      out.text(p.instance->instantiatedLibrary);
      out.text(".");
    }
    out.text(p.instance->instantiatedPackage);
  }
  void operator()(const ProtectedTypeS&) const {
    if (name == nullptr) {
      out.append(kind_words::typeWord());
      return;
    }
    appendWordAndName(out, kind_words::typeWord(), name, " is ");
    out.text(upperWords ? "PROTECTED" : "protected");  // a word of VHDL-2008, which older code may name with
  }
  void operator()(const SubTypeS& s) const {
    if (name == nullptr) {
      out.append(kind_words::subtypeWord());
      return;
    }
    appendWordAndName(out, kind_words::subtypeWord(), name, " is ");
    appendResolution(out, s.subtype->resolutionFunction);
    appendSubtypeTight(out, s.subtype->subtype);
  }
};

Doc layOut(const std::string_view* name, const SymbolKind& kind, bool hover = false) {
  DocBuilder out;
  // An extended identifier with its backslashes, as its declaration writes it.
  const std::string written = name ? writtenName(*name) : std::string();
  const std::string_view shown = written;
  // A label's or a unit's title is no declaration; an element's record note is left as it is.
  const bool titled = std::holds_alternative<Label>(kind) || std::holds_alternative<UnitName>(kind);
  const bool wholeText = hover && !titled && !std::holds_alternative<ElementS>(kind);
  std::visit(DeclarationLayout{out, name ? &shown : nullptr, PartSpacing::Single, hover && !titled},
             static_cast<const SymbolKind::variant&>(kind));
  return wholeText ? withCharsChanged(out.finish(), upperCaseReservedWords) : out.finish();
}

}  // namespace

Doc renderSymbolDoc(const SymbolKind& kind) { return layOut(nullptr, kind); }

Doc renderHoverDecl(std::string_view name, const SymbolKind& kind) { return layOut(&name, kind, true); }

Doc renderDeclWords(std::string_view name, const SymbolKind& kind) { return layOut(&name, kind); }

Doc renderElementHover(std::string_view name, const syntax::Type& subtype, std::string_view record) {
  return layOut(&name, ElementS{&subtype, record}, true);
}

std::optional<Doc> renderDeclDetail(std::string_view name, const SymbolKind& kind) {
  if (!std::holds_alternative<Function>(kind) && !std::holds_alternative<Procedure>(kind)) return std::nullopt;
  return layOut(&name, kind, true);  // the subprogram's hover text, its reserved words in one case
}

CompletionKind completionKindOf(const SymbolKind& kind) {
  // A unit is offered as a literal of its type is.
  if (std::holds_alternative<PhysicalUnit>(kind)) return CompletionKind::EnumKind;
  // An alias of a subprogram names its kind by its signature; another alias or a file is offered as
  // an object is, unless the completion finds what the alias names.
  if (const auto* alias = std::get_if<AliasS>(&kind); alias && alias->alias->aliasSignature)
    return alias->alias->aliasSignature->returnType ? CompletionKind::FunctionKind : CompletionKind::ProcedureKind;
  if (std::holds_alternative<AliasS>(kind) || std::holds_alternative<FileS>(kind)) return CompletionKind::VariableKind;
  if (std::holds_alternative<ProtectedTypeS>(kind) || std::holds_alternative<GenericTypeS>(kind))
    return CompletionKind::TypeKind;
  // An attribute's value is a constant.
  if (std::holds_alternative<AttributeS>(kind)) return CompletionKind::ConstantKind;
  // A loop parameter is a constant.
  if (std::holds_alternative<LoopParameter>(kind)) return CompletionKind::ConstantKind;
  if (std::holds_alternative<Label>(kind)) return CompletionKind::LabelKind;
  if (std::holds_alternative<UnitName>(kind)) return CompletionKind::UnitKind;
  if (std::holds_alternative<ElementS>(kind)) return CompletionKind::MemberKind;
  if (const auto* constant = std::get_if<Constant>(&kind);
      constant && constant->interface.role == InterfaceRole::Generic)
    return CompletionKind::GenericKind;
  if (std::holds_alternative<PackageInstanceS>(kind)) return CompletionKind::UnitKind;
  return static_cast<CompletionKind>(kind.index());
}

std::string_view symbolKindLetter(const SymbolKind& kind) {
  static constexpr std::array<std::string_view, std::variant_size_v<SymbolKind::variant>> kLetters = {
      "S", "C", "E", "V", "F", "P", "P", "T", "T", "E", "V", "V", "T", "C", "C", "K", "U", "M", "T", "U"};
  return kLetters[kind.index()];
}

}  // namespace corvane::services
