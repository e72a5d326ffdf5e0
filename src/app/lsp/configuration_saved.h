#pragma once

// The configuration file is read once, when the editor initializes the server: a saved change
// takes effect only with a new server, and the user is told so once.

#include <string>

#include "app/lsp/session.h"

namespace corvane::app::lsp {

// The text the user is shown when the configuration file has been saved.
extern const char* const kConfigurationRestartNotice;

// Tells the user once per run, with a window/showMessage, when `uri` is the configuration file
// that the server read at start-up (corvane-config.yaml in its working directory).
void noteSavedFile(LspSession& session, const std::string& uri);

}  // namespace corvane::app::lsp
