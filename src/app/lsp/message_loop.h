#pragma once

// The language server's loop: one framed message at a time from the editor.
// Notifications are handled to their end before the next is read; requests
// other than initialize and shutdown are answered by the session's workers,
// each with the state that the messages before it left.

#include <functional>
#include <optional>
#include <string>

#include "app/lsp/message_framing.h"
#include "app/lsp/session.h"

namespace corvane::app::lsp {

// Loads the project while initialize is handled. A folder it cannot serve is no
// failure of the initialization: the action returns the notice that tells the user,
// shown once the initialization is answered, and no project is loaded.
using StartupAction = std::function<std::optional<std::string>(LspSession& session)>;

// Serves the editor until the exit notification (0), the end of the input
// (1) or a header that cannot be trusted (1, its reason on standard error).
// A failure that escapes a notification's handler reaches the caller; one that
// escapes a request's handler is that request's error answer.
int serveEditor(FrameReader& input, LspSession& session, const StartupAction& startup);

}  // namespace corvane::app::lsp
