#include "app/dispatcher.h"

#include <iostream>

#include "app/check_config/config_summary.h"
#include "app/client/client_command.h"
#include "app/configuration/project_configuration.h"
#include "app/ctags/tags_command.h"
#include "app/failures/reported_failure.h"
#include "app/inputs/absolute_path.h"
#include "app/inputs/lint_inputs.h"
#include "app/lint/lint_command.h"
#include "app/lsp/lsp_main.h"
#include "app/rpc/rpc_command.h"
#include "app/server/server_main.h"
#include "app/terminal/terminal_output.h"
#include "app/version/version.h"
#include "services/config/config_search.h"
#include "services/io/io_error.h"

namespace corvane::app {

namespace {

// Runs one command with the run's configuration, when there is one.
struct CommandRunner {
  const std::optional<ProjectConfiguration>& configuration;

  std::optional<std::string> configurationDirectory() const {
    if (!configuration) return std::nullopt;
    return configuration->directory;
  }

  // Works in the starting directory whatever the configuration; only its tag kinds count.
  CommandResult operator()(const CTagsOptions& options) const {
    return runTagsCommand(options, configuration ? &configuration->loaded.config : nullptr);
  }
  // Patterns are matched in the project's directory when a configuration file applies.
  CommandResult operator()(const LintOptions& options) const {
    std::string baseNote;
    if (configuration) {
      enterConfigurationDirectory(*configuration);
      baseNote = searchBaseNote(workingDirectory(), configuration->fileName);
    }
    if (!lintPatterns(std::cout, options.lintInputs, options.lintCompact, baseNote)) throw ReportedFailure();
    return std::nullopt;
  }
  // Serves until "kill" ends the process; start-up failures are thrown.
  CommandResult operator()(const ServerOptions& options) const {
    if (configuration) enterConfigurationDirectory(*configuration);
    server::serverMain(options, configuration ? &configuration->loaded.config : nullptr);
  }
  // The socket clients stay in the working directory; the socket is found beside the configuration.
  CommandResult operator()(const ClientOptions& options) const {
    if (!clientMain(options.socket, options.command, configurationDirectory(), std::cout)) throw ReportedFailure();
    return std::nullopt;
  }
  CommandResult operator()(const RPCOptions& options) const {
    if (!runRpcCommand(options, configurationDirectory(), std::cout)) throw ReportedFailure();
    return std::nullopt;
  }
  CommandResult operator()(const CheckConfig&) const {
    if (checkConfigCommand(std::cout, std::cerr, configuration)) throw ReportedFailure();
    return std::nullopt;
  }
  CommandResult operator()(const LSPOptions&) const { return std::nullopt; }  // never reached: see runCommand
};

// The language server reads the configuration itself when the editor initializes it, so that a broken
// file is reported to the editor; here it only starts in the file's directory.
[[noreturn]] void runLanguageServer(const std::optional<std::string>& configFile, const LSPOptions& options) {
  std::optional<std::string> path = configFile;
  try {
    if (!path) path = services::findConfigUpwards(services::kConfigFileName);
  } catch (const services::NotARegularFile& failure) {
    path = failure.path();  // the editor is told what stands there when it initializes the server
  }
  if (path) enterConfigurationDirectory(ProjectConfiguration{{}, services::configDirectory(*path), {}, *path});
  lsp::lspMain(options.fsLog, options.lspLog);
}

// Stopping a server needs only its socket, which lies beside the configuration file whatever
// the file holds.
bool isKill(const Command& command) {
  if (const auto* client = std::get_if<ClientOptions>(&command)) return std::holds_alternative<ClientKill>(client->command);
  if (const auto* rpc = std::get_if<RPCOptions>(&command)) return std::holds_alternative<RpcKill>(rpc->rpcAction);
  return false;
}

// A broken configuration is told on standard error, where a build log shows it also when the
// script keeps the command's standard output (`errors="$(corvane lint ...)"`).
CommandResult commandWithoutConfiguration(const Command& command, const ConfigurationFailure& failure) {
  if (isKill(command)) {
    std::optional<ProjectConfiguration> placeOnly = ProjectConfiguration{{}, services::configDirectory(failure.path), {}, failure.path};
    return std::visit(CommandRunner{placeOnly}, command);
  }
  // check-config names the file it read before what is wrong with it.
  if (std::holds_alternative<CheckConfig>(command))
    std::cout << checkConfigHeading(failure.path) << '\n';
  std::cout.flush();
  printColouredLine(std::cerr, Colour::Red, failure.text);
  throw ReportedFailure();
}

}  // namespace

CommandResult runCommand(const std::optional<Options>& options) {
  if (!options) {
    std::cout << versionText() << '\n';
    return std::nullopt;
  }
  if (const auto* lsp = std::get_if<LSPOptions>(&options->command)) runLanguageServer(options->configFile, *lsp);
  auto configuration = loadProjectConfiguration(options->configFile);
  if (const auto* failure = std::get_if<ConfigurationFailure>(&configuration))
    return commandWithoutConfiguration(options->command, *failure);
  return std::visit(CommandRunner{std::get<std::optional<ProjectConfiguration>>(configuration)}, options->command);
}

}  // namespace corvane::app
