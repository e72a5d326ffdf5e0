#include "app/dispatcher.h"

#include <iostream>

#include "app/config_summary.h"
#include "app/lint_command.h"
#include "app/lint_inputs.h"
#include "app/project_configuration.h"
#include "app/server/server_main.h"
#include "app/version.h"

namespace corvane::app {

namespace {

std::string notAvailable(const char* word) { return std::string("The ") + word + " command is not available yet"; }

// Runs one command with the run's configuration, when there is one.
struct CommandRunner {
  const std::optional<ProjectConfiguration>& configuration;

  CommandResult operator()(const CTagsOptions&) const { return notAvailable("ctags"); }
  // Patterns are matched in the project's directory when a configuration file applies.
  CommandResult operator()(const LintOptions& options) const {
    if (configuration) enterConfigurationDirectory(*configuration);
    lintFiles(std::cout, expandLintInputs(options.lintInputs), options.lintCompact);
    return std::nullopt;
  }
  // Serves until "kill" ends the process; start-up failures are thrown.
  CommandResult operator()(const ServerOptions& options) const {
    if (configuration) enterConfigurationDirectory(*configuration);
    server::serverMain(options, configuration ? configuration->loaded.config.Libraries : std::nullopt,
                       configuration.has_value());
  }
  CommandResult operator()(const LSPOptions&) const { return notAvailable("lsp"); }
  CommandResult operator()(const ClientOptions&) const { return notAvailable("client"); }
  CommandResult operator()(const RPCOptions&) const { return notAvailable("rpc"); }
  CommandResult operator()(const CheckConfig&) const {
    checkConfigCommand(std::cout, configuration);
    return std::nullopt;
  }
};

}  // namespace

CommandResult runCommand(const std::optional<Options>& options) {
  if (!options) {
    std::cout << versionText() << '\n';
    return std::nullopt;
  }
  auto configuration = loadProjectConfiguration(options->configFile);
  if (const auto* error = std::get_if<std::string>(&configuration)) return *error;
  return std::visit(CommandRunner{std::get<std::optional<ProjectConfiguration>>(configuration)}, options->command);
}

}  // namespace corvane::app
