#include "app/configuration/project_configuration.h"

#include <unistd.h>

#include <cerrno>

#include "services/config/config_search.h"
#include "services/io/io_error.h"

namespace corvane::app {

std::variant<ConfigurationFailure, std::optional<ProjectConfiguration>> loadProjectConfiguration(
    const std::optional<std::string>& configFile) {
  std::optional<std::string> path = configFile ? configFile : services::findConfigUpwards(services::kConfigFileName);
  if (!path) return std::optional<ProjectConfiguration>{};
  auto loaded = services::loadConfigFile(*path);
  if (auto* error = std::get_if<std::string>(&loaded)) return ConfigurationFailure{*path, std::move(*error)};
  return std::optional<ProjectConfiguration>{ProjectConfiguration{
      std::get<services::LoadedConfig>(std::move(loaded)), services::configDirectory(*path),
      path->substr(path->rfind('/') == std::string::npos ? 0 : path->rfind('/') + 1), *path}};
}

void enterConfigurationDirectory(const ProjectConfiguration& configuration) {
  if (::chdir(configuration.directory.c_str()) != 0)
    throw services::IoError(configuration.directory, "changeWorkingDirectory", errno);
}

}  // namespace corvane::app
