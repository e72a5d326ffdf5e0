#pragma once

// The configuration file is read once, when the editor initializes the server: a saved change
// takes effect only with a new server, and the user is told so once, whether the editor reports
// the change or the server's file watcher sees it.

#include <atomic>
#include <string>

#include "app/lsp/session.h"

namespace corvane::app::lsp {

// The text the user is shown when the configuration file has been saved.
extern const char* const kConfigurationRestartNotice;

// Tells the user once per run, with a window/showMessage, when `uri` is the configuration file
// that the server read at start-up (corvane-config.yaml in its working directory).
void noteSavedFile(LspSession& session, const std::string& uri);

// Tells the user, unless `told` says it was done; safe on any thread.
void tellConfigurationRestart(Outgoing& out, std::atomic<bool>& told);

// The id of the server's request that asks the editor to watch the configuration file.
extern const char* const kWatchConfigurationRequestId;

// Asks the editor, where its `initialize` allowed it, to report changes of the configuration file.
void askToWatchConfiguration(LspSession& session);

}  // namespace corvane::app::lsp
