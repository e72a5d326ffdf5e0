#include "services/queries/definition_query.h"

#include <algorithm>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/queries/attribute_names.h"
#include "services/queries/call_formals.h"
#include "services/queries/call_overloads.h"
#include "services/queries/element_after_call.h"
#include "services/queries/instantiation_at_cursor.h"
#include "services/queries/protected_methods.h"
#include "services/queries/package_generics.h"
#include "services/queries/record_members.h"
#include "services/queries/request_resolution.h"
#include "services/queries/scope_locations.h"
#include "services/queries/text_lines.h"
#include "services/rendering/cursor_words.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

// Where a declaration stands: the line where it begins (a physical unit's own line, when its name's
// place is known), with its name's place.
Loc symbolLoc(const Symbol& symbol) {
  Loc loc{std::string(symbol.symbolPosition.file), static_cast<int64_t>(symbol.symbolPosition.line),
          symbol.namePlace};
  if (std::holds_alternative<PhysicalUnit>(symbol.symbolKind) && symbol.namePlace.line > 0)
    loc.locLine = symbol.namePlace.line;
  return loc;
}

struct Definitions {
  std::vector<Loc> precise;
  std::optional<Loc> own;  // the unit's own declaration among the precise ones
  bool overloads = false;  // the precise ones are the candidates of an overloaded name, the fitting first
  std::vector<Loc> imprecise;
  // Of the precise ones that are subprograms, where they stand among them and their signatures.
  std::vector<std::pair<std::size_t, std::string>> subprograms;
};

bool notPackageBody(const ScopeRow& row) { return !row.packageBody; }
// The name of the design unit that holds the cursor, as the unit itself sees it.
bool namesItsUnit(const VisibleEntry& entry) { return std::holds_alternative<UnitName>(entry.symbol->symbolKind); }
// Where the request resolves, only a design unit is visible without a use clause.
bool unitNotPackageBody(const ScopeRow& row) { return row.designUnit && !row.packageBody; }
bool designUnit(const ScopeRow& row) { return row.designUnit; }
// An object whose value no choice of an aggregate may name: a choice is static.
bool notAChoice(const VisibleEntry& entry) {
  const SymbolKind& kind = entry.symbol->symbolKind;
  return std::holds_alternative<Signal>(kind) || std::holds_alternative<Variable>(kind) ||
         std::holds_alternative<PortS>(kind) || std::holds_alternative<FileS>(kind);
}

// Whether the cursor stands on the name that `nameOf` gives of a unit of kind `Unit` (null for the
// other units).
template <class Unit, class NameOf>
bool onUnitHeaderName(const parser::ParseResult& parse, const RequestLocation& request, std::string_view line,
                      NameOf nameOf) {
  const int64_t column = parserColumnOf(line, request.column);
  const syntax::SourcePos cursor{0, static_cast<uint32_t>(request.line + 1), static_cast<uint32_t>(column)};
  auto before = [](const syntax::SourcePos& a, const syntax::SourcePos& b) {
    return a.line < b.line || (a.line == b.line && a.col < b.col);
  };
  for (const syntax::Spanned<syntax::Top>& item : parse.designFile) {
    const auto* unit = std::get_if<Unit>(&item.value.designUnit.value);
    if (!unit) continue;
    const syntax::Spanned<std::string_view>& name = nameOf(*unit);
    if (!before(cursor, name.start) && before(cursor, name.end)) return true;
  }
  return false;
}

// Whether the cursor stands on the name of a package body's own header.
bool onPackageBodyName(const parser::ParseResult& parse, const RequestLocation& request, std::string_view line) {
  return onUnitHeaderName<syntax::PackageBodyTop>(
      parse, request, line, [](const syntax::PackageBodyTop& body) -> const auto& { return body.packageBody.packageBodyName; });
}

// Whether the cursor stands on the entity's name of an architecture's header, which names the
// entity of the library whatever else a use clause makes visible under that name.
bool onArchitectureEntityName(const parser::ParseResult& parse, const RequestLocation& request, std::string_view line) {
  return onUnitHeaderName<syntax::ArchTop>(
      parse, request, line, [](const syntax::ArchTop& top) -> const auto& { return top.architecture.archEntityName; });
}

// The places that only the editor's text can tell, in the order they are tried: a formal of a
// package instantiation's generic map (the generic package's generic), a formal of a map (the
// instantiated unit's port or generic, or nothing), the component that an instantiation names
// (ahead of the entities of its name that the scope tables hold, as for an entity's name), a record
// element, a package's declaration or a protected object's method after a dot. True when the
// answer is complete.
bool textualDefinitions(const QueryContext& ide, const Database& index, const RequestLocation& request,
                        const ResolvedRequest& resolved, std::string_view line, const std::string& word,
                        Definitions& found) {
  const std::string key = parser::nameKey(word);
  if (auto generic = instantiatedPackageGenericAt(index, resolved, request, word)) {
    found.precise.push_back(symbolLoc(generic->symbol));
    return true;
  }
  if (auto at = instantiationAtRequest(*resolved.parse, request)) {
    if (at->formal && parser::nameKey(at->formal->objectName) == key) {
      if (auto unit = instantiatedUnit(ide, index, request, resolved, *at)) {
        if (auto symbol = formalSymbol(*unit, at->part, word)) found.precise.push_back(symbolLoc(*symbol));
      }
      return true;
    }
    if (at->part == InstantiationPart::UnitName && parser::nameKey(at->named.name) == key) {
      auto unit = instantiatedUnit(ide, index, request, resolved, *at);
      if (unit && unit->isComponent)
        found.precise.push_back(Loc{std::string(unit->file), unit->line, unit->namePlace});
      return false;
    }
  }
  NameAtOffset at = nameAtRequest(*resolved.parse, request);
  if (at.formal && parser::nameKey(at.formal->formal) == parser::nameKey(word)) {
    for (const CallFormal& formal : callFormals(index, resolved, *at.formal))
      found.precise.push_back(symbolLoc(formal.parameter));
    return true;
  }
  if (at.element && parser::nameKey(at.element->element) == parser::nameKey(word)) {
    if (auto element = elementAfterCall(index, resolved, *at.element)) {
      const auto* source = recordSourceParse(index, *resolved.parse, *element);
      if (NamePlace place = source ? namePlaceOfView(*source, element->name) : NamePlace{}; place.line > 0) {
        found.precise.push_back(Loc{std::string(element->record->symbolPosition.file), place.line, place});
        return true;
      }
    }
  }
  NameParts parts = namePartsBeforeCursor(line, request.column);
  if (!parts.qualifiers.empty()) {
    if (auto element = selectedElementAt(index, resolved, parts.qualifiers, word)) {
      const auto* source = recordSourceParse(index, *resolved.parse, *element);
      if (NamePlace place = source ? namePlaceOfView(*source, element->name) : NamePlace{}; place.line > 0) {
        found.precise.push_back(Loc{std::string(element->record->symbolPosition.file), place.line, place});
        return true;
      }
    }
    for (const VisibleEntry& entry : resolved.selectedDeclarations(index, parts.qualifiers, key))
      found.precise.push_back(symbolLoc(*entry.symbol));
    if (!found.precise.empty()) return true;
    if (auto methods = protectedMethodsAt(index, resolved, parts.qualifiers, word)) {
      for (const auto& [methodKey, method] : methods->methods) found.precise.push_back(symbolLoc(method));
      return true;
    }
  }
  return false;
}

Definitions findDefinitions(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                            const RequestLocation& request, const ParseResultPtr& parse) {
  Definitions found;
  Resolution resolution = resolveParsedRequest(ide, index, request, parse);
  auto line = request.contents.line(request.line);
  if (!line) return found;
  const std::string word = identifierAt(*line, request.column);
  const std::string key = parser::nameKey(word);
  if (key.empty()) return found;
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  // After an apostrophe: a user-defined attribute's declaration; a predefined one has none.
  if (attributeNameAt(*line, request.column)) {
    if (resolved && !predefinedAttributeText(word)) {
      for (const VisibleEntry& entry : attributeDeclarations(resolved->visibleSymbols, key))
        found.precise.push_back(symbolLoc(*entry.symbol));
    }
    return found;
  }
  if (resolved && textualDefinitions(ide, index, request, *resolved, *line, word, found)) return found;
  const bool onEntityName = parse && parse->succeeded() && onArchitectureEntityName(*parse, request, *line);
  std::vector<VisibleEntry> entries;
  if (resolved && !onEntityName) entries = resolved->visibleSymbols.find(key);
  // An architecture that an instantiation names is the instantiated entity's, not this file's.
  if (auto at = resolved ? instantiationAtRequest(*resolved->parse, request) : std::nullopt;
      at && at->part == InstantiationPart::Other)
    std::erase_if(entries, namesItsUnit);
  // A unit's name that the scope tables hold is answered from them.
  const bool unitNames = !entries.empty() && std::all_of(entries.begin(), entries.end(), namesItsUnit);
  if (resolved && !entries.empty()) {
    const OverloadUse use = resolveOverloads(index, *resolved, request, entries);
    found.overloads = use == OverloadUse::Call;
    for (const VisibleEntry& entry : entries) {
      if (std::holds_alternative<Function>(entry.symbol->symbolKind) ||
          std::holds_alternative<Procedure>(entry.symbol->symbolKind))
        found.subprograms.emplace_back(found.precise.size(), signatureKey(*entry.symbol));
      found.precise.push_back(symbolLoc(*entry.symbol));
      if (use == OverloadUse::Own && !found.own) found.own = found.precise.back();
      if (use == OverloadUse::None && std::holds_alternative<ThisUnit>(entry.location) && !found.own)
        found.own = found.precise.back();
    }
  }
  // A package name stands for the package's declaration; its body answers only on its own name.
  const bool onBody = parse && parse->succeeded() && onPackageBodyName(*parse, request, *line);
  bool bodies = false;
  ScopeRowFilter keep = resolved ? (onBody ? &designUnit : &unitNotPackageBody) : (onBody ? nullptr : &notPackageBody);
  found.imprecise = openTextLocations(scopes.declarationTable, key, parse, &ScopeFileRows::declarations, keep, &bodies);
  // A body whose package the project does not hold is better than nothing.
  if (found.imprecise.empty() && bodies) {
    found.imprecise = openTextLocations(scopes.declarationTable, key, parse, &ScopeFileRows::declarations,
                                        resolved ? &designUnit : nullptr);
  }
  if (unitNames && !found.imprecise.empty()) {
    found.precise.clear();
    found.subprograms.clear();
    found.own.reset();
  }
  // A record aggregate's choice names an element of the record: where no declaration answers, and
  // where only objects do that no choice can name (a signal, a variable, a port or a file).
  const bool choiceMayBeElement =
      found.precise.empty() || (!entries.empty() && std::all_of(entries.begin(), entries.end(), notAChoice));
  if (resolved && choiceMayBeElement && !parser::isReservedWord(key)) {
    if (auto element = aggregateChoiceElementAt(index, *resolved, *line, request.column, word)) {
      const auto* source = recordSourceParse(index, *resolved->parse, *element);
      const NamePlace place = namePlaceOfView(*source, element->name);
      found.precise.assign(1, Loc{std::string(element->record->symbolPosition.file), place.line, place});
      found.own.reset();
      found.overloads = false;
      found.imprecise.clear();
      found.subprograms.clear();
    }
  }
  return found;
}

}  // namespace

std::vector<Loc> definitionsAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                               const RequestLocation& request) {
  Definitions found =
      findDefinitions(ide, scopes, index, request, ide.parses->parsedFileForRequest(request.file, request.contents));
  found.precise.insert(found.precise.end(), found.imprecise.begin(), found.imprecise.end());
  dropRepeatedLocations(found.precise);
  return std::move(found.precise);
}

namespace {

std::optional<Loc> bestDefinition(Definitions& found) {
  if (found.own) return found.own;
  if (!found.precise.empty()) return found.precise.front();
  if (!found.imprecise.empty()) return found.imprecise.front();
  return std::nullopt;
}

}  // namespace

std::optional<Loc> definitionAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                const RequestLocation& request) {
  return definitionInParse(ide, scopes, index, request,
                           ide.parses->parsedFileForRequest(request.file, request.contents));
}

std::optional<Loc> definitionInParse(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request, const ParseResultPtr& parse) {
  Definitions found = findDefinitions(ide, scopes, index, request, parse);
  return bestDefinition(found);
}

std::optional<Loc> denotationInParse(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request, const ParseResultPtr& parse) {
  Definitions found = findDefinitions(ide, scopes, index, request, parse);
  std::optional<Loc> best = bestDefinition(found);
  if (!best) return best;
  // A declaration's own name denotes that very declaration, whatever namesakes it has (a literal
  // that two types declare).
  if (auto line = request.contents.line(request.line); line && parse) {
    std::size_t start = std::min(text::offsetAfterCodePoints(*line, 0, std::max<int64_t>(request.column, 0)), line->size());
    while (start > 0 && parser::isWordOrNonAsciiByte(static_cast<unsigned char>((*line)[start - 1]))) --start;
    const auto here = static_cast<uint32_t>(request.line + 1);
    const uint32_t character = text::utf16Length(line->substr(0, start));
    for (const Loc& place : found.precise)
      if (place.name.line == here && place.name.character == character && place.locFName == parse->fileName)
        best = place;
  }
  // The declarations of one subprogram are visible from the innermost out (a body before its
  // package's declaration): the outermost names it wherever it is seen.
  const std::string* signature = nullptr;
  for (const auto& [at, key] : found.subprograms)
    if (!signature && found.precise[at] == *best) signature = &key;
  if (!signature) return best;
  for (const auto& [at, key] : found.subprograms)
    if (key == *signature) best = found.precise[at];
  return best;
}

std::vector<Loc> definitionChoicesAt(const QueryContext& ide, const ScopeTables& scopes, const Database& index,
                                     const RequestLocation& request) {
  Definitions found =
      findDefinitions(ide, scopes, index, request, ide.parses->parsedFileForRequest(request.file, request.contents));
  if (found.overloads && found.precise.size() > 1) {
    dropRepeatedLocations(found.precise);
    return std::move(found.precise);
  }
  std::vector<Loc> one;
  if (auto best = bestDefinition(found)) one.push_back(std::move(*best));
  return one;
}

}  // namespace corvane::services
