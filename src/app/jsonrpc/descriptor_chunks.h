#pragma once

#include <memory>
#include <optional>
#include <sys/types.h>
#include <string>
#include <string_view>

#include "app/jsonrpc/json_value_reader.h"

namespace corvane::app::jsonrpc {

// The chunks that reads of an open descriptor return, each at most kChunkSize bytes and as soon
// as some bytes are there; the stream ends at the first read that returns none. A failed read
// throws services::IoError naming `name`. With an idle limit, waiting longer than that for the
// next bytes throws services::IoError too (a timed-out wait).
class DescriptorChunks : public ChunkSource {
 public:
  DescriptorChunks(int fd, std::string name, std::optional<int> idleLimitMilliseconds = std::nullopt);
  std::optional<std::string_view> next() override;

 private:
  // Waits for bytes within the idle limit, then reads them; the count read.
  ssize_t waitAndRead();

  int fd_;
  std::string name_;
  std::optional<int> idleLimit_;
  bool socket_ = true;  // until a read says otherwise
  std::unique_ptr<char[]> buffer_;
};

}  // namespace corvane::app::jsonrpc
