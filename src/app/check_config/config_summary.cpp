#include "app/check_config/config_summary.h"

#include <algorithm>

#include "app/check_config/unconfigured_libraries.h"
#include "services/config/tag_kinds.h"
#include "services/project/source_discovery.h"

namespace corvane::app {

namespace {

// The files of each library, with the place of its entry (the entries are decoded one library
// each, in order).
std::vector<LibraryFiles> libraryFiles(const std::vector<services::LibMapping>& libraries,
                                       const std::string& configDirectory, const services::ConfigValue* entries) {
  std::vector<services::LibraryPaths> request;
  for (const services::LibMapping& library : libraries) request.push_back({library.name, library.paths});
  std::vector<LibraryFiles> found;
  for (services::LibraryPaths& files :
       services::findVhdlFiles(configDirectory, services::homeDirectory(), request)) {
    services::TextPlace place;
    if (entries != nullptr && found.size() < entries->elements().size()) {
      const services::ConfigValue& entry = *entries->elements()[found.size()];
      place = {entry.line(), entry.column()};
    }
    found.push_back({std::move(files.library), std::move(files.paths), place});
  }
  return found;
}

constexpr std::array<std::string_view, 2> kLibraryKeys = {"name", "paths"};
constexpr std::array<std::string_view, 2> kLintItemKeys = {"enabled", "severity"};

const std::array<std::string_view, 15> kTagsKeys = [] {
  std::array<std::string_view, 15> keys{};
  for (std::size_t i = 0; i < services::kTagKindSwitches.size(); ++i) keys[i] = services::kTagKindSwitches[i].key;
  keys.back() = "InstanceIgnoreRegex";
  return keys;
}();

void noteUnknown(std::vector<NestedUnknownKeys>& found, std::string where, std::span<const std::string_view> known,
                 const services::ConfigValue* value) {
  std::vector<UnknownKey> unknown = unknownKeys(known, value);
  if (!unknown.empty()) found.push_back({std::move(where), std::move(unknown)});
}

// The mappings below the root and the lint section whose keys the decoder reads: each library,
// each lint item given as a mapping, and the tag switches.
std::vector<NestedUnknownKeys> unknownNestedKeys(const services::ConfigValue& document) {
  std::vector<NestedUnknownKeys> found;
  if (const services::ConfigValue* lint = document.find("Lint"); lint && lint->kind() == services::ValueKind::Object)
    for (const auto& [key, item] : lint->members()) {
      bool lintItem = key != services::kThresholdKey &&
                      std::find(kKnownLintKeys.begin(), kKnownLintKeys.end(), key) != kKnownLintKeys.end();
      if (lintItem) noteUnknown(found, "Lint." + key, kLintItemKeys, item.get());
    }
  if (const services::ConfigValue* libraries = document.find("Libraries");
      libraries && libraries->kind() == services::ValueKind::Array)
    for (std::size_t i = 0; i < libraries->elements().size(); ++i)
      noteUnknown(found, "Libraries[" + std::to_string(i) + "]", kLibraryKeys, libraries->elements()[i].get());
  noteUnknown(found, "Tags", kTagsKeys, document.find("Tags"));
  return found;
}

}  // namespace

ConfigStatus summariseConfig(const std::optional<ProjectConfiguration>& configuration) {
  if (!configuration) return NoConfig{};
  const services::ConfigValue& document = *configuration->loaded.value;
  ConfigSummary summary;
  summary.configFile = configuration->path;
  if (const auto& libraries = configuration->loaded.config.Libraries) {
    summary.libraryFiles = libraryFiles(*libraries, configuration->directory, document.find("Libraries"));
    summary.unconfiguredLibraries = unconfiguredLibraries(*summary.libraryFiles);
  }
  summary.unknownRootKeys = unknownKeys(kKnownRootKeys, &document);
  summary.unknownLintKeys = unknownKeys(kKnownLintKeys, document.find("Lint"));
  summary.unknownNestedKeys = unknownNestedKeys(document);
  return summary;
}

bool checkConfigCommand(std::ostream& out, const std::optional<ProjectConfiguration>& configuration) {
  return checkConfigReport(out, summariseConfig(configuration));
}

}  // namespace corvane::app
