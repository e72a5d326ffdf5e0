#include "services/queries/request_resolution.h"

#include <optional>
#include <set>

#include "parser/lexical/name_key.h"
#include "services/editor/interface_symbols.h"
#include "services/index/source_spans.h"
#include "services/queries/context_uses.h"
#include "services/queries/located_at_line.h"
#include "services/queries/package_names.h"
#include "services/queries/request_parses.h"
#include "services/queries/standard_package.h"
#include "services/symbols/item_symbols.h"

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

// One source of the unit's own declarations: within it the last pair of a name wins.
class LocalSource {
 public:
  void add(SymbolList pairs) {
    for (auto& [key, symbol] : pairs) table_.insert_or_assign(std::move(key), std::move(symbol));
  }
  // The source's table itself, for a part that is the only source.
  std::map<std::string, Symbol> taken() { return std::move(table_); }

  // Into the unit's table, where earlier sources, and the declarative part, win.
  void mergeInto(std::map<std::string, Symbol>& local, const std::map<std::string, Symbol>* part = nullptr) {
    for (auto& [key, symbol] : table_)
      if (!part || !part->count(key)) local.emplace(key, std::move(symbol));
    table_.clear();
  }

 private:
  std::map<std::string, Symbol> table_;
};

// An architecture's entity: its declaration, the file that holds it and its context clause.
struct EntityOfArchitecture {
  std::string_view file;
  const syntax::Entity* entity;
  ContextClauseItems contextClause;
};

// The architecture's entity: the one the editor's text declares, whose lines are those the editor
// shows, else the index's entry in the file's library; none when neither has it.
std::optional<EntityOfArchitecture> entityOfArchitecture(const Database& index, const std::string* libraryKey,
                                                         const parser::ParseResult& parse,
                                                         const syntax::Architecture& architecture) {
  const std::string key = parser::nameKey(architecture.archEntityName.infoValue);
  for (const auto& item : parse.designFile) {
    const auto* top = std::get_if<syntax::EntityTop>(&item.infoValue.designUnit.infoValue);
    if (top && parser::nameKey(top->entity.entityName.infoValue) == key)
      return EntityOfArchitecture{parse.fileName, &top->entity, item.infoValue.contextClause.infoValue};
  }
  if (!libraryKey) return std::nullopt;
  auto rows = index.entityTable.rowsWithKey(UnitKey{*libraryKey, key});
  if (rows.empty()) return std::nullopt;
  // The entity's symbols name the file the index holds it from.
  const EntityEntry& entry = rows.front()->rowValue;
  return EntityOfArchitecture{entry.parsed->fileName, entry.importer.infoValue, entry.contextClause};
}

// The packages that an architecture sees through its entity's use clauses: each
// named package once, in the order of (library, package) keys, shown by its library's key.
void addInheritedScopes(const ContextSources& sources, const ContextClauseItems& contextClause,
                        std::vector<PackageScope>& scopes) {
  const Database& index = sources.index;
  std::set<UnitKey> packages;
  for (const auto* use : contextUses(sources, contextClause))
    packages.insert(usedPackageKey(use->infoValue, sources.ownLibraryKey));
  for (const UnitKey& key : packages) scopes.push_back(packageScope(index, PackageLoc{key.library, key.unit}, key));
}

void addEntityInterface(std::string_view file, const syntax::Entity& entity, std::map<std::string, Symbol>& local) {
  LocalSource source;
  source.add(portSymbols(file, entity.entityPorts.infoValue));
  source.mergeInto(local);
  source.add(genericSymbols(file, entity.entityGenerics.infoValue));
  source.mergeInto(local);
}

// The symbols of a declarative part of the parse, kept with the parse: a part may declare
// hundreds of thousands of names, too many to gather again for each request.
template <class Items>
std::shared_ptr<const std::map<std::string, Symbol>> partSymbols(const parser::ParseResult& parse, const Items& items) {
  using Table = std::map<std::string, Symbol>;
  return std::static_pointer_cast<const Table>(parse.derived(&items, [&] {
    LocalSource source;
    source.add(regionSymbols(parse.fileName, items));
    return std::shared_ptr<const void>(std::make_shared<const Table>(source.taken()));
  }));
}

// `archEntity`: an architecture's entity, if any.
void addLocalSymbols(const parser::ParseResult& parse, int64_t cursorLine, const syntax::DesignUnit& unit,
                     const std::optional<EntityOfArchitecture>& archEntity, VisibleSymbols& visible) {
  const std::string_view file = parse.fileName;
  auto& local = visible.local;
  LocalSource source;
  if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) {
    addEntityInterface(file, entity->entity, local);
  } else if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit)) {
    const syntax::Architecture& body = architecture->architecture;
    visible.part = partSymbols(parse, body.archDecls.infoValue);
    if (archEntity) {
      source.add(portSymbols(archEntity->file, archEntity->entity->entityPorts.infoValue));
      source.mergeInto(local, visible.part.get());
      source.add(genericSymbols(archEntity->file, archEntity->entity->entityGenerics.infoValue));
      source.mergeInto(local, visible.part.get());
    }
    auto processes = collectProcesses(body.archStatements.infoValue);
    if (const auto* process = locatedAtLine(cursorLine, processes)) {
      source.add(regionSymbols(file, process->infoValue->statement.processDecls));
      source.mergeInto(local, visible.part.get());
    }
  } else if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) {
    visible.part = partSymbols(parse, package->package.packageDecls);
  } else if (const auto* packageBody = std::get_if<syntax::PackageBodyTop>(&unit)) {
    visible.part = partSymbols(parse, packageBody->packageBody.packageBodyDecls);
  }
}

}  // namespace

std::vector<VisibleEntry> VisibleSymbols::find(const std::string& key) const {
  std::vector<VisibleEntry> entries;
  for (const PackageScope& scope : packages) {
    if (const auto* symbols = scope.find(key)) scope.appendEntries(*symbols, entries);
  }
  if (const Symbol* symbol = findLocal(key)) entries.push_back(VisibleEntry{ThisUnit{}, symbol, {}});
  return entries;
}

const Symbol* VisibleSymbols::findLocal(const std::string& key) const {
  if (part) {
    if (auto it = part->find(key); it != part->end()) return &it->second;
  }
  auto it = local.find(key);
  return it == local.end() ? nullptr : &it->second;
}

void VisibleSymbols::forEachLocal(const std::function<bool(const std::string&, const Symbol&)>& visit) const {
  // The two tables hold no key in common: merged in key order.
  static const std::map<std::string, Symbol> kNone;
  const auto& first = part ? *part : kNone;
  auto a = first.begin();
  auto b = local.begin();
  while (a != first.end() || b != local.end()) {
    const bool fromPart = b == local.end() || (a != first.end() && a->first < b->first);
    const auto& [key, symbol] = fromPart ? *a++ : *b++;
    if (visit(key, symbol)) return;
  }
}

std::map<std::string, std::vector<VisibleEntry>> VisibleSymbols::all(std::string_view keyPrefix) const {
  std::map<std::string, std::vector<VisibleEntry>> table;
  for (const PackageScope& scope : packages) {
    scope.forEach(keyPrefix, [&](const std::string& key, const std::vector<Symbol>& symbols) {
      scope.appendEntries(symbols, table[key]);
    });
  }
  auto addFrom = [&](const std::map<std::string, Symbol>& symbols) {
    for (auto it = symbols.lower_bound(std::string(keyPrefix));
         it != symbols.end() && it->first.compare(0, keyPrefix.size(), keyPrefix) == 0; ++it) {
      table[it->first].push_back(VisibleEntry{ThisUnit{}, &it->second, {}});
    }
  };
  if (part) addFrom(*part);
  addFrom(local);
  return table;
}

std::optional<std::string> fileLibraryKey(const QueryContext& ide, const std::string& file) {
  std::string path = ide.pathMapping ? ide.pathMapping(file) : file;
  if (auto library = libraryOfFile(path, ide.libraryPatterns)) return parser::nameKey(*library);
  return std::nullopt;
}

void keepUnitPartSymbols(const parser::ParseResult& parse) {
  if (!parse.succeeded()) return;
  for (const auto& item : parse.designFile) {
    const syntax::DesignUnit& unit = item.infoValue.designUnit.infoValue;
    if (const auto* architecture = std::get_if<syntax::ArchTop>(&unit))
      partSymbols(parse, architecture->architecture.archDecls.infoValue);
    else if (const auto* package = std::get_if<syntax::PackageTop>(&unit))
      partSymbols(parse, package->package.packageDecls);
    else if (const auto* packageBody = std::get_if<syntax::PackageBodyTop>(&unit))
      partSymbols(parse, packageBody->packageBody.packageBodyDecls);
  }
}

Resolution resolveRequestLocation(const QueryContext& ide, const Database& index, const RequestLocation& request) {
  return resolveParsedRequest(ide, index, request, ide.parses->parsedFileForRequest(request.file, request.contents));
}

Resolution resolveParsedRequest(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                ParseResultPtr parse) {
  ResolvedRequest resolved;
  resolved.parse = std::move(parse);
  if (!resolved.parse || !resolved.parse->succeeded()) return std::string(kCouldNotParseFile);
  auto unit = designUnitAtLine(request.line, resolved.parse->designFile);
  if (!unit) return std::string(kCouldNotFindScope);

  FileLibrary library(ide, request.file);
  VisibleSymbols& visible = resolved.visibleSymbols;
  // The file's library is looked up only where a name needs it.
  const ContextSources sources{index, &resolved.parse->designFile,
                               refersToContexts(unit->contextClause) ? library.key() : nullptr};
  // The implicit `use std.standard.all` comes before the clauses the unit writes.
  if (auto standard = standardPackageScope(index)) {
    const std::string* own = namesStandardPackage(*unit->unit) ? library.key() : nullptr;
    if (!own || *own != "std") visible.packages.push_back(std::move(*standard));
  }
  for (const auto* use : contextUses(sources, unit->contextClause)) {
    const syntax::Use& clause = use->infoValue;
    const std::string* own = parser::nameKey(clause.useLibrary.infoValue) == "work" ? library.key() : nullptr;
    visible.packages.push_back(packageScope(
        index, PackageLoc{std::string(clause.useLibrary.infoValue), std::string(clause.usePackage.infoValue)},
        usedPackageKey(clause, own)));
  }
  std::optional<EntityOfArchitecture> archEntity;
  if (const auto* architecture = std::get_if<syntax::ArchTop>(unit->unit)) {
    archEntity = entityOfArchitecture(index, library.key(), *resolved.parse, architecture->architecture);
    if (archEntity) {
      addInheritedScopes(ContextSources{index, &resolved.parse->designFile, library.key()}, archEntity->contextClause,
                         visible.packages);
    }
  }
  addLocalSymbols(*resolved.parse, request.line, *unit->unit, archEntity, visible);
  return resolved;
}

}  // namespace corvane::services
