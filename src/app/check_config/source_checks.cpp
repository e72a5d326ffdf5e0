#include "app/check_config/source_checks.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "parser/lexical/name_key.h"
#include "services/project/file_rank.h"
#include "services/project/library_patterns.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/project/source_key.h"
#include "services/scope/scope_collectors.h"

namespace corvane::app {
namespace {

using services::LibraryParse;

struct Named {
  std::string file;
  syntax::SourcePos place;
  std::string written;  // the name as the file writes it
};

// A primary unit's kind, as the report names it, and its name; no name for a secondary unit.
std::pair<const char*, std::string_view> primaryUnit(const syntax::DesignUnit& unit) {
  if (const auto* entity = std::get_if<syntax::EntityTop>(&unit)) return {"entity", entity->entity.entityName.value};
  if (const auto* package = std::get_if<syntax::PackageTop>(&unit)) return {"package", package->package.packageName.value};
  if (const auto* instance = std::get_if<syntax::PackageInstantiationTop>(&unit))
    return {"package", instance->packageInstantiation.instanceName};
  if (const auto* configuration = std::get_if<syntax::ConfigurationTop>(&unit))
    return {"configuration", configuration->configuration.configurationName};
  if (const auto* context = std::get_if<syntax::ContextTop>(&unit)) return {"context", context->context.contextName.value};
  return {nullptr, {}};
}

struct DeclaringFile {
  services::FileRankPtr rank;
  std::string file;
  std::string written;  // the unit's name as the file writes it
};

// What one pass over the parsed files gathers.
struct Gathered {
  std::map<std::string, Named> libraryClauses;                         // by library key
  std::map<std::pair<std::string, std::string>, Named> usedPackages;   // (library key, package key)
  std::map<std::pair<std::string, std::string>, Named> instantiated;   // (library key, entity key)
  std::set<std::pair<std::string, std::string>> declared;              // (library key, unit key)
  // (library key, kind, unit key) -> the files that declare it
  std::map<std::tuple<std::string, std::string, std::string>, std::vector<DeclaringFile>> declaringFiles;
};

void noteContextItems(const syntax::List<syntax::Spanned<syntax::ContextItem>>& items, const std::string& file,
                      const std::string& ownLibrary, Gathered& gathered) {
  for (const syntax::Spanned<syntax::ContextItem>& item : items) {
    if (const auto* library = std::get_if<syntax::LibTop>(&item.value)) {
      for (const syntax::Spanned<std::string_view>& name : library->library.libraryNames)
        gathered.libraryClauses.emplace(parser::nameKey(name.value),
                                        Named{file, name.start, std::string(name.value)});
    } else if (const auto* use = std::get_if<syntax::UseTop>(&item.value)) {
      for (const syntax::Spanned<syntax::Use>& clause : use->useClauses) {
        std::string library = parser::nameKey(clause.value.useLibrary.value);
        std::string package = parser::nameKey(clause.value.usePackage.value);
        if (package.empty() || package == "all") continue;
        if (library == "work") library = ownLibrary;
        gathered.usedPackages.emplace(std::pair(std::move(library), std::move(package)),
                                      Named{file, clause.value.usePackage.start, std::string(clause.value.usePackage.value)});
      }
    }
  }
}

// The entities that the file's architectures instantiate, at the entity's name.
void noteInstantiations(const syntax::DesignFile& design, const std::string& file, const std::string& ownLibrary,
                        Gathered& gathered) {
  for (const auto& located : services::collectEntityInstantiations(design)) {
    const syntax::EntityInstantiation& instance = located.value->statement;
    std::string library = instance.entityInstLibrary.value ? parser::nameKey(*instance.entityInstLibrary.value) : "work";
    if (library == "work") library = ownLibrary;
    const auto& entity = instance.entityInstEntity;
    gathered.instantiated.emplace(std::pair(std::move(library), parser::nameKey(entity.value)),
                                  Named{file, entity.start, std::string(entity.value)});
  }
}

// Those of `used` that no file declares, where the library is configured (`std` and `ieee` may
// be left out, and still answer nothing).
std::vector<MissingPackage> undeclared(const std::map<std::pair<std::string, std::string>, Named>& used,
                                       const Gathered& gathered, const std::set<std::string>& configured) {
  std::vector<MissingPackage> missing;
  for (const auto& [key, named] : used) {
    const auto& [library, unit] = key;
    // A library that is not configured has its own warning, but for the standard ones.
    if (!configured.contains(library) && library != "std" && library != "ieee") continue;
    if (!gathered.declared.contains(key))
      missing.push_back({library, named.written, named.file, {named.place.line, named.place.col}});
  }
  return missing;
}

}  // namespace

SourceFindings checkSources(const std::vector<LibraryFiles>& libraries,
                            const std::vector<services::LibMapping>& mappings, const std::string& configDirectory) {
  std::set<std::string> configured;
  std::vector<services::LibraryPaths> request;
  for (const LibraryFiles& library : libraries) {
    configured.insert(parser::nameKey(library.name));
    std::vector<std::string> files = library.files;
    std::sort(files.begin(), files.end());
    request.push_back({library.name, std::move(files)});
  }
  // Ranked as the servers rank them, with keys from the project's root.
  services::SourceKeys rootKeys(configDirectory);
  std::vector<services::LibraryPaths> patterns;
  for (const services::LibMapping& mapping : mappings) patterns.push_back({mapping.name, mapping.paths});
  services::FileRanking ranking(services::buildLibraryPatterns(services::homeDirectory(), patterns, &rootKeys));

  // Keys relative to the working directory, so that each place names a file as the report does.
  std::vector<LibraryParse> parsed = services::parseFileQuiet(services::SourceKeys("."), request);
  Gathered gathered;
  std::set<std::pair<std::string, std::string>> seenFiles;  // a file listed twice in a library counts once
  for (const LibraryParse& library : parsed) {
    const std::string libraryKey = parser::nameKey(library.library);
    std::map<std::string, const services::ParseResultPtr*> byFile;
    for (const auto& [file, result] : library.files) byFile.emplace(file, &result);
    for (const auto& [file, result] : byFile) {
      if (*result == nullptr || !seenFiles.emplace(libraryKey, file).second) continue;
      services::FileRankPtr rank = ranking.rankOfParsed(library.library, rootKeys.keyOf(file), **result);
      noteInstantiations((*result)->designFile, file, libraryKey, gathered);
      for (const syntax::Spanned<syntax::Top>& top : (*result)->designFile) {
        noteContextItems(top.value.contextClause.value, file, libraryKey, gathered);
        if (const auto* context = std::get_if<syntax::ContextTop>(&top.value.designUnit.value))
          noteContextItems(context->context.contextItems, file, libraryKey, gathered);
        auto [kind, name] = primaryUnit(top.value.designUnit.value);
        if (kind == nullptr) continue;
        std::string unitKey = parser::nameKey(name);
        gathered.declared.emplace(libraryKey, unitKey);
        std::vector<DeclaringFile>& files = gathered.declaringFiles[{libraryKey, kind, unitKey}];
        if (files.empty() || files.back().file != file) files.push_back({rank, file, std::string(name)});  // once
      }
    }
  }

  SourceFindings findings;
  findings.standardDeclared = gathered.declared.contains({"std", "standard"});
  for (const auto& [name, named] : gathered.libraryClauses)
    if (!configured.contains(name) && name != "work" && name != "std" && name != "ieee")
      findings.unconfiguredLibraries.push_back({name, named.file, {named.place.line, named.place.col}});
  findings.missingPackages = undeclared(gathered.usedPackages, gathered, configured);
  findings.missingEntities = undeclared(gathered.instantiated, gathered, configured);
  for (auto& [key, files] : gathered.declaringFiles) {
    if (files.size() < 2) continue;
    std::stable_sort(files.begin(), files.end(), [](const DeclaringFile& a, const DeclaringFile& b) {
      return a.rank && b.rank && *a.rank < *b.rank;
    });
    DoubledUnit doubled{std::get<0>(key), std::get<1>(key), files.front().written, {}};
    for (const DeclaringFile& file : files) doubled.files.push_back(file.file);
    findings.doubledUnits.push_back(std::move(doubled));
  }
  // In the order of the libraries, as their entries stand in the file.
  std::vector<std::string> order;
  for (const LibraryFiles& library : libraries) order.push_back(parser::nameKey(library.name));
  std::stable_sort(findings.doubledUnits.begin(), findings.doubledUnits.end(),
                   [&](const DoubledUnit& a, const DoubledUnit& b) {
                     return std::find(order.begin(), order.end(), a.library) <
                            std::find(order.begin(), order.end(), b.library);
                   });
  return findings;
}

}  // namespace corvane::app
