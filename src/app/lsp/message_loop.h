#pragma once

// The language server's loop: one framed message at a time from the editor,
// each handled to its end before the next is read.

#include <functional>
#include <optional>

#include "app/lsp/message_framing.h"
#include "app/lsp/session.h"

namespace corvane::app::lsp {

// Loads the project while initialize is handled; an error refuses the
// initialization with that error.
using StartupAction = std::function<std::optional<ResponseError>(LspSession& session)>;

// Serves the editor until the exit notification (0), the end of the input
// (1) or a header that cannot be trusted (1, its reason on standard error).
// A failure that escapes a handler other than the start-up reaches the caller.
int serveEditor(FrameReader& input, LspSession& session, const StartupAction& startup);

}  // namespace corvane::app::lsp
