#include "app/check_config/config_summary.h"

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
  return summary;
}

bool checkConfigCommand(std::ostream& out, const std::optional<ProjectConfiguration>& configuration) {
  return checkConfigReport(out, summariseConfig(configuration));
}

}  // namespace corvane::app
