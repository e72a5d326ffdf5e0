#include "services/queries/hover_query.h"

#include <algorithm>

#include "services/cursor/location_texts.h"
#include "services/denotation/scopes/attribute_names.h"
#include "services/denotation/overloads/call_overloads.h"
#include "services/denotation/denotation.h"
#include "services/denotation/site/instantiation_at_cursor.h"
#include "services/queries/request_cursor_text.h"
#include "parser/lexical/name_key.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/location_note.h"
#include "services/rendering/unit_heads.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using syntax::printer::Doc;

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

bool overloadable(const SymbolKind& kind) {
  return std::holds_alternative<Function>(kind) || std::holds_alternative<Procedure>(kind) ||
         std::holds_alternative<EnumConstant>(kind) || std::holds_alternative<AliasS>(kind);
}

VisibleEntry entryOf(const Denoted& denoted) { return VisibleEntry{denoted.location, denoted.symbol, denoted.package}; }

// Of a declaration named through a non-object alias, the alias's own hover on a line after it.
std::string aliasLine(const Denotation& denoted) {
  const Denoted* alias = denoted.throughAlias();
  return alias && alias->symbol ? "\n" + entryHoverText(entryOf(*alias)) : std::string();
}

// The fitting declaration of an overloaded name, the first of `denoted`'s, then on a line of its own
// how many other overloads the name has, counted by signature among the candidates and the
// declarations visible under the name (a subprogram declared in a package and again in its body
// counts once). Every signature in full made a long name's hover hundreds of lines.
std::string overloadsHoverText(const Denotation& denoted, const VisibleEntry& shown) {
  std::vector<std::string> signatures{signatureKey(*shown.symbol)};
  const Denoted* alias = denoted.throughAlias();
  auto count = [&](const Symbol* symbol) {
    // The alias that names the shown declaration is no other overload.
    if (!symbol || !overloadable(symbol->symbolKind) || (alias && symbol == alias->symbol)) return;
    std::string signature = signatureKey(*symbol);
    if (std::find(signatures.begin(), signatures.end(), signature) == signatures.end())
      signatures.push_back(std::move(signature));
  };
  for (const Denoted& each : denoted.declarations) count(each.symbol);
  if (const auto* resolved = resolvedOf(denoted.resolution))
    for (const VisibleEntry& entry : resolved->visibleSymbols.find(parser::nameKey(denoted.word))) count(entry.symbol);
  std::string text = entryHoverText(shown) + aliasLine(denoted);
  const std::size_t others = signatures.size() - 1;
  if (others > 0) text += "\n(" + std::to_string(others) + (others == 1 ? " other overload)" : " other overloads)");
  return text;
}

// Whether the name at the cursor is its unit's own name, which its declaration describes.
bool namesItsUnit(const Denotation& denoted) {
  const Denoted* best = denoted.best();
  return best && best->symbol && std::holds_alternative<UnitName>(best->symbol->symbolKind) &&
         resolvedOf(denoted.resolution) != nullptr;
}

// The hover of a name, from what it denotes.
std::optional<HoverAnswer> denotationHover(const Denotation& denoted) {
  const Denoted* best = denoted.best();
  switch (denoted.kind) {
    case DenotationKind::None:
      return std::nullopt;
    case DenotationKind::Keyword:
      return HoverAnswer{keywordHoverText(denoted.word)};
    case DenotationKind::Attribute:
      if (auto text = predefinedAttributeText(denoted.word)) return HoverAnswer{std::move(*text)};
      if (best) return HoverAnswer{entryHoverText(entryOf(*best))};
      return HoverAnswer{"Could not find identifier: " + denoted.word, false};
    case DenotationKind::Name:
      break;
  }
  if (denoted.description) return HoverAnswer{*denoted.description};
  if (denoted.complete && !best) return std::nullopt;
  if (const auto* error = std::get_if<std::string>(&denoted.resolution)) return HoverAnswer{*error, false};
  if (!best) {
    if (denoted.library) return HoverAnswer{std::string(labels::library) + denoted.word};
    return HoverAnswer{"Could not find identifier: " + denoted.word, false};
  }
  if (denoted.overloads != OverloadUse::None && best->symbol) {
    const Denoted& first = denoted.declarations.front().symbol ? denoted.declarations.front() : *best;
    return HoverAnswer{overloadsHoverText(denoted, entryOf(first))};
  }
  if (!best->symbol) return std::nullopt;
  // An entity's own name is described with its interface, as where it is instantiated.
  const auto& resolved = *resolvedOf(denoted.resolution);
  if (const auto* unit = std::get_if<UnitName>(&best->symbol->symbolKind); unit && unit->entity)
    return HoverAnswer{unitDeclarationText(fromEntity(*unit->entity, *resolved.parse, best->symbol->symbolPosition.line))};
  const std::int64_t cursorLine = denoted.site ? denoted.site->request->line : -1;
  if (auto head = unitHeadNamed(resolved.parse->designFile, *best->symbol, cursorLine))
    return HoverAnswer{std::move(*head)};
  return HoverAnswer{entryHoverText(entryOf(*best)) + aliasLine(denoted)};
}

// Of a component instance that no declaration the configuration reads answers, the libraries it
// may come from that the configuration lacks (a vendor's primitives): the library its selected name
// is written with, else those the unit's library clauses name. `work` and `std` are always there.
std::optional<std::string> unconfiguredComponentText(const QueryContext& ide, const Denotation& denoted) {
  const auto* resolved = resolvedOf(denoted.resolution);
  if (denoted.best() || !resolved || !denoted.site || denoted.word.empty()) return std::nullopt;
  auto configured = [&](const std::string& key) {
    return key == "work" || key == "std" || std::any_of(ide.libraryPatterns.begin(), ide.libraryPatterns.end(),
                                                        [&](const LibraryPatterns& library) {
                                                          return parser::nameKey(library.library) == key;
                                                        });
  };
  std::vector<std::string> lacking;
  const std::vector<std::string>& qualifiers = denoted.site->parts.qualifiers;
  if (!qualifiers.empty()) {
    if (!configured(parser::nameKey(qualifiers.back()))) lacking.push_back(qualifiers.back());
  } else {
    for (const std::string& library : resolved->visibleSymbols.libraries)
      if (!configured(library)) lacking.push_back(library);
  }
  if (lacking.empty()) return std::nullopt;
  std::string text = "Component " + denoted.word + (lacking.size() == 1 ? ": library " : ": libraries ");
  for (std::size_t i = 0; i < lacking.size(); ++i) text += (i > 0 ? ", " : "") + lacking[i];
  return text + (lacking.size() == 1 ? " is" : " are") + " not in the configuration";
}

}  // namespace

std::optional<HoverAnswer> editorHoverAt(const QueryContext& ide, const Database& index, const RequestLocation& request) {
  // The words of a comment or a string are no names: the text around the cursor tells, read from
  // where the tree shows that none is open.
  ParseResultPtr parse = ide.parses->parsedFileForRequest(request.file, request.contents);
  std::optional<CursorSite> site = cursorSiteAt(request, parse.get());
  if (site && cursorTextOf(*site) != CursorText::Code) return std::nullopt;
  Denotation denoted = site ? denotationAt(ide, index, std::move(*site), std::move(parse), nullptr)
                            : denotationAt(ide, index, request, std::move(parse), nullptr);
  if (denoted.describesUnit && denoted.description) return HoverAnswer{*denoted.description};
  // A construct that describes itself (a use clause, a label, a unit's header).
  if (denoted.site && !namesItsUnit(denoted))
    if (auto text = hoverTextAt(denoted.site->context.inner.get())) {
      if (*text == labels::instantiationComponent)
        if (auto lacking = unconfiguredComponentText(ide, denoted)) return HoverAnswer{std::move(*lacking)};
      return HoverAnswer{std::move(*text)};
    }
  return denotationHover(denoted);
}

std::string keywordHoverText(const std::string& word) { return "Keyword: " + word; }

}  // namespace corvane::services
