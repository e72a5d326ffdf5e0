/*
 * Walks from an object to the record elements that a typed path reaches: the object's subtype
 * gives a type key, the key is looked up in a name table, and a path step picks an element and
 * repeats the lookup with that element's type. Completion, selected names and record constraints
 * share this walk through lookupRecordElements, which bounds its depth and its work. Aggregate
 * choices take another route and scan the visible record types for an element name. Results hold
 * pointers and views into the declarations, so they must not outlive them.
 */
#include "services/denotation/types/record_members.h"

#include <span>

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/package_names.h"
#include "services/denotation/tree/text_lines.h"
#include "services/denotation/types/type_marks.h"
#include "text/utf8.h"
#include "syntax/printer/expression_printer.h"
#include "syntax/printer/layout.h"

namespace corvane::services {

namespace {

// Gives one entry per name: `a, b : bit` becomes two entries that share one subtype pointer. A
// definition that is not a record gives an empty list, so a path simply ends there.
std::vector<RecordElement> recordElements(const VisibleEntry& type, const syntax::TypeDefinition& definition) {
  std::vector<RecordElement> elements;
  if (const auto* record = std::get_if<syntax::Record>(&definition)) {
    for (const auto& declaration : record->recordType.elements) {
      for (std::string_view name : declaration.elementNames)
        elements.push_back({name, &declaration.elementSubtype, type.symbol, type.package});
    }
  }
  return elements;
}

// Where an object's type is looked up, and under which key: a plain type mark where the object is
// declared; a selected one in the package its prefix names, as a selected name at the cursor is.
std::optional<std::pair<VisibleEntry, std::string>> typeLocation(const Database& index, const ResolvedRequest* resolved,
                                                                 const VisibleEntry& object,
                                                                 const syntax::Type& subtype) {
  if (auto key = plainTypeKey(subtype)) return std::make_pair(object, std::move(*key));
  auto names = typeMarkNames(subtype.typeMark);
  // With a single name there is no package prefix to look in, and without a request there is
  // nothing to resolve a prefix against.
  if (!names || names->size() < 2 || !resolved) return std::nullopt;
  std::string key = parser::nameKey(names->back());
  // Reverses the prefix into nearest-first order: `work.pkg.rec_t` gives the key of `rec_t` and
  // the qualifiers {pkg, work}.
  const std::vector<std::string> qualifiers(names->rbegin() + 1, names->rend());
  auto types = resolved->selectedDeclarations(index, qualifiers, key);
  if (types.empty()) return std::nullopt;
  return std::make_pair(std::move(types.front()), std::move(key));
}

std::string memberTypeText(const syntax::Type& subtype) {
  return syntax::printer::render(syntax::printer::printName(subtype.typeMark), 80, 0.4f);
}

// Element visits one lookup may make. A record that contains itself (invalid
// VHDL, but it parses) would otherwise be followed along a long typed path, and
// duplicate element names would double the work at every step.
constexpr int kElementVisits = 100000;
constexpr std::size_t kPathSteps = 256;
// Access types followed to the type they designate, at most, in one step of a path.
constexpr std::size_t kAccessHops = 8;

// Kept per thread, so counting needs no lock. It is not reset between lookups: the work of one
// lookup is the difference of two readings.
thread_local uint64_t elementVisits = 0;

// Handles one path step per level. Nothing means that the key names no declaration in the chosen
// table; an empty list means that one was found but the path led to no element. `visits` is passed
// by reference, so nested levels draw on one budget for the whole walk.
std::optional<std::vector<RecordElement>> lookupWithin(const Database& index, const NameLookup& table,
                                                       std::span<const std::string> path, const VisibleEntry& location,
                                                       const std::string& typeKey, int& visits) {
  // Declared outside the condition below because `chosen` may point into it until the function
  // returns, nested calls included.
  std::optional<PackageNames> packageNames;
  const NameLookup* chosen = &table;
  if (std::holds_alternative<PackageLoc>(location.location)) chosen = &packageNames.emplace(index, location.package);
  auto found = chosen->find(typeKey);
  // An access type's objects select the elements of the type it designates.
  for (std::size_t hop = 0; hop < kAccessHops && !found.empty(); ++hop) {
    // The first declaration found decides whether to hop. An access type that designates itself
    // would loop forever without the hop limit; an access type still left after the last hop has
    // no elements to give.
    const auto* type = std::get_if<TypeS>(&found.front().symbol->symbolKind);
    const auto* access = type ? std::get_if<syntax::Access>(type->definition) : nullptr;
    if (!access) break;
    found = chosen->find(parser::nameKey(access->designatedType));
  }
  if (found.empty()) return std::nullopt;

  std::vector<RecordElement> result;
  std::string component = path.empty() ? std::string() : parser::nameKey(path.front());
  auto rest = path.empty() ? path : path.subspan(1);
  for (const VisibleEntry& type : found) {
    const auto* typeSymbol = std::get_if<TypeS>(&type.symbol->symbolKind);
    if (!typeSymbol) continue;
    for (const RecordElement& element : recordElements(type, *typeSymbol->definition)) {
      // When the budget runs out, the elements gathered so far are returned. The count stays
      // negative, so the outer levels stop at their next element too.
      if (--visits < 0) return result;
      ++elementVisits;
      if (path.empty()) {
        result.push_back(element);
        continue;
      }
      if (parser::nameKey(element.name) != component) continue;
      // Unlike an object's own type, an element's type written with a package prefix is not
      // followed, and the element is passed over.
      auto elementType = plainTypeKey(*element.subtype);
      if (!elementType) continue;
      // The record's own entry becomes the location, so the element's type is read where the
      // record was found. For the path {hdr}, this level matches `hdr` and the next one, with an
      // empty path, collects the elements of its type.
      if (auto nested = lookupWithin(index, *chosen, rest, type, *elementType, visits)) {
        result.insert(result.end(), nested->begin(), nested->end());
      }
    }
  }
  return result;
}

}  // namespace

uint64_t recordElementVisitsOnThisThread() { return elementVisits; }

std::optional<std::vector<RecordElement>> lookupRecordElements(const Database& index, const NameLookup& table,
                                                               const std::vector<std::string>& path,
                                                               const VisibleEntry& location,
                                                               const std::string& typeKey) {
  // Each path step is one level of the walk: a longer path than any record
  // nesting a design would use is not followed, so the walk's depth stays bounded.
  if (path.size() > kPathSteps) return std::vector<RecordElement>();
  // Each call starts with a full budget, so a caller that tries several objects may spend it once
  // per object.
  int visits = kElementVisits;
  return lookupWithin(index, table, path, location, typeKey, visits);
}

std::optional<RecordElement> recordElementAt(const Database& index, const NameLookup& table,
                                             const std::vector<std::string>& path,
                                             const std::vector<const VisibleEntry*>& found,
                                             const ResolvedRequest* resolved) {
  // The `end() - 1` and back() below need at least one step.
  if (path.empty()) return std::nullopt;
  // For `rx.hdr.len` the path is {hdr, len}: the walk follows {hdr}, and `len` is then searched
  // among the elements it returns.
  const std::vector<std::string> within(path.begin(), path.end() - 1);
  const std::string asked = parser::nameKey(path.back());
  // The order of `found` is the priority. An object without a subtype, or whose type does not lead
  // to the element, is skipped in favour of the next one.
  for (const VisibleEntry* object : found) {
    const syntax::Type* subtype = objectSubtype(object->symbol->symbolKind);
    if (!subtype) continue;
    auto type = typeLocation(index, resolved, *object, *subtype);
    if (!type) continue;
    auto elements = lookupRecordElements(index, table, within, type->first, type->second);
    if (!elements) continue;
    for (const RecordElement& element : *elements) {
      if (parser::nameKey(element.name) == asked) return element;
    }
  }
  return std::nullopt;
}

std::optional<RecordElement> constrainedElementAt(const Database& index, const ResolvedRequest& resolved,
                                                  const syntax::Type& subtype,
                                                  const std::vector<std::string_view>& within,
                                                  std::string_view element) {
  // This entry has no symbol and serves only as a location: a plain mark is looked up in the
  // request's visible names. The walk reads its location and package, and must not dereference its
  // symbol.
  const VisibleEntry here{ThisUnit{}, nullptr, {}};
  auto type = typeLocation(index, &resolved, here, subtype);
  if (!type) return std::nullopt;
  const std::vector<std::string> path(within.begin(), within.end());
  auto elements = lookupRecordElements(index, resolved.visibleSymbols, path, type->first, type->second);
  if (!elements) return std::nullopt;
  const std::string asked = parser::nameKey(element);
  for (const RecordElement& candidate : *elements)
    if (parser::nameKey(candidate.name) == asked) return candidate;
  return std::nullopt;
}

std::optional<RecordElement> selectedElementAt(const Database& index, const ResolvedRequest& resolved,
                                               const std::vector<std::string>& qualifiers, const std::string& word) {
  const VisibleSymbols& visible = resolved.visibleSymbols;
  // `qualifiers` must not be empty. Its last name is the outermost one, the object itself.
  auto entries = visible.find(parser::nameKey(qualifiers.back()));
  std::vector<const VisibleEntry*> objects;
  objects.reserve(entries.size());
  // Two passes put the unit's own declarations first and keep the order within both groups. The
  // pointers refer to `entries`, which must stay unchanged until the lookup is done.
  for (const VisibleEntry& entry : entries)
    if (std::holds_alternative<ThisUnit>(entry.location)) objects.push_back(&entry);
  for (const VisibleEntry& entry : entries)
    if (!std::holds_alternative<ThisUnit>(entry.location)) objects.push_back(&entry);
  // For `rx.hdr.len` the qualifiers are {hdr, rx}: leaving out `rx` and reversing the rest gives
  // {hdr}, and adding the word gives {hdr, len}.
  std::vector<std::string> path(qualifiers.rbegin() + 1, qualifiers.rend());
  path.push_back(word);
  return recordElementAt(index, visible, path, objects, &resolved);
}

const parser::ParseResult* recordSourceParse(const Database& index, const parser::ParseResult& editorParse,
                                             const RecordElement& element) {
  return declarationSourceParse(index, editorParse, element.package, element.record->symbolPosition.file);
}

std::vector<Completion> recordMemberCompletions(const Database& index, const NameLookup& table, const TypedPrefix& typed,
                                                const std::vector<std::string>& path,
                                                const std::vector<VisibleEntry>& found) {
  std::vector<Completion> entries;
  for (const VisibleEntry& object : found) {
    const syntax::Type* subtype = objectSubtype(object.symbol->symbolKind);
    if (!subtype) continue;
    // No resolved request is passed in here, so an object whose type has a package prefix offers
    // no members.
    auto typeKey = plainTypeKey(*subtype);
    if (!typeKey) continue;
    auto elements = lookupRecordElements(index, table, path, object, *typeKey);
    if (elements) appendElementCompletions(typed, *elements, entries);
  }
  return entries;
}

void appendElementCompletions(const TypedPrefix& typed, const std::vector<RecordElement>& elements,
                              std::vector<Completion>& out) {
  for (const RecordElement& element : elements) {
    if (!typed.matches(element.name)) continue;
    // The name is copied out of its view, so the entry does not depend on the record's text
    // staying alive.
    out.push_back(Completion{std::string(element.name), std::string(element.name), "M",
                             memberTypeText(*element.subtype), std::nullopt, CompletionKind::MemberKind});
  }
}

namespace {

// The elements of the record types among `entries`, until `visit` returns true.
template <class Visit>
bool forEachElement(const std::vector<VisibleEntry>& entries, Visit&& visit) {
  // The result tells the caller whether a visit ended the scan, so that an enclosing scan can end
  // as well.
  for (const VisibleEntry& entry : entries) {
    const auto* type = std::get_if<TypeS>(&entry.symbol->symbolKind);
    const auto* record = type ? std::get_if<syntax::Record>(type->definition) : nullptr;
    if (!record) continue;
    for (const syntax::ElementDeclaration& declaration : record->recordType.elements)
      for (std::string_view name : declaration.elementNames)
        if (visit(RecordElement{name, &declaration.elementSubtype, entry.symbol, entry.package})) return true;
  }
  return false;
}

// Each type that the regions around the cursor declare, innermost first, then the unit's own, until
// `visit` returns true.
template <class Visit>
void forEachOwnType(const VisibleSymbols& visible, Visit&& visit) {
  auto types = [&](const auto& names) {
    for (const auto& [key, symbols] : names)
      for (const Symbol& symbol : symbols)
        if (std::holds_alternative<TypeS>(symbol.symbolKind) && visit(symbol)) return true;
    return false;
  };
  for (auto region = visible.regions.rbegin(); region != visible.regions.rend(); ++region) {
    if (types(region->own)) return;
    if (region->declared && types(*region->declared)) return;
  }
  visible.forEachLocal([&](std::string_view, const Symbol& symbol) {
    return std::holds_alternative<TypeS>(symbol.symbolKind) && visit(symbol);
  });
}

// Whether "=>" follows the word that touches the byte offset `at`, blanks between.
bool choiceAt(std::string_view line, std::size_t at) {
  // `at` may stand anywhere in the word: from the `e` of `len  => 4` this passes `en`, then the
  // blanks, and stops at `=>`. Bytes from 0x80 up count as part of the word, so a multi-byte
  // letter does not cut it short.
  while (at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_' ||
                              static_cast<unsigned char>(line[at]) >= 0x80))
    ++at;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  return line.substr(at, 2) == "=>";
}

}  // namespace

std::optional<RecordElement> aggregateChoiceElementAt(const Database& index, const ResolvedRequest& resolved,
                                                      std::string_view line, std::size_t at, const std::string& word) {
  const std::string key = parser::nameKey(word);
  // The text test comes first because it is far cheaper than scanning the visible types.
  if (key.empty() || !choiceAt(line, at)) return std::nullopt;
  std::optional<RecordElement> found;
  auto tryEntries = [&](const std::vector<VisibleEntry>& entries) {
    return forEachElement(entries, [&](const RecordElement& element) {
      if (parser::nameKey(element.name) != key) return false;
      const auto* source = recordSourceParse(index, *resolved.parse, element);
      // An element whose source is not at hand, or whose name has no place in it, does not end the
      // scan; a later element of the same name may still be taken.
      if (source && namePlaceOfView(*source, element.name).line > 0) found = element;
      return found.has_value();
    });
  };
  forEachOwnType(resolved.visibleSymbols,
                 [&](const Symbol& symbol) { return tryEntries({VisibleEntry{ThisUnit{}, &symbol, {}}}); });
  if (found) return found;
  for (const PackageScope& scope : resolved.visibleSymbols.packages) {
    bool done = false;
    scope.forEach({}, [&](std::string_view, std::span<const Symbol> symbols) {
      // The callback cannot stop the iteration, so it does nothing once an element is found.
      // Without this check a later group of names could set `done` back to false or replace
      // `found`.
      if (done) return;
      std::vector<VisibleEntry> entries;
      scope.appendEntries(symbols, entries);
      done = tryEntries(entries);
    });
    if (done) return found;
  }
  return std::nullopt;
}

}  // namespace corvane::services
