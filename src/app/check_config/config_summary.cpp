#include "app/check_config/config_summary.h"

#include "services/config/tag_kinds.h"
#include "services/project/source_discovery.h"

namespace corvane::app {

namespace {

std::vector<std::string> objectKeys(const services::ConfigValue* value) {
  std::vector<std::string> keys;
  if (value == nullptr || value->kind() != services::ValueKind::Object) return keys;
  for (const auto& member : value->members()) keys.push_back(member.first);
  return keys;
}

std::vector<LibraryFiles> libraryFiles(const std::vector<services::LibMapping>& libraries,
                                       const std::string& configDirectory) {
  std::vector<services::LibraryPaths> request;
  for (const services::LibMapping& library : libraries) request.push_back({library.name, library.paths});
  std::vector<LibraryFiles> found;
  for (services::LibraryPaths& files :
       services::findVhdlFiles(configDirectory, services::homeDirectory(), request))
    found.push_back({std::move(files.library), std::move(files.paths)});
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
  std::vector<std::string> unknown = unknownKeys(known, objectKeys(value));
  if (!unknown.empty()) found.push_back({std::move(where), std::move(unknown)});
}

// The mappings below the root and the lint section whose keys the decoder reads: each library,
// each lint item given as a mapping, and the tag switches.
std::vector<NestedUnknownKeys> unknownNestedKeys(const services::ConfigValue& document) {
  std::vector<NestedUnknownKeys> found;
  if (const services::ConfigValue* lint = document.find("Lint"); lint && lint->kind() == services::ValueKind::Object)
    for (const auto& [key, item] : lint->members()) {
      bool lintItem = key != services::kThresholdKey && unknownKeys(kKnownLintKeys, {key}).empty();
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
  summary.configDir = configuration->directory;
  if (const auto& libraries = configuration->loaded.config.Libraries)
    summary.libraryFiles = libraryFiles(*libraries, configuration->directory);
  summary.unknownRootKeys = unknownKeys(kKnownRootKeys, objectKeys(&document));
  summary.unknownLintKeys = unknownKeys(kKnownLintKeys, objectKeys(document.find("Lint")));
  summary.unknownNestedKeys = unknownNestedKeys(document);
  return summary;
}

bool checkConfigCommand(std::ostream& out, const std::optional<ProjectConfiguration>& configuration) {
  return checkConfigReport(out, summariseConfig(configuration));
}

}  // namespace corvane::app
