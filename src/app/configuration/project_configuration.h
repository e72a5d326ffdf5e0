#pragma once

#include <optional>
#include <string>
#include <variant>

#include "services/config/config.h"

namespace corvane::app {

// A configuration file that failed to load: where it is and what is wrong with it.
struct ConfigurationFailure {
  std::string path;
  std::string text;
};

// A loaded configuration file with the directory that holds it.
struct ProjectConfiguration {
  services::LoadedConfig loaded;  // the decoded record and the document it was decoded from
  std::string directory;          // "." for a bare file name
  std::string fileName;           // the file's own name, without its directory
  std::string path;               // as it was named with `config`, or found
};

// The configuration of the run: the file named with `config` (used unchanged), else the nearest
// "corvane-config.yaml" from the working directory upwards; absent when there is none. A file that
// fails to load gives its failure; one that cannot be read throws services::IoError.
std::variant<ConfigurationFailure, std::optional<ProjectConfiguration>> loadProjectConfiguration(
    const std::optional<std::string>& configFile);

// Makes the configuration's directory the working directory of the process; throws
// services::IoError when that fails.
void enterConfigurationDirectory(const ProjectConfiguration& configuration);

}  // namespace corvane::app
