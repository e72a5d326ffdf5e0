#pragma once

// The instantiation statement under an editor's cursor and the unit it instantiates, whose
// generics and ports its maps name. `entity lib.x` instantiates the entity x of that library (a
// library written "work" is the file's own); a component instantiation the component that the
// declarative parts around the statement or the packages visible there declare, else, as default
// binding does, the entity of that name in the file's library; `configuration lib.c` the entity
// that the configuration c of that library configures. The editor's text is searched before the
// design index.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/cursor/cursor_context.h"
#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

enum class InstantiationPart { UnitName, ArchitectureName, GenericMap, PortMap, Other };

// How a statement names the unit it instantiates.
struct InstantiatedName {
  bool entity = false;         // "entity" [library "."] name
  bool configuration = false;  // "configuration" [library "."] name; a component when neither
  std::string_view library;    // of an entity or a configuration; empty when not written
  std::string_view prefixLibrary, prefixPackage;  // of a component named library.package.name
  std::string_view name;
  std::string_view architecture;  // of an entity, where written
};

// The declarative parts of an architecture and of the blocks and generate bodies in it.
using DeclarativeParts = std::vector<const syntax::List<syntax::Spanned<syntax::ArchDecl>>*>;

struct InstantiationAt {
  InstantiatedName named;
  InstantiationPart part = InstantiationPart::Other;
  std::optional<syntax::StorageObject> formal;  // the formal under the cursor in a map
  // The declarative parts that enclose the statement, outermost first.
  DeclarativeParts regions;

};

// The instantiation whose part holds the place that `contextAt` found the construct around, if any;
// of a configuration instantiation, whose other parts answer as plain names do, only its maps.
// `innermost`, when given, is
// set to where a walk for the name there begins: the innermost list of statements or declarations
// on the way, else the design unit; none (the whole file) outside every design unit. `parts`, when
// given, receives the declarative parts of the architecture that enclose the cursor, outermost first.
std::optional<InstantiationAt> instantiationIn(const FileContext& context, NameWalkFrom* innermost = nullptr,
                                               DeclarativeParts* parts = nullptr);

// The instantiation whose generic or port map the text before `offset` leaves open, read from the
// text alone (a map being typed does not parse): `label : [entity | component] name` and the map
// aspects after it, up to the unclosed "(" (`label : configuration name` too), passing over what
// comments, strings and character literals hold. Its declarative parts are left to the caller.
std::optional<InstantiationAt> openMapBefore(std::string_view text, std::size_t offset);

// Whether the word that ends at `offset` begins an association of a map: a "(" or "," stands
// before it, with nothing but blanks, line ends and comments between. A formal, or a positional
// actual, is typed there.
bool atAssociationStart(std::string_view text, std::size_t offset);

struct InstantiatedUnit {
  bool isComponent = false;  // an entity otherwise
  std::string_view name;     // as declared
  std::string_view file;
  std::string_view text;  // the file's, which the declaration's names are views into
  int64_t line = 0;  // of the declaration, from 1
  NamePlace namePlace;  // of its name
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Generic>>> generics;
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;

  // The unit's generics, then its ports, as symbols in declaration order.
  SymbolList genericSymbols() const;
  SymbolList portSymbols() const;
};

// An entity of the parse as the unit of an instantiation; `line` that of its declaration, from 1.
InstantiatedUnit fromEntity(const syntax::Entity& entity, const parser::ParseResult& parse, int64_t line);

// The unit's kind and name, then a line for each generic and port, as a hover shows them.
std::string unitDeclarationText(const InstantiatedUnit& unit);

// A declaration's hover text without the note on where it lives.
std::string declarationText(std::string_view name, const SymbolKind& kind);

// The unit the statement instantiates, found from the resolved request; none when neither the
// editor's text nor the index holds it.
std::optional<InstantiatedUnit> instantiatedUnit(const QueryContext& ide, const Database& index,
                                                 const RequestLocation& request, const ResolvedRequest& resolved,
                                                 const InstantiationAt& at);

// The component that `component` declares in the parse, its item starting at `start`.
InstantiatedUnit componentDeclaredAt(const parser::ParseResult& parse, const syntax::ComponentDecl& component,
                                     const syntax::SourcePos& start);

// The component that `key` names where the declarative parts `parts` enclose the cursor: the
// innermost part's that declares one, else that of a package a use clause makes it visible from.
std::optional<InstantiatedUnit> visibleComponent(const Database& index, const ResolvedRequest& resolved,
                                                 const DeclarativeParts& parts, const std::string& key);

// The component `key` of the package `package`, where the index holds both.
std::optional<InstantiatedUnit> packageComponent(const Database& index, const UnitKey& package, const std::string& key);

// The architecture `architecture` of the entity `entity` of the library `library` (as written; empty
// for the file's own), as an entity instantiation (`entity lib.e(rtl)`) or a configuration names
// it, where its declaration is at hand: in the editor's text, else in a file whose parse the index
// keeps with an entity. Where the declaration begins, with its name's place.
std::optional<Loc> architectureNamed(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                     const ResolvedRequest& resolved, std::string_view library,
                                     std::string_view entity, std::string_view architecture);

// The unit's generic (in a generic map) or port (in a port map) that the formal `name` names.
std::optional<Symbol> formalSymbol(const InstantiatedUnit& unit, InstantiationPart map, std::string_view name);

}  // namespace corvane::services
