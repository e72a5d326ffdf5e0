#include "services/queries/hover_query.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"
#include "services/cursor/cursor_context.h"
#include "services/cursor/location_texts.h"
#include "services/editor/identifier_word.h"
#include "services/queries/attribute_names.h"
#include "services/queries/call_formals.h"
#include "services/queries/call_overloads.h"
#include "services/queries/element_after_call.h"
#include "services/queries/instantiation_at_cursor.h"
#include "services/queries/protected_methods.h"
#include "services/queries/package_generics.h"
#include "services/queries/record_members.h"
#include "services/queries/text_lines.h"
#include "services/rendering/cursor_words.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/location_note.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using syntax::printer::Doc;

const VisibleEntry& shownEntry(const std::vector<VisibleEntry>& entries) {
  for (const VisibleEntry& entry : entries) {
    if (std::holds_alternative<ThisUnit>(entry.location)) return entry;
  }
  return entries.front();
}

// The record element that a selected name reaches at the cursor, `qualifiers` nearest first.
std::optional<std::string> elementHoverText(const Database& index, const Resolution& resolution,
                                            const std::vector<std::string>& qualifiers, const std::string& word) {
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  if (!resolved) return std::nullopt;
  auto element = selectedElementAt(index, *resolved, qualifiers, word);
  if (!element) return std::nullopt;
  return syntax::printer::render(renderElementHover(element->name, *element->subtype, element->record->symbolName),
                                 syntax::printer::widePage);
}

std::string entryHoverText(const VisibleEntry& entry) {
  // A label, a unit's own name or a record's element is no declaration of a design unit or
  // package: it has no note on where it lives.
  const SymbolKind& kind = entry.symbol->symbolKind;
  if (std::holds_alternative<Label>(kind) || std::holds_alternative<UnitName>(kind) ||
      std::holds_alternative<ElementS>(kind))
    return syntax::printer::render(renderHoverDecl(entry.symbol->symbolName, entry.symbol->symbolKind),
                                   syntax::printer::widePage);
  Doc doc = syntax::printer::concat(renderHoverDecl(entry.symbol->symbolName, entry.symbol->symbolKind),
                                    syntax::printer::character(' '), syntax::printer::character('('),
                                    declLocationDoc(entry.location), syntax::printer::character(')'));
  return syntax::printer::render(doc, syntax::printer::widePage);
}

// Each candidate's signature on a line of its own, in the order given; a subprogram declared in a
// package and again in its body is shown once.
std::string overloadsHoverText(const std::vector<VisibleEntry>& entries) {
  std::vector<std::string> signatures;
  std::string text;
  for (const VisibleEntry& entry : entries) {
    std::string signature = signatureKey(*entry.symbol);
    if (std::find(signatures.begin(), signatures.end(), signature) != signatures.end()) continue;
    signatures.push_back(std::move(signature));
    if (!text.empty()) text += '\n';
    text += entryHoverText(entry);
  }
  return text;
}

struct InstantiationHover {
  bool applies = false;  // the cursor is on the unit or a formal of an instantiation
  std::optional<std::string> text;
};

InstantiationHover instantiationHover(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                      const ResolvedRequest& resolved, const std::string& word) {
  auto at = instantiationAtRequest(*resolved.parse, request);
  if (!at) return {};
  const std::string key = parser::nameKey(word);
  if (at->formal && parser::nameKey(at->formal->objectName) == key) {
    auto unit = instantiatedUnit(ide, index, request, resolved, *at);
    auto symbol = unit ? formalSymbol(*unit, at->part, word) : std::nullopt;
    if (!symbol) return {true, std::nullopt};
    return {true, declarationText(word, symbol->symbolKind) + " (" + (unit->isComponent ? "Component: " : "Entity: ") +
                      std::string(unit->name) + ")"};
  }
  if (at->part == InstantiationPart::UnitName && parser::nameKey(at->named.name) == key) {
    if (auto unit = instantiatedUnit(ide, index, request, resolved, *at)) return {true, unitDeclarationText(*unit)};
  }
  return {};
}

// On an entity's own name (`entity counter is`, `end entity counter`): the entity with its interface.
std::optional<std::string> ownEntityHover(const parser::ParseResult& parse, const RequestLocation& request,
                                          std::string_view line, const std::string& word) {
  FileContext context = contextAt(request.line + 1, parserColumnOf(line, request.column), parse.designFile);
  const auto* unit = context.inner ? std::get_if<DesignUnitLocation>(context.inner.get()) : nullptr;
  const auto* entity = unit && unit->context.inner ? std::get_if<EntityLocation>(unit->context.inner.get()) : nullptr;
  if (!entity) return std::nullopt;
  const syntax::Entity& declared = *entity->context.node;
  if (parser::nameKey(declared.entityName.value) != parser::nameKey(word)) return std::nullopt;
  return unitDeclarationText(fromEntity(declared, parse, declared.entityName.start.line));
}


// On an instantiation's unit or formal, or on an entity's own name: the unit's declaration or the
// formal's; none elsewhere.
std::optional<std::string> instantiationHoverOf(const QueryContext& ide, const Database& index,
                                                const RequestLocation& request, const ParseResultPtr& parse,
                                                const Resolution& resolution) {
  if (!parse || !parse->succeeded()) return std::nullopt;
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  const std::string word = identifierAt(*line, request.column);
  if (!instantiationAtRequest(*parse, request)) return ownEntityHover(*parse, request, *line, word);
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  if (!resolved) return std::nullopt;
  return instantiationHover(ide, index, request, *resolved, word).text;
}

// The answer for the word at the cursor, given the request's resolution.
std::optional<HoverAnswer> nameHover(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                     const Resolution& resolution) {
  auto line = request.contents.line(request.line);
  if (!line) return std::nullopt;
  NameParts parts = namePartsBeforeCursor(*line, request.column);
  std::string word = identifierAt(*line, request.column);
  if (parser::isReservedWord(parser::nameKey(word))) return HoverAnswer{keywordHoverText(word)};
  if (!isIdentifierWord(word)) return std::nullopt;
  const auto* resolved = std::get_if<ResolvedRequest>(&resolution);
  if (attributeNameAt(*line, request.column)) {
    if (auto text = predefinedAttributeText(word)) return HoverAnswer{std::move(*text)};
    auto declared = resolved ? attributeDeclarations(resolved->visibleSymbols, parser::nameKey(word))
                             : std::vector<VisibleEntry>();
    if (!declared.empty()) return HoverAnswer{entryHoverText(shownEntry(declared))};
    return HoverAnswer{"Could not find identifier: " + word, false};
  }
  if (resolved) {
    if (auto generic = instantiatedPackageGenericAt(index, *resolved, request, word))
      return HoverAnswer{entryHoverText(VisibleEntry{generic->package, &generic->symbol, {}})};
    InstantiationHover instantiation = instantiationHover(ide, index, request, *resolved, word);
    if (instantiation.applies) {
      if (!instantiation.text) return std::nullopt;
      return HoverAnswer{std::move(*instantiation.text)};
    }
  }
  // A named formal of a call: the parameter of the called subprogram, or nothing.
  if (resolved) {
    NameAtOffset at = nameAtRequest(*resolved->parse, request);
    if (at.formal && parser::nameKey(at.formal->formal) == parser::nameKey(word)) {
      auto formals = callFormals(index, *resolved, *at.formal);
      if (formals.empty()) return std::nullopt;
      const CallFormal& first = formals.front();
      return HoverAnswer{
          entryHoverText(VisibleEntry{first.subprogram.location, &first.parameter, first.subprogram.package})};
    }
    if (at.element && parser::nameKey(at.element->element) == parser::nameKey(word)) {
      if (auto element = elementAfterCall(index, *resolved, *at.element))
        return HoverAnswer{syntax::printer::render(
            renderElementHover(element->name, *element->subtype, element->record->symbolName), syntax::printer::widePage)};
    }
  }
  // After a dot: the element of the record that the prefix reaches, the declaration of the
  // package the prefix names, or the method of the protected object it names; any other name is
  // described as the plain name.
  if (!parts.qualifiers.empty()) {
    if (auto element = elementHoverText(index, resolution, parts.qualifiers, word)) return HoverAnswer{*element};
    if (resolved) {
      auto selected = resolved->selectedDeclarations(index, parts.qualifiers, parser::nameKey(word));
      if (!selected.empty()) return HoverAnswer{entryHoverText(selected.front())};
      if (auto methods = protectedMethodsAt(index, *resolved, parts.qualifiers, word))
        return HoverAnswer{entryHoverText(VisibleEntry{methods->location, &methods->methods.front().second, {}})};
    }
  }
  if (resolved) {
    std::vector<VisibleEntry> entries = resolved->visibleSymbols.find(parser::nameKey(word));
    if (entries.empty()) {
      if (auto element = aggregateChoiceElementAt(index, *resolved, *line, request.column, word))
        return HoverAnswer{syntax::printer::render(
            renderElementHover(word, *element->subtype, element->record->symbolName), syntax::printer::widePage)};
      // A library's name, where a library clause makes it visible (`context ieee.ieee_std_context`,
      // `ieee.numeric_bit.unsigned`).
      if (parts.qualifiers.empty() && resolved->visibleSymbols.libraries.contains(parser::nameKey(word)))
        return HoverAnswer{std::string(labels::library) + word};
    } else if (resolveOverloads(index, *resolved, request, entries) != OverloadUse::None) {
      return HoverAnswer{overloadsHoverText(entries)};
    }
  }
  return identifierHoverText(word, resolution);
}

}  // namespace

std::optional<HoverAnswer> editorHoverAt(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                         std::int64_t cursorColumn) {
  ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, request.contents);
  const Resolution resolution = resolveParsedRequest(ide, index, request, parse);
  if (auto text = instantiationHoverOf(ide, index, request, parse, resolution)) return HoverAnswer{std::move(*text)};
  if (parse && parse->succeeded()) {
    FileContext context = contextAt(request.line + 1, cursorColumn + 1, parse->designFile);
    if (auto text = hoverTextAt(context.inner.get())) return HoverAnswer{std::move(*text)};
  }
  return nameHover(ide, index, request, resolution);
}

std::string keywordHoverText(const std::string& word) { return "Keyword: " + word; }

HoverAnswer identifierHoverText(const std::string& word, const Resolution& resolution) {
  if (const auto* error = std::get_if<std::string>(&resolution)) return {*error, false};
  const auto& resolved = std::get<ResolvedRequest>(resolution);
  auto entries = resolved.visibleSymbols.find(parser::nameKey(word));
  if (entries.empty()) return {"Could not find identifier: " + word, false};
  const VisibleEntry& shown = shownEntry(entries);
  // An entity's own name is described with its interface, as where it is instantiated.
  if (const auto* unit = std::get_if<UnitName>(&shown.symbol->symbolKind); unit && unit->entity)
    return {unitDeclarationText(fromEntity(*unit->entity, *resolved.parse, shown.symbol->symbolPosition.line))};
  return {entryHoverText(shown)};
}

}  // namespace corvane::services
