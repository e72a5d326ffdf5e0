#include "parser/declarations/declarative_item.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "parser/declarations/alias_declaration.h"
#include "parser/declarations/attribute_declaration.h"
#include "parser/declarations/attribute_specification.h"
#include "parser/declarations/component_declaration.h"
#include "parser/declarations/configuration_specification.h"
#include "parser/declarations/disconnection_specification.h"
#include "parser/declarations/first_byte_choice.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/object_declarations.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/declarations/subprogram_definitions.h"
#include "parser/declarations/type_declaration.h"
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/use_clause.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/statements/psl.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// The kinds of declaration a declarative part may read.
enum class DeclarationKind : uint8_t {
  Unkept,  // instantiations (a package's kept), nested packages, groups: see parseUnkeptDeclaration
  UnkeptInPackage,  // the same without package bodies
  Signal,
  Constant,
  Component,
  Function,                // a function with or without its body
  Procedure,               // a procedure with or without its body
  FunctionSpecification,   // a function without a body
  ProcedureSpecification,  // a procedure without a body
  Type,
  Subtype,
  Alias,
  File,
  AttributeDeclaration,
  AttributeSpecification,
  Variable,
  SharedVariable,  // a variable declaration that must begin with "shared"
  ConfigurationSpecification,
  Use,
  Disconnection,
  Psl,
};

// The first letters of the words a kind's items begin with (none: it is tried at every byte).
constexpr std::string_view firstLetters(DeclarationKind kind) {
  using enum DeclarationKind;
  switch (kind) {
    case Unkept:
    case UnkeptInPackage: return "pfg";       // package, function, procedure, group
    case Signal: return "s";
    case Constant: return "c";
    case Component: return "c";
    case Function:                            // pure, impure, function
    case FunctionSpecification: return "pif";
    case Procedure:
    case ProcedureSpecification: return "p";
    case Type: return "t";
    case Subtype: return "s";
    case Alias: return "a";
    case File: return "f";
    case AttributeDeclaration:
    case AttributeSpecification: return "a";
    case Variable: return "sv";               // shared, variable
    case SharedVariable: return "s";
    case ConfigurationSpecification: return "f";  // for
    case Use: return "u";
    case Disconnection: return "d";
    case Psl: return "dps";                   // default, property, sequence
  }
  return "";
}

// One kind a declarative part reads.
struct AllowedKind {
  DeclarationKind kind;
  bool kept = true;  // the item holds the declaration; otherwise it is read and dropped
  // Tried only where this word stands, so that elsewhere every error reads as if the kind were
  // not there.
  std::optional<Kw> onlyAt = std::nullopt;
};

// What a declarative part reads: the family of its items, the stop set its recovering
// declarations skip to, and its kinds in the order its choice tries them.
template <class Item, std::size_t N>
struct DeclarativeRegion {
  using ItemType = Item;
  KeywordStopSet stop;
  std::array<AllowedKind, N> kinds;
};

using enum DeclarationKind;
constexpr bool kDropped = false;

constexpr DeclarativeRegion<ArchDecl, 17> kArchitecture{
    KeywordStopSet::ArchDeclItemStart,
    {{{Unkept}, {Signal}, {Constant}, {Component}, {Function}, {Procedure}, {Type}, {Subtype}, {Alias}, {File},
      {AttributeDeclaration}, {AttributeSpecification}, {SharedVariable}, {ConfigurationSpecification}, {Use},
      {Disconnection, kDropped}, {Psl, kDropped}}}};

constexpr DeclarativeRegion<EntityDecl, 15> kEntity{
    KeywordStopSet::EntityDeclItemStart,
    {{{Unkept}, {Signal}, {Constant}, {Function}, {Procedure}, {Type}, {Subtype}, {Alias}, {File},
      {AttributeDeclaration}, {AttributeSpecification}, {Use}, {Disconnection, kDropped, Kw::Disconnect},
      {Variable, kDropped, Kw::Shared}, {Psl, kDropped}}}};

constexpr DeclarativeRegion<ProcessDecl, 12> kProcess{
    KeywordStopSet::ProcessDeclItemStart,
    {{{Unkept}, {Variable}, {Constant}, {Type}, {Subtype}, {Alias}, {File}, {Function}, {Procedure},
      {AttributeSpecification}, {AttributeDeclaration, kDropped}, {Use}}}};

constexpr DeclarativeRegion<PackageBodyDecl, 13> kPackageBody{
    KeywordStopSet::PackageDeclItemStart,
    {{{Unkept}, {Function}, {Procedure}, {Type}, {Constant}, {Subtype}, {Alias}, {AttributeDeclaration},
      {AttributeSpecification}, {Signal}, {File}, {Variable}, {Use}}}};

constexpr DeclarativeRegion<PackageDecl, 16> kPackage{
    KeywordStopSet::PackageDeclItemStart,
    {{{UnkeptInPackage}, {FunctionSpecification}, {ProcedureSpecification}, {Component}, {Constant}, {Type},
      {Subtype}, {Alias}, {AttributeDeclaration}, {AttributeSpecification}, {Signal}, {File}, {SharedVariable},
      {Use}, {Disconnection, kDropped}, {Psl, kDropped}}}};

// A declaration that reads its own ";" and recovers by itself with the region's stop set; a
// declaration it recovered from gives no item.
template <bool kept, class Item, class Node>
Outcome recovering(Parser& p, Outcome (*parse)(Parser&, KeywordStopSet, Opt<Node>&), KeywordStopSet stop, Opt<Item>& out) {
  Opt<Node> node;
  const Outcome r = parse(p, stop, node);
  if constexpr (kept) {
    if (isOk(r) && node) out = Item(std::in_place_type<Node>, *node);
  }
  return r;
}

// Whether a declaration read has a name to keep it by: a subprogram whose specification broke
// before its name is read to its end but not kept, since nothing could name it.
template <class Node>
bool named(const Node&) {
  return true;
}
bool named(const FunctionDecl& d) {
  if (const auto* identifier = std::get_if<StdFunction>(&d.name)) return !identifier->identifier.empty();
  return !std::get<InfixFunction>(d.name).operatorSymbol.empty();
}
bool named(const FunctionDef& d) { return named(d.specification); }
bool named(const ProcedureDecl& d) { return !d.name.empty(); }
bool named(const ProcedureDef& d) { return named(d.specification); }

// A construct without recovery of its own and the ";" after it, which the item reads. A missing
// ";" after the construct is a consumed failure whose expected items include what the construct
// could still have read.
template <bool kept, class Item, class Node>
Outcome withSemicolon(Parser& p, Outcome (*parse)(Parser&, Node&), Opt<Item>& out) {
  Seq seq(p);
  Node node{};
  if (!seq(parse(p, node))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  if constexpr (kept) {
    if (named(node)) out = Item(std::in_place_type<Node>, node);
  }
  return seq.ok();
}

// The same for a construct that yields nothing.
template <class Item>
Outcome withSemicolon(Parser& p, Outcome (*parse)(Parser&), Opt<Item>&) {
  Seq seq(p);
  if (!seq(parse(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// The alternative of the kind `region.kinds[I]`; only a success sets `out`.
template <const auto& region, std::size_t I, class Item>
Outcome readKind(Parser& p, Opt<Item>& out) {
  constexpr AllowedKind allowed = region.kinds[I];
  constexpr bool kept = allowed.kept;
  constexpr KeywordStopSet stop = region.stop;
  if constexpr (allowed.onlyAt) {
    if (!atKeyword(p, *allowed.onlyAt)) return failWithoutTrace(p);
  }
  if constexpr (allowed.kind == Unkept || allowed.kind == UnkeptInPackage) {
    Opt<PackageInstantiation> instance;
    const Outcome r = parseUnkeptDeclaration(
        p, instance, allowed.kind == Unkept ? NestedPackages::AndBodies : NestedPackages::WithoutBodies);
    if (isOk(r) && instance) out = Item(std::in_place_type<PackageInstantiation>, *instance);
    return r;
  } else if constexpr (allowed.kind == Signal) {
    return recovering<kept>(p, parseSignalDeclaration, stop, out);
  } else if constexpr (allowed.kind == Constant) {
    return recovering<kept>(p, parseConstantDeclaration, stop, out);
  } else if constexpr (allowed.kind == Component) {
    return recovering<kept>(p, parseComponentDeclaration, stop, out);
  } else if constexpr (allowed.kind == Function) {
    return withSemicolon<kept>(p, parseFunctionDefinition, out);
  } else if constexpr (allowed.kind == Procedure) {
    return withSemicolon<kept>(p, parseProcedureDefinition, out);
  } else if constexpr (allowed.kind == FunctionSpecification) {
    return withSemicolon<kept>(p, parseFunctionDeclaration, out);
  } else if constexpr (allowed.kind == ProcedureSpecification) {
    return withSemicolon<kept>(p, parseProcedureDeclaration, out);
  } else if constexpr (allowed.kind == Type) {
    return recovering<kept>(p, parseTypeDeclaration, stop, out);
  } else if constexpr (allowed.kind == Subtype) {
    return recovering<kept>(p, parseSubtypeDeclaration, stop, out);
  } else if constexpr (allowed.kind == Alias) {
    return recovering<kept>(p, parseAliasDeclaration, stop, out);
  } else if constexpr (allowed.kind == File) {
    return recovering<kept>(p, parseFileDeclaration, stop, out);
  } else if constexpr (allowed.kind == AttributeDeclaration) {
    return recovering<kept>(p, parseAttributeDeclaration, stop, out);
  } else if constexpr (allowed.kind == AttributeSpecification) {
    return recovering<kept>(p, parseAttributeSpecificationItem, stop, out);
  } else if constexpr (allowed.kind == Variable) {
    return recovering<kept>(p, parseVariableDeclaration, stop, out);
  } else if constexpr (allowed.kind == SharedVariable) {
    return recovering<kept>(p, parseSharedVariableDeclaration, stop, out);
  } else if constexpr (allowed.kind == ConfigurationSpecification) {
    return withSemicolon<kept>(p, parseConfigurationSpecification, out);
  } else if constexpr (allowed.kind == Use) {
    return withSemicolon<kept>(p, parseUseKeywordClause, out);
  } else if constexpr (allowed.kind == Disconnection) {
    static_assert(!kept, "the tree keeps no disconnection specification");
    return withSemicolon(p, parseDisconnectionSpecification, out);
  } else {
    static_assert(allowed.kind == Psl && !kept, "the tree keeps no PSL declaration");
    return parsePslDeclaration(p);
  }
}

template <const auto& region, std::size_t... I>
Outcome chooseItem(Parser& p, Opt<typename std::remove_cvref_t<decltype(region)>::ItemType>& out,
               std::index_sequence<I...>) {
  out = {};
  return alt(p, [&](Parser& q) { return readKind<region, I>(q, out); }...);
}

// The ordered choice over the kinds of `region`, trying only those the next byte can begin.
template <const auto& region, std::size_t... I>
const auto& firstByteChoice(std::index_sequence<I...>) {
  using Item = typename std::remove_cvref_t<decltype(region)>::ItemType;
  using Choice = FirstByteChoice<Item>;
  static const Choice kChoice(std::array<typename Choice::Alternative, sizeof...(I)>{
      {{readKind<region, I, Item>,
        region.kinds[I].onlyAt ? keywordText(*region.kinds[I].onlyAt).substr(0, 1) : firstLetters(region.kinds[I].kind)}...}});
  return kChoice;
}

template <const auto& region, class Item>
Outcome parseDeclarativeItem(Parser& p, Opt<Item>& out) {
  static const auto& choice = firstByteChoice<region>(std::make_index_sequence<region.kinds.size()>{});
  out = {};
  return choice(p, out);
}

template <const auto& region, class Item>
Outcome tryEveryKind(Parser& p, Opt<Item>& out) {
  return chooseItem<region>(p, out, std::make_index_sequence<region.kinds.size()>{});
}

}  // namespace

Outcome parseArchitectureDeclarativeItem(Parser& p, Opt<ArchDecl>& out) { return parseDeclarativeItem<kArchitecture>(p, out); }

Outcome parseEntityDeclarativeItem(Parser& p, Opt<EntityDecl>& out) { return parseDeclarativeItem<kEntity>(p, out); }

Outcome parseProcessDeclarativeItem(Parser& p, Opt<ProcessDecl>& out) { return parseDeclarativeItem<kProcess>(p, out); }

Outcome parsePackageBodyDeclarativeItem(Parser& p, Opt<PackageBodyDecl>& out) {
  return parseDeclarativeItem<kPackageBody>(p, out);
}

Outcome parsePackageDeclarativeItem(Parser& p, Opt<PackageDecl>& out) { return parseDeclarativeItem<kPackage>(p, out); }

template <>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, Opt<ArchDecl>& out) { return tryEveryKind<kArchitecture>(p, out); }
template <>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, Opt<EntityDecl>& out) { return tryEveryKind<kEntity>(p, out); }
template <>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, Opt<ProcessDecl>& out) { return tryEveryKind<kProcess>(p, out); }
template <>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, Opt<PackageBodyDecl>& out) {
  return tryEveryKind<kPackageBody>(p, out);
}
template <>
Outcome parseDeclarativeItemTryingEveryKind(Parser& p, Opt<PackageDecl>& out) { return tryEveryKind<kPackage>(p, out); }

}  // namespace corvane::parser
