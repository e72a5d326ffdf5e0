#pragma once

// The socket server's state: the project it serves and what only the socket's answers need,
// made once at start-up and shared read-only by every thread.

#include <functional>
#include <memory>

#include "app/jsonrpc/wire_records.h"
#include "app/server/editor_answers.h"
#include "services/serving/served_project.h"

namespace corvane::app::server {

struct SocketServerState {
  std::shared_ptr<const services::ServedProject> project;
  std::shared_ptr<CompletionTexts> completionTexts = std::make_shared<CompletionTexts>();
  // Removes the socket file the server listens on, as "kill" ends the process; unset in tests.
  std::function<void()> removeSocket;
};

// The process identifier and the numbers of distinct keys of the index's
// packages, package bodies and entities, from one snapshot of the index.
jsonrpc::ServerInfo serverInfo(const services::SnapshotCell<services::Database>& designIndex);

}  // namespace corvane::app::server
