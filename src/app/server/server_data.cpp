/*
 * Builds the server info record by visiting the keys of three index tables on every call, so its
 * cost grows with the index.
 */
#include "app/server/server_data.h"

#include <unistd.h>

namespace corvane::app::server {

namespace {

template <class Table>
std::int64_t distinctKeys(const Table& table) {
  std::int64_t keys = 0;
  table.forEachKey([&](const auto&) { ++keys; });
  return keys;
}

}  // namespace

jsonrpc::ServerInfo serverInfo(const services::SnapshotCell<services::Database>& designIndex) {
  // Loaded once and held through all three counts: a replacement by the file watcher meanwhile
  // neither frees these tables nor mixes two snapshots.
  std::shared_ptr<const services::Database> index = designIndex.load();
  return jsonrpc::ServerInfo{distinctKeys(index->packageTable), distinctKeys(index->packageBodyTable),
                             distinctKeys(index->entityTable), static_cast<std::int32_t>(::getpid())};
}

}  // namespace corvane::app::server
