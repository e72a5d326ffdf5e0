#include "app/dispatcher.h"

#include <iostream>

#include "app/config_summary.h"
#include "app/lint_command.h"
#include "app/lint_inputs.h"
#include "app/lsp/lsp_main.h"
#include "app/project_configuration.h"
#include "app/version.h"
#include "services/config/config_search.h"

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
  CommandResult operator()(const ServerOptions&) const { return notAvailable("server"); }
  CommandResult operator()(const ClientOptions&) const { return notAvailable("client"); }
  CommandResult operator()(const RPCOptions&) const { return notAvailable("rpc"); }
  CommandResult operator()(const CheckConfig&) const {
    checkConfigCommand(std::cout, configuration);
    return std::nullopt;
  }
  CommandResult operator()(const LSPOptions&) const { return std::nullopt; }  // never reached: see runCommand
};

// The language server reads the configuration itself when the editor initializes it, so that a broken
// file is reported to the editor; here it only starts in the file's directory.
[[noreturn]] void runLanguageServer(const std::optional<std::string>& configFile, const LSPOptions& options) {
  std::optional<std::string> path = configFile ? configFile : services::findConfigUpwards(services::kConfigFileName);
  if (path) enterConfigurationDirectory(ProjectConfiguration{{}, services::configDirectory(*path)});
  lsp::lspMain(options.fsLog, options.lspLog);
}

}  // namespace

CommandResult runCommand(const std::optional<Options>& options) {
  if (!options) {
    std::cout << versionText() << '\n';
    return std::nullopt;
  }
  if (const auto* lsp = std::get_if<LSPOptions>(&options->command)) runLanguageServer(options->configFile, *lsp);
  auto configuration = loadProjectConfiguration(options->configFile);
  if (const auto* error = std::get_if<std::string>(&configuration)) return *error;
  return std::visit(CommandRunner{std::get<std::optional<ProjectConfiguration>>(configuration)}, options->command);
}

}  // namespace corvane::app
