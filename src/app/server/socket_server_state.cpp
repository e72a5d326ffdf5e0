/*
 * Fills a server information record from the design index and the running process.
 */
#include "app/server/socket_server_state.h"

#include <unistd.h>

namespace corvane::app::server {

jsonrpc::ServerInfo serverInfo(const services::SnapshotCell<services::Database>& designIndex) {
  // Held for the whole function, so the three counts agree even if a new index is published
  // meanwhile.
  std::shared_ptr<const services::Database> index = designIndex.load();
  return jsonrpc::ServerInfo{static_cast<std::int64_t>(index->packageTable.keyCount()),
                             static_cast<std::int64_t>(index->packageBodyTable.keyCount()),
                             static_cast<std::int64_t>(index->entityTable.keyCount()),
                             static_cast<std::int32_t>(::getpid())};
}

}  // namespace corvane::app::server
