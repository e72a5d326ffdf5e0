#pragma once

// Loading the project while the editor's initialize request is handled.

#include <optional>
#include <string>

#include "app/lsp/message_loop.h"

namespace corvane::app::lsp {

// The notice of a folder without a configuration file, naming the folder.
std::string noConfigNotice(const std::string& folder);

// The start-up action over the two log switches: checks the configuration in
// the working directory (the notice when it is missing or does not decode), sets up the logs, starts the file watcher, parses the project
// without any output and stores the project in the session. The action keeps
// the one watcher of the process.
StartupAction projectStartup(bool fsLog, bool lspLog);

}  // namespace corvane::app::lsp
