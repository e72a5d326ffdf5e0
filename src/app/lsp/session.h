#pragma once

// What every handler works with: the server's state and the way to the editor.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/lsp/document_lints.h"
#include "app/lsp/lsp_state.h"
#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"
#include "services/threads/background_workers.h"

namespace corvane::app::lsp {

struct LspSession {
  EditorState state;
  Outgoing& out;
  // Answer the requests and lint the documents off the message loop.
  services::BackgroundWorkers& workers;
  DocumentLints& lints;
};

}  // namespace corvane::app::lsp
