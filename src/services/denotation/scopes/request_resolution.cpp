#include "services/denotation/scopes/request_resolution.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/editor/interface_symbols.h"
#include "services/index/source_spans.h"
#include "services/denotation/scopes/context_uses.h"
#include "services/denotation/scopes/declarative_regions.h"
#include "services/cursor/entity_items.h"
#include "services/index/kept_declarations.h"
#include "services/denotation/tree/located_at_line.h"
#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/package_names.h"
#include "services/cache/request_parses.h"
#include "services/denotation/scopes/standard_package.h"
#include "services/denotation/scopes/statement_labels.h"
#include "services/denotation/tree/text_lines.h"
#include "services/symbols/declaration_symbols.h"
#include "services/symbols/item_symbols.h"
#include "syntax/declarative_items.h"
#include "text/line_index.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

// The key of the requested file's library, looked up once and only when needed.
class FileLibrary {
 public:
  FileLibrary(const QueryContext& ide, const std::string& file) : ide_(ide), file_(file) {}
  const std::string* key() {
    if (!looked_) {
      looked_ = true;
      key_ = fileLibraryKey(ide_, file_);
    }
    return key_ ? &*key_ : nullptr;
  }

 private:
  const QueryContext& ide_;
  const std::string& file_;
  bool looked_ = false;
  std::optional<std::string> key_;
};

// An architecture's entity: its declaration, the file that holds it and its context clause.
struct EntityOfArchitecture {
  const parser::ParseResult* parse;  // the file's
  const syntax::Entity* entity;
  ContextClauseItems contextClause;
};

// The architecture's entity: the one the editor's text declares, whose lines are those the editor
// shows, else the index's entry in the file's library; none when neither has it.
std::optional<EntityOfArchitecture> entityOfArchitecture(const Database& index, const std::string* libraryKey,
                                                         const parser::ParseResult& parse,
                                                         const syntax::Architecture& architecture) {
  const std::string key = parser::nameKey(architecture.archEntityName.value);
  for (const auto& item : parse.designFile) {
    const auto* top = std::get_if<syntax::EntityTop>(&item.value.designUnit.value);
    if (top && parser::nameKey(top->entity.entityName.value) == key)
      return EntityOfArchitecture{&parse, &top->entity, item.value.contextClause.value};
  }
  if (!libraryKey) return std::nullopt;
  auto rows = index.entityTable.rowsWithKey(UnitKey{*libraryKey, key});
  if (rows.empty()) return std::nullopt;
  // The entity's symbols name the file the index holds it from.
  const EntityEntry& entry = rows.front()->rowValue;
  return EntityOfArchitecture{entry.parsed.get(), entry.importer.value, entry.contextClause};
}

// The packages that an architecture sees through its entity's use clauses: each
// named package once, in the order of (library, package) keys, shown by its library's key; of a
// package that several files declare, the copy of `file`, the clause's own, where it declares one.
void addInheritedScopes(const ContextSources& sources, const ContextClauseItems& contextClause, std::string_view file,
                        std::vector<PackageScope>& scopes) {
  const Database& index = sources.index;
  // With the item a selected use clause names and whether it names the package alone: the first
  // clause of each.
  std::map<std::tuple<UnitKey, std::string, bool>, const syntax::Use*> packages;
  for (const auto* use : contextUses(sources, contextClause))
    packages.emplace(std::tuple(usedPackageKey(use->value, sources.ownLibraryKey), usedItemKey(use->value),
                                namesPackageAlone(use->value)),
                     &use->value);
  for (const auto& [named, use] : packages) {
    const UnitKey& key = std::get<0>(named);
    scopes.push_back(usedPackageScope(index, PackageLoc{key.library, key.unit}, *use, sources.ownLibraryKey, file));
  }
}

// The libraries that a context clause's library clauses name.
void addLibraries(const ContextClauseItems& contextClause, std::set<std::string>& libraries) {
  for (const auto& item : contextClause)
    if (const auto* clause = std::get_if<syntax::LibTop>(&item.value))
      for (const auto& name : clause->library.libraryNames) libraries.insert(parser::nameKey(name.value));
}

void addSymbols(SymbolList pairs, PackageSymbols& table) {
  for (auto& [key, symbol] : pairs) table[key].push_back(std::move(symbol));
}

// An entity's ports, then its generics.
SymbolList entityInterface(std::string_view file, std::string_view text, const syntax::Entity& entity) {
  SymbolList symbols = portSymbols(file, text, entity.entityPorts.value);
  SymbolList generics = genericSymbols(file, text, entity.entityGenerics.value);
  symbols.insert(symbols.end(), std::make_move_iterator(generics.begin()), std::make_move_iterator(generics.end()));
  return symbols;
}


// The declarative part of an entity.
std::shared_ptr<const KeptDeclarations> entityPart(const parser::ParseResult& parse, const syntax::Entity& entity) {
  return keptDeclarations(parse, entityItems(parse, entity)->items);
}

// The name of the design unit `unit`, which begins at `start`, as its own declarations see it,
// under its key; none for a unit without a name.
std::optional<std::pair<std::string, Symbol>> unitNameSymbol(const parser::ParseResult& parse,
                                                             const syntax::SourcePos& start,
                                                             const syntax::DesignUnit& unit) {
  std::string_view name;
  UnitName kind{{}, nullptr};
  if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) {
    name = entity->entity.entityName.value;
    kind = UnitName{labels::entity, &entity->entity};
  } else if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) {
    name = architecture->architecture.archName.value;
    kind.title = labels::architectureName;
  } else if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) {
    name = package->package.packageName.value;
    kind.title = labels::packageName;
  } else if (const auto* body = std::get_if<syntax::PackageBodyTop>(&unit)) {
    name = body->packageBody.packageBodyName.value;
    kind.title = labels::packageBodyName;
  } else if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit)) {
    name = instance->packageInstantiation.instanceName;
    kind.title = labels::packageName;  } else if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit)) {
    name = configuration->configuration.configurationName;
    kind.title = labels::configurationName;
  }
  std::string key = parser::nameKey(name);
  if (key.empty()) return std::nullopt;
  NamePlacer names(*parse.text);
  return std::pair{std::move(key), declaredSymbol(DeclarationSite{parse.fileName, &names, start}, name, kind)};
}

// Calls `take` with the items of the declarative part of an entity, a package, a package body or
// an architecture; not for other units.
template <class Take>
void withUnitPart(const parser::ParseResult& parse, const syntax::DesignUnit& unit, Take&& take) {
  if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) take(entityItems(parse, entity->entity)->items);
  if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) take(architecture->architecture.archDecls.value);
  if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) take(package->package.packageDecls);
  if (const auto* packageBody = std::get_if<syntax::PackageBodyTop>(&unit))
    take(packageBody->packageBody.packageBodyDecls);
}

// Subprograms and enumeration literals may be overloaded: a namesake of them further out stays
// visible beside them; any other declaration hides every namesake further out.
bool overloadable(const Symbol& symbol) {
  const SymbolKind& kind = symbol.symbolKind;
  if (const auto* alias = std::get_if<AliasS>(&kind)) return alias->alias->aliasSignature != nullptr;
  return std::holds_alternative<Function>(kind) || std::holds_alternative<Procedure>(kind) ||
         std::holds_alternative<EnumConstant>(kind);
}

// The declarations of a name, tier by tier from the innermost: a tier's declarations hide the
// next tiers' unless they all may be overloaded, in which case only the overloadable ones of the
// next tiers join them.
class TieredEntries {
 public:
  std::vector<VisibleEntry> entries;

  bool closed() const { return closed_; }

  void add(VisibleEntry entry) {
    if (closed_ || (overloadsOnly_ && !overloadable(*entry.symbol))) return;
    entries.push_back(std::move(entry));
    tierHides_ = tierHides_ || !overloadable(*entries.back().symbol);
  }
  void endTier() {
    if (tierHides_) closed_ = true;
    if (!entries.empty()) overloadsOnly_ = true;
  }

 private:
  bool closed_ = false;
  bool overloadsOnly_ = false;
  bool tierHides_ = false;
};

// Around a protected body's region, its type's declaration: a method's body and its calls there
// name the method the declaration declares.
void addProtectedDeclarations(const Database& index, ResolvedRequest& resolved) {
  std::vector<RegionNames>& regions = resolved.visibleSymbols.regions;
  for (std::size_t i = 0; i < regions.size(); ++i) {
    if (regions[i].protectedBodyOf.empty()) continue;
    for (const VisibleEntry& entry : resolved.visibleSymbols.find(regions[i].protectedBodyOf)) {
      const auto* type = std::get_if<ProtectedTypeS>(&entry.symbol->symbolKind);
      if (!type) continue;
      const std::string_view file = entry.symbol->symbolPosition.file;
      const parser::ParseResult* source = declarationSourceParse(index, *resolved.parse, entry.package, file);
      if (!source || !source->text) break;
      RegionNames declaration;
      // The declaration's names are kept with its parse, as any region's declarative part is: a
      // protected body may hold thousands of words, each seeing them.
      if (source->fileName == file) {
        std::shared_ptr<const KeptDeclarations> kept = keptDeclarations(*source, type->declaration->protectedDecls);
        declaration.declared = std::shared_ptr<const SymbolTable>(kept, &kept->symbols);
      } else {
        for (auto& [key, symbol] : regionSymbols(file, *source->text, type->declaration->protectedDecls))
          declaration.own[key].push_back(std::move(symbol));
      }
      regions.insert(regions.begin() + static_cast<std::ptrdiff_t>(i), std::move(declaration));
      ++i;
      break;
    }
  }
}

// The declarations visible under `key`, looked up in every table.
std::vector<VisibleEntry> findAnew(const VisibleSymbols& visible, const std::string& key) {
  TieredEntries found;
  auto addOwn = [&](const auto& table) {
    if (auto it = table.find(key); it != table.end())
      for (const Symbol& symbol : it->second) found.add(VisibleEntry{ThisUnit{}, &symbol, {}});
  };
  for (auto region = visible.regions.rbegin(); region != visible.regions.rend() && !found.closed(); ++region) {
    addOwn(region->own);
    if (region->declared) addOwn(*region->declared);
    if (region->labels) addOwn(*region->labels);
    found.endTier();
  }
  // The unit's declarative part, its labels and the rest of its own declarations are one tier.
  if (!found.closed()) {
    if (visible.part)
      for (const Symbol& symbol : visible.part->find(key)) found.add(VisibleEntry{ThisUnit{}, &symbol, {}});
    if (visible.labels) addOwn(*visible.labels);
    addOwn(visible.local);
    found.endTier();
  }
  // The use clauses' packages together, then std.standard, which every unit uses first and which
  // is thus hidden by any of them.
  for (std::size_t tier = 0; tier < 2 && !found.closed(); ++tier) {
    for (const PackageScope& scope : visible.packages) {
      if ((visible.standard && &scope == &visible.packages.back()) != (tier == 1)) continue;
      std::vector<VisibleEntry> entries;
      if (const std::span<const Symbol> symbols = scope.find(key); !symbols.empty()) scope.appendEntries(symbols, entries);
      for (VisibleEntry& entry : entries) found.add(std::move(entry));
    }
    found.endTier();
  }
  return std::move(found.entries);
}

}  // namespace

std::vector<VisibleEntry> VisibleSymbols::find(const std::string& key) const {
  UnitSightsKept* kept = UnitSightsKept::onThisThread();
  auto* found = kept ? kept->foundOn(*this) : nullptr;
  if (!found) return findAnew(*this, key);
  auto at = found->find(key);
  if (at == found->end()) at = found->emplace(key, findAnew(*this, key)).first;
  return at->second;
}

void VisibleSymbols::forEachLocal(const std::function<bool(std::string_view, const Symbol&)>& visit) const {
  static const SymbolTable kNone;
  const SymbolTable& first = part ? part->table() : kNone;
  auto a = first.begin();
  auto b = local.begin();
  auto each = [&](std::string_view key, const auto& symbols) {
    for (const Symbol& symbol : symbols)
      if (visit(key, symbol)) return true;
    return false;
  };
  // Merged in key order, under one key the part's first.
  while (a != first.end() || b != local.end()) {
    const bool fromPart = b == local.end() || (a != first.end() && a->first <= b->first);
    if (fromPart ? each(a->first, a->second) : each(b->first, b->second)) return;
    if (fromPart)
      ++a;
    else
      ++b;
  }
}

std::map<std::string, std::vector<VisibleEntry>> VisibleSymbols::all(std::string_view keyPrefix) const {
  // One pass over the tiers in the order `find` reads them, each table read once from the prefix
  // on, rather than a `find` for every name: with nothing typed, that is every name of every table.
  struct Name {
    TieredEntries entries;
    std::size_t tier = 0;  // the last tier that added to it, from 1
  };
  std::map<std::string, Name, std::less<>> names;
  std::vector<Name*> touched;  // by the tier being read
  std::size_t tier = 0;
  auto endTier = [&] {
    for (Name* name : touched) name->entries.endTier();
    touched.clear();
    ++tier;
  };
  auto add = [&](std::string_view key, VisibleEntry entry) {
    auto it = names.lower_bound(key);
    if (it == names.end() || it->first != key) it = names.emplace_hint(it, key, Name{});
    Name& name = it->second;
    if (name.entries.closed()) return;
    if (name.tier != tier + 1) {
      name.tier = tier + 1;
      touched.push_back(&name);
    }
    name.entries.add(std::move(entry));
  };
  auto addOwn = [&](const auto& table) {
    for (auto it = table.lower_bound(std::string(keyPrefix));
         it != table.end() && it->first.compare(0, keyPrefix.size(), keyPrefix) == 0; ++it)
      for (const Symbol& symbol : it->second) add(it->first, VisibleEntry{ThisUnit{}, &symbol, {}});
  };
  for (auto region = regions.rbegin(); region != regions.rend(); ++region) {
    addOwn(region->own);
    if (region->declared) addOwn(*region->declared);
    if (region->labels) addOwn(*region->labels);
    endTier();
  }
  if (part) addOwn(part->table());
  if (labels) addOwn(*labels);
  addOwn(local);
  endTier();
  std::vector<VisibleEntry> entries;
  for (std::size_t packageTier = 0; packageTier < 2; ++packageTier) {
    for (const PackageScope& scope : packages) {
      if ((standard && &scope == &packages.back()) != (packageTier == 1)) continue;
      scope.forEach(keyPrefix, [&](std::string_view key, std::span<const Symbol> symbols) {
        entries.clear();
        scope.appendEntries(symbols, entries);
        for (VisibleEntry& entry : entries) add(key, std::move(entry));
      });
    }
    endTier();
  }
  std::map<std::string, std::vector<VisibleEntry>> table;
  for (auto& [key, name] : names) table.emplace_hint(table.end(), key, std::move(name.entries.entries));
  return table;
}

std::vector<VisibleEntry> ResolvedRequest::selectedDeclarations(const Database& index,
                                                                const std::vector<std::string>& qualifiers,
                                                                const std::string& key) const {
  std::vector<VisibleEntry> entries;
  if (qualifiers.empty()) return entries;
  const std::string package = parser::nameKey(qualifiers.front());
  std::optional<std::string> library;
  if (qualifiers.size() > 1) {
    library = parser::nameKey(qualifiers[1]);
    if (*library == "work" && libraryKey) library = libraryKey;
  }
  std::optional<PackageScope> scope;
  // A package that an instantiation in a declarative part or a generic clause declares hides the
  // library's units of its name.
  if (!library) {
    for (const VisibleEntry& entry : visibleSymbols.find(package))
      if ((scope = instancePackageScope(index, entry, libraryKey))) break;
  }
  for (const PackageScope& used : visibleSymbols.packages) {
    if (scope) break;
    if (used.package.unit == package && (!library || used.package.library == *library)) {
      // A selected name reaches every declaration of the package, whatever item a use clause names.
      scope = used;
      scope->openWhole();
    }
  }
  if (!scope) {
    const std::optional<std::string>& in = library ? library : libraryKey;
    if (!in) return entries;
    UnitKey unit{*in, package};
    if (index.packageTable.rowsWithKey(unit).empty() && index.packageInstanceTable.rowsWithKey(unit).empty())
      return entries;
    scope = packageScope(index, PackageLoc{*in, qualifiers.front()}, std::move(unit));
  }
  // The entries copy where their declarations live: the scope need not outlive them.
  if (const std::span<const Symbol> symbols = scope->find(key); !symbols.empty()) scope->appendEntries(symbols, entries);
  return entries;
}

std::optional<std::string> fileLibraryKey(const QueryContext& ide, const std::string& file) {
  if (ide.knownLibrary) return ide.knownLibrary(file);
  std::string path = ide.pathMapping ? ide.pathMapping(file) : file;
  if (auto library = libraryOfFile(path, ide.libraryPatterns)) return parser::nameKey(*library);
  return std::nullopt;
}

UnitPartSymbols::UnitPartSymbols(const parser::ParseResult& parse) : parse_(parse) {
  if (!parse.succeeded()) return;
  // A unit has one part at most: room for all, so that no claim is made that the list could not hold.
  claimed_.reserve(parse.designFile.size());
  try {
    for (const auto& item : parse.designFile)
      withUnitPart(parse, item.value.designUnit.value, [&](const auto& items) {
        if (std::size(items) == 0) return;
        // Made before the claim, and moved in without a throw: a claim is never left behind.
        Claimed part{&items, [&parse, &items] { keptPartUses(parse, items); },
                     [&parse, &items] { return madeDeclarations(parse, items); }};
        if (parse.claimDerived(&items)) claimed_.push_back(std::move(part));
      });
  } catch (...) {
    // A claim that throws (no room for its slot) is none; those before it are given up.
    for (const Claimed& part : claimed_) parse.unclaim(part.key);
    throw;
  }
}

UnitPartSymbols::~UnitPartSymbols() {
  for (std::size_t i = next_; i < claimed_.size(); ++i) parse_.unclaim(claimed_[i].key);
}

void UnitPartSymbols::makeUses() {
  for (std::size_t i = next_; i < claimed_.size(); ++i) claimed_[i].uses();
}

void UnitPartSymbols::make() {
  makeUses();
  while (next_ < claimed_.size()) {
    // Counted before it is made: once made, or given up should it throw, the claim is no longer ours.
    const Claimed& part = claimed_[next_++];
    parse_.makeClaimed(part.key, part.table);
  }
  if (!parse_.succeeded()) return;
  for (const auto& item : parse_.designFile)
    if (const auto* architecture = std::get_if<syntax::ArchTop>(&item.value.designUnit.value))
      keptLabels(parse_, architecture->architecture.archStatements);
}

namespace {

// `use d.all;` of a package that an instantiation of the unit's part, of a region around the cursor
// or of a generic clause declares: its generic package's declarations, opened once every name of
// the unit is known, ahead of std.standard.
void openInstanceUses(const Database& index, const std::vector<const syntax::Use*>& uses, ResolvedRequest& resolved) {
  VisibleSymbols& visible = resolved.visibleSymbols;
  for (const syntax::Use* clause : uses) {
    if (clause->useItem.value || parser::nameKey(clause->usePackage.value) != "all") continue;
    for (const VisibleEntry& entry : visible.find(parser::nameKey(clause->useLibrary.value))) {
      auto scope = instancePackageScope(index, entry, resolved.libraryKey);
      if (!scope) continue;
      visible.packages.insert(visible.packages.end() - (visible.standard ? 1 : 0), std::move(*scope));
      break;
    }
  }
}

}  // namespace

namespace {

// Opens the package a use clause names, `work` naming the resolution's library.
void openPackage(const Database& index, ResolvedRequest& resolved, const syntax::Use& clause) {
  const std::string* own =
      parser::nameKey(clause.useLibrary.value) == "work" && resolved.libraryKey ? &*resolved.libraryKey : nullptr;
  resolved.visibleSymbols.packages.push_back(usedPackageScope(
      index, PackageLoc{std::string(clause.useLibrary.value), std::string(clause.usePackage.value)}, clause, own,
      resolved.parse->fileName));
}

// What surrounds a request's cursor inside its unit: the regions that enclose it, the use clauses
// they write and the subprograms they are, and the units whose lines hold its line.
struct Surroundings {
  std::vector<RegionNames> regions;
  std::vector<const syntax::Use*> uses;
  std::vector<FilePosition> subprograms;
  std::vector<const syntax::Spanned<syntax::Top>*> unitsOnLine;
};

// The cursor's offset in the parse's own text, which the regions' spans point into.
std::optional<std::size_t> cursorOffsetIn(const parser::ParseResult& parse, const RequestLocation& request,
                                          const CursorDescent& descent) {
  return descent.offset ? descent.offset : parseOffsetOf(parse, request);
}

// Every unit whose lines hold the cursor's: one that begins on the line where another ends names
// itself there too.
std::vector<const syntax::Spanned<syntax::Top>*> unitsOnLine(const parser::ParseResult& parse,
                                                             const RequestLocation& request) {
  std::vector<const syntax::Spanned<syntax::Top>*> units;
  for (const auto& item : parse.designFile)
    if (holdsLine(item, request.line)) units.push_back(&item);
  return units;
}

// `units`: the units on the cursor's line.
Surroundings surroundingsOf(const parser::ParseResult& parse, const syntax::DesignUnit& unit,
                            const RequestLocation& request, const CursorDescent& descent,
                            std::vector<const syntax::Spanned<syntax::Top>*> units) {
  Surroundings around;
  if (const std::optional<std::size_t> cursor = cursorOffsetIn(parse, request, descent))
    around.regions = enclosingRegions(parse, *cursor, unit, descent.chain, &around.uses, &around.subprograms);
  around.unitsOnLine = std::move(units);
  return around;
}

// What tells two cursors' surroundings apart, found without making them: the regions' origins,
// then the units on the line, `units`.
std::vector<const void*> surroundingsKey(const parser::ParseResult& parse, const syntax::DesignUnit& unit,
                                         const RequestLocation& request, const CursorDescent& descent,
                                         const std::vector<const syntax::Spanned<syntax::Top>*>& units) {
  std::vector<const void*> key;
  if (const std::optional<std::size_t> cursor = cursorOffsetIn(parse, request, descent))
    key = enclosingRegionOrigins(parse, *cursor, unit, descent.chain);
  key.push_back(nullptr);
  key.insert(key.end(), units.begin(), units.end());
  return key;
}

// The names visible at the request's cursor, `sight` those of its unit.
ResolvedRequest resolveInSight(const Database& index, UnitSight sight, Surroundings around) {
  ResolvedRequest resolved = std::move(sight.resolved);
  VisibleSymbols& visible = resolved.visibleSymbols;
  visible.regions = std::move(around.regions);
  resolved.enclosingSubprograms = std::move(around.subprograms);
  for (const syntax::Use* clause : around.uses) openPackage(index, resolved, *clause);
  sight.regionUses.insert(sight.regionUses.end(), around.uses.begin(), around.uses.end());
  addProtectedDeclarations(index, resolved);
  // The implicit `use std.standard.all`: before the clauses the unit writes, hence hidden by them.
  if (sight.standard) {
    visible.packages.push_back(std::move(*sight.standard));
    visible.standard = true;
  }
  // The unit's own declarations beyond its declarative part: its own name and an architecture's
  // labels, an entity's interface, an architecture's entity's, a generic package's generics.
  for (const syntax::Spanned<syntax::Top>* item : around.unitsOnLine) {
    if (&item->value.designUnit.value == resolved.unit && sight.unitName) {
      visible.local[sight.unitName->first].push_back(std::move(sight.unitName->second));
      sight.unitName.reset();
    } else if (auto name = unitNameSymbol(*resolved.parse, item->value.designUnit.start, item->value.designUnit.value)) {
      visible.local[name->first].push_back(std::move(name->second));
    }
  }
  visible.labels = std::move(sight.labels);
  addSymbols(std::move(sight.interface), visible.local);
  openInstanceUses(index, sight.regionUses, resolved);
  return resolved;
}

// What the words of the parse's unit `unit` see whatever regions hold them.
UnitSight unitSight(const QueryContext& ide, const Database& index, const std::string& file, ParseResultPtr parse,
                    const UnitAtLine& unit) {
  UnitSight sight;
  ResolvedRequest& resolved = sight.resolved;
  resolved.parse = std::move(parse);
  resolved.unit = unit.unit;
  FileLibrary library(ide, file);
  if (library.key()) resolved.libraryKey = *library.key();
  VisibleSymbols& visible = resolved.visibleSymbols;
  // The file's library is looked up only where a name needs it.
  const ContextSources sources{index, &resolved.parse->designFile,
                               refersToContexts(unit.contextClause) ? library.key() : nullptr};
  for (const auto* use : contextUses(sources, unit.contextClause)) openPackage(index, resolved, use->value);
  visible.libraries = {"work", "std"};
  addLibraries(unit.contextClause, visible.libraries);
  const ContextSources ownSources{index, &resolved.parse->designFile, library.key()};
  std::optional<EntityOfArchitecture> archEntity;
  // The use clauses whose names may be local package instances, opened once the unit's names are known.
  std::vector<const syntax::Use*>& regionUses = sight.regionUses;
  if (const auto* architecture = std::get_if<syntax::ArchTop>(unit.unit)) {
    archEntity = entityOfArchitecture(index, library.key(), *resolved.parse, architecture->architecture);
    if (archEntity) {
      addInheritedScopes(ownSources, archEntity->contextClause, archEntity->parse->fileName, visible.packages);
      addLibraries(archEntity->contextClause, visible.libraries);
      // The entity's declarative part: its names are the architecture's own, after the
      // architecture's part's, and its use clauses open their packages.
      const std::shared_ptr<const KeptDeclarations> declared = entityPart(*archEntity->parse, *archEntity->entity);
      for (const auto& [key, symbols] : declared->symbols) {
        std::vector<Symbol>& local = visible.local[std::string(key)];
        local.insert(local.end(), symbols.begin(), symbols.end());
      }
      for (const syntax::Use* clause : declared->uses) openPackage(index, resolved, *clause);
    }
  } else if (const auto* body = std::get_if<syntax::PackageBodyTop>(unit.unit); body && library.key()) {
    // A package body sees its package's declarations and generics, and what the package's context
    // clause opens.
    const std::string key = parser::nameKey(body->packageBody.packageBodyName.value);
    const UnitKey own{*library.key(), key};
    resolved.ownPackage = own;
    visible.packages.push_back(
        packageScope(index, PackageLoc{*library.key(), std::string(body->packageBody.packageBodyName.value)}, own,
                     PackageView::Own, resolved.parse->fileName));
    if (auto package = packageDeclaration(index, library.key(), *resolved.parse, key)) {
      addInheritedScopes(ownSources, package->contextClause, package->file, visible.packages);
      addLibraries(package->contextClause, visible.libraries);
      addSymbols(genericSymbols(package->file, package->text, package->package->packageGenerics), visible.local);
      // The use clauses of the package's declarative part reach to the end of its body.
      syntax::forEachUseClause(package->package->packageDecls, [&](const syntax::Spanned<syntax::Use>& clause) {
        openPackage(index, resolved, clause.value);
        regionUses.push_back(&clause.value);
      });
    }
  }
  if (const auto* package = std::get_if<syntax::PackageTop>(unit.unit); package && library.key())
    resolved.ownPackage = UnitKey{*library.key(), parser::nameKey(package->package.packageName.value)};
  // The use clauses of the unit's declarative part and of the regions around the cursor open their
  // packages beside the context clause's (a package opened twice is offered once, as elsewhere).
  withUnitPart(*resolved.parse, *unit.unit,
               [&](const auto& items) { visible.part = PartDeclarations::of(*resolved.parse, items); });
  if (visible.part) {
    for (const syntax::Use* clause : visible.part->uses()) openPackage(index, resolved, *clause);
    regionUses.insert(regionUses.end(), visible.part->uses().begin(), visible.part->uses().end());
  }
  if (auto standard = standardPackageScope(index)) {
    const std::string* own = namesStandardPackage(*unit.unit) ? library.key() : nullptr;
    if (!own || *own != "std") sight.standard = std::move(*standard);
  }
  for (const auto& item : resolved.parse->designFile)
    if (&item.value.designUnit.value == unit.unit)
      sight.unitName = unitNameSymbol(*resolved.parse, item.value.designUnit.start, item.value.designUnit.value);
  if (const auto* architecture = std::get_if<syntax::ArchTop>(unit.unit))
    sight.labels = keptLabels(*resolved.parse, architecture->architecture.archStatements);
  const std::string_view text = *resolved.parse->text;
  if (const auto* entity = std::get_if<syntax::EntityTop>(unit.unit))
    sight.interface = entityInterface(resolved.parse->fileName, text, entity->entity);
  else if (const auto* package = std::get_if<syntax::PackageTop>(unit.unit))
    sight.interface = genericSymbols(resolved.parse->fileName, text, package->package.packageGenerics);
  else if (archEntity)
    sight.interface = entityInterface(archEntity->parse->fileName, *archEntity->parse->text, *archEntity->entity);
  return sight;
}

// The units' sights kept on this thread, if any.
thread_local UnitSightsKept* keptUnitSights = nullptr;

}  // namespace

UnitSightsKept::UnitSightsKept() : outer_(keptUnitSights) { keptUnitSights = this; }

UnitSightsKept::~UnitSightsKept() { keptUnitSights = outer_; }

UnitSightsKept* UnitSightsKept::onThisThread() { return keptUnitSights; }

const UnitSight* UnitSightsKept::find(const Database& index, const ParseResultPtr& parse,
                                      const syntax::DesignUnit* unit, const void* clause,
                                      const std::string& file) const {
  for (const Kept& each : sights_)
    if (each.index == &index && each.sight.resolved.parse == parse && each.sight.resolved.unit == unit &&
        each.clause == clause && each.file == file)
      return &each.sight;
  return nullptr;
}

const UnitSight& UnitSightsKept::keep(const Database& index, const void* clause, const std::string& file,
                                      UnitSight sight) {
  lastFound_ = nullptr;
  if (sights_.size() == kSights) sights_.pop_back();
  sights_.push_front(Kept{&index, clause, file, std::move(sight), {}});
  return sights_.front().sight;
}

UnitSightsKept::Kept* UnitSightsKept::keptOf(const UnitSight& sight) {
  for (Kept& each : sights_)
    if (&each.sight == &sight) return &each;
  return nullptr;
}

std::shared_ptr<const ResolvedRequest> UnitSightsKept::resolution(const UnitSight& sight,
                                                                  const std::vector<const void*>& surroundings) {
  Kept* kept = keptOf(sight);
  if (!kept) return nullptr;
  for (const Resolved& each : kept->resolutions)
    if (each.surroundings == surroundings) return each.resolved;
  return nullptr;
}

void UnitSightsKept::keepResolution(const UnitSight& sight, std::vector<const void*> surroundings,
                                    std::shared_ptr<const ResolvedRequest> resolved) {
  Kept* kept = keptOf(sight);
  if (!kept) return;
  lastFound_ = nullptr;
  if (kept->resolutions.size() == kResolutions) kept->resolutions.pop_back();
  kept->resolutions.push_front(Resolved{std::move(surroundings), std::move(resolved), {}});
}

const NameLookup& UnitSightsKept::packageNames(const Database& index, const UnitKey& package) {
  std::unique_ptr<const NameLookup>& names = packageNames_[{&index, package}];
  if (!names) names = std::make_unique<const PackageNames>(index, package);
  return *names;
}

std::unordered_map<std::string, std::vector<VisibleEntry>>* UnitSightsKept::foundOn(const VisibleSymbols& visible) {
  if (lastFound_ && &lastFound_->resolved->visibleSymbols == &visible) return &lastFound_->found;
  for (Kept& each : sights_)
    for (Resolved& resolved : each.resolutions)
      if (&resolved.resolved->visibleSymbols == &visible) {
        lastFound_ = &resolved;
        return &resolved.found;
      }
  return nullptr;
}

Resolution resolveParsedRequest(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                const ParseResultPtr& parse, const CursorDescent& descent) {
  if (!parse || !parse->succeeded()) return std::string(kCouldNotParseFile);
  // On the line where one unit ends and the next begins, the item that holds the cursor tells
  // which of them it stands in.
  auto unit = descent.item ? std::optional(unitOfItem(*descent.item)) : designUnitAtLine(request.line, parse->designFile);
  if (!unit) unit = contextDeclarationAtLine(request.line, parse->designFile);
  if (!unit) return std::string(kCouldNotFindScope);
  std::vector<const syntax::Spanned<syntax::Top>*> units = unitsOnLine(*parse, request);
  UnitSightsKept* kept = UnitSightsKept::onThisThread();
  if (!kept)
    return std::make_shared<const ResolvedRequest>(
        resolveInSight(index, unitSight(ide, index, request.file, parse, *unit),
                       surroundingsOf(*parse, *unit->unit, request, descent, std::move(units))));
  const void* clause = unit->contextClause.begin();
  const UnitSight* sight = kept->find(index, parse, unit->unit, clause, request.file);
  if (!sight) sight = &kept->keep(index, clause, request.file, unitSight(ide, index, request.file, parse, *unit));
  std::vector<const void*> key = surroundingsKey(*parse, *unit->unit, request, descent, units);
  if (auto resolved = kept->resolution(*sight, key)) return resolved;
  auto resolved = std::make_shared<const ResolvedRequest>(
      resolveInSight(index, *sight, surroundingsOf(*parse, *unit->unit, request, descent, std::move(units))));
  kept->keepResolution(*sight, std::move(key), resolved);
  return resolved;
}

}  // namespace corvane::services
