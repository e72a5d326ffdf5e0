#pragma once

// Reading one JSON value from a stream of byte chunks, as both ends of the socket need it: the
// bytes are scanned as they arrive, reading stops in the chunk that ends the first value, and the
// completed text is then parsed whole. The scan keeps its nesting on an explicit stack, so no
// input can make it recurse, and it bounds what one value may cost.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/jsonrpc/growing_bytes.h"
#include "app/jsonrpc/json_value_limits.h"

namespace corvane::app::jsonrpc {

// The most bytes one read asks for.
inline constexpr std::size_t kChunkSize = 32752;

// Finds the end of the first JSON value in bytes fed chunk by chunk. Skips the white space
// bytes space, tab, line feed and carriage return, then follows one value of any kind. An
// object, array, string or literal ends with its last byte; a number ends at the first byte
// that cannot continue it, or at the end of the input.
class JsonValueScanner {
 public:
  enum class Status : std::uint8_t { NeedsMore, Complete, Failed };

  explicit JsonValueScanner(std::size_t maxBytes = kMaxValueBytes) : maxBytes_(maxBytes) {}

  // Feeds the next chunk; an empty chunk says that the input has ended. Once the status is
  // Complete or Failed, further chunks are ignored.
  Status feed(std::string_view chunk);

  Status status() const { return status_; }
  // The value's bytes, white space before it left out (Complete).
  std::string_view text() const { return text_.view(); }
  // Bytes of the last chunk fed that lie after the value (Complete).
  std::size_t unusedInLastChunk() const { return unused_; }
  // Why the bytes are no JSON value (Failed).
  const std::string& failure() const { return failure_; }
  // Whether a byte of the value has come, white space before it aside.
  bool begun() const;

 private:
  enum class Expect : std::uint8_t;

  // Scans `chunk` from `i`; returns where it stopped.
  std::size_t scan(std::string_view chunk, std::size_t i);
  bool beginValue(char byte);
  void endValue();
  bool endNumber();
  void fail(std::string reason);

  Status status_ = Status::NeedsMore;
  Expect expect_{};
  std::vector<char> open_;  // the open containers, '[' or '{', innermost last
  bool inKey_ = false;      // the string being scanned is an object key
  std::uint8_t pending_ = 0;  // hex digits of a \u escape, or letters of a literal, still to come
  std::string_view literal_;  // the literal being matched
  std::size_t maxBytes_;
  std::size_t fed_ = 0;
  std::size_t unused_ = 0;
  GrowingBytes text_;
  std::string failure_;
};

// A source of byte chunks: each call gives the next chunk, or nothing once the stream has ended.
class ChunkSource {
 public:
  virtual ~ChunkSource() = default;
  virtual std::optional<std::string_view> next() = 0;
};

struct NoValue {
  bool operator==(const NoValue&) const = default;
};
struct ValueParseError {
  std::vector<std::string> contexts;
  std::string message;
  bool operator==(const ValueParseError&) const = default;
};
// No value: the stream ended before a non-empty chunk. A parse error: the bytes are no JSON
// value, or the stream ended inside one, or it is too deep or too large.
using ValueOutcome = std::variant<NoValue, ValueParseError, nlohmann::json>;

// The value a scanner has completed (its text stays with the scanner), or why it failed.
ValueOutcome parseScannedValue(JsonValueScanner& scanner);

// Pulls chunks (empty ones are skipped) until the first value is complete or has failed, and
// parses its text. Pulls nothing after the chunk that decides; the rest of that chunk is dropped.
// Failures of the source itself (a failed read) pass through.
ValueOutcome readJsonValue(ChunkSource& source);

// The same over chunks already at hand, as a test or a caller holding bytes would use them.
ValueOutcome readJsonValue(const std::vector<std::string>& chunks);

}  // namespace corvane::app::jsonrpc
