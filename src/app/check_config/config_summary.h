#pragma once

#include <optional>
#include <ostream>

#include "app/check_config/check_config_report.h"
#include "app/configuration/project_configuration.h"

namespace corvane::app {

// Gathers what the check of the configuration reports: the configuration file, the source
// files of every configured library (patterns resolved against that directory and HOME), and the
// keys of the file that the program does not read, and the libraries the sources name that the
// configuration lacks (which parses every file). Without a configuration file: NoConfig.
// HOME is read only when the file has a `Libraries` section; unset, it throws services::IoError.
ConfigStatus summariseConfig(const std::optional<ProjectConfiguration>& configuration);

// The `check-config` command: summarises the configuration and prints the report on `out`, its
// errors on `err`; true when it reported an error.
bool checkConfigCommand(std::ostream& out, std::ostream& err, const std::optional<ProjectConfiguration>& configuration);

}  // namespace corvane::app
