#pragma once

// The protocol's base transport: each message is a header block ("Name:
// value" lines, a blank line) followed by exactly Content-Length bytes of
// JSON.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <sys/uio.h>

namespace corvane::app::lsp {

// Larger announced bodies are refused rather than allocated.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} << 20;

struct EndOfInput {};
struct BadHeader {
  std::string reason;
};

// One message body, the end of the input (also in the middle of a message),
// or a header the reader cannot trust.
using Frame = std::variant<std::string, EndOfInput, BadHeader>;

// Reads framed messages from a file descriptor. Header names are matched in
// any letter case; Content-Type is accepted and ignored, like any other
// well-formed header.
class FrameReader {
 public:
  explicit FrameReader(int fd) : fd_(fd) {}
  Frame next();

 private:
  enum class Fill { Data, End };
  Fill fill();
  // Reads at most `room` bytes into `into`: how many, 0 at the end of the input.
  std::size_t readSome(char* into, std::size_t room);
  enum class HeaderLine { Read, End, TooLong, LoneCarriageReturn };
  // One header line without its line end (a line feed, or a carriage return and a line feed).
  HeaderLine readHeaderLine(std::string& line);

  int fd_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// The header block of a body of this many bytes.
std::string frameHeader(std::size_t bodyBytes);

// A body written a part at a time, for a body too large to hold whole: gives `put` its parts in
// order.
using BodyParts = std::function<void(const std::function<void(std::string_view)>& put)>;

// Writes whole framed messages to a file descriptor; one message is never
// interleaved with another. A failed write throws IoError.
class FrameWriter {
 public:
  explicit FrameWriter(int fd) : fd_(fd) {}
  void write(std::string_view body);
  // The message whose body is the pieces one after the other.
  void write(std::initializer_list<std::string_view> bodyPieces);
  // The message of `bodyBytes` bytes that `body` gives, each part written as it comes.
  void write(std::size_t bodyBytes, const BodyParts& body);

 private:
  // Writes the pieces whole, with mutex_ held.
  void writeAll(iovec* pieces, std::size_t count);

  int fd_;
  std::mutex mutex_;
};

}  // namespace corvane::app::lsp
