#include "app/lsp/message_framing.h"

#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "services/io/io_error.h"

namespace corvane::app::lsp {

namespace {

constexpr std::size_t kMaxHeaderLine = 8 * 1024;
constexpr std::size_t kMaxHeaderLines = 64;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A decimal byte count no larger than the cap.
std::optional<std::size_t> contentLength(std::string_view value) {
  if (value.empty() || value.size() > 12) return std::nullopt;
  std::size_t length = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  if (length > kMaxMessageBytes) return std::nullopt;
  return length;
}

}  // namespace

FrameReader::Fill FrameReader::fill() {
  if (begin_ == end_) begin_ = end_ = 0;
  if (end_ == buffer_.size()) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  std::size_t got = readSome(buffer_.data() + end_, buffer_.size() - end_);
  end_ += got;
  return got > 0 ? Fill::Data : Fill::End;
}

std::size_t FrameReader::readSome(char* into, std::size_t room) {
  for (;;) {
    ssize_t got = ::read(fd_, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw services::IoError("<stdin>", "hGetLine", errno);
  }
}

bool FrameReader::readHeaderLine(std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  for (;;) {
    const char* from = buffer_.data() + begin_;
    const char* feed = static_cast<const char*>(std::memchr(from, '\n', end_ - begin_));
    std::size_t take = feed != nullptr ? static_cast<std::size_t>(feed - from) : end_ - begin_;
    if (line.size() + take > kMaxHeaderLine) {
      tooLong = true;
      return true;
    }
    line.append(from, take);
    begin_ += take;
    if (feed != nullptr) {
      ++begin_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return true;
    }
    if (fill() == Fill::End) return false;
  }
}

Frame FrameReader::next() {
  std::optional<std::size_t> length;
  std::string line;
  for (std::size_t lines = 0;; ++lines) {
    bool tooLong = false;
    if (!readHeaderLine(line, tooLong)) return EndOfInput{};
    if (tooLong || lines == kMaxHeaderLines) return BadHeader{"header too long"};
    if (line.empty()) break;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return BadHeader{"malformed header line: " + line};
    std::string_view name = trimmed(std::string_view(line).substr(0, colon));
    std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
      length = contentLength(value);
      if (!length) return BadHeader{"invalid Content-Length: " + std::string(value)};
    }
  }
  if (!length) return BadHeader{"missing Content-Length header"};
  // What the buffer holds of the body, then the rest read straight into it: a body may be a
  // document of many megabytes, copied no more than once. It grows as the bytes come, so that a
  // length announced without the bytes takes no memory.
  std::string body;
  body.reserve(*length);
  std::size_t buffered = std::min(*length, end_ - begin_);
  body.assign(buffer_.data() + begin_, buffered);
  begin_ += buffered;
  while (body.size() < *length) {
    std::size_t had = body.size();
    body.resize(std::min(*length, had + buffer_.size()));
    std::size_t read = readSome(body.data() + had, body.size() - had);
    if (read == 0) return EndOfInput{};
    body.resize(had + read);
  }
  return body;
}

std::string frameHeader(std::size_t bodyBytes) {
  return "Content-Length: " + std::to_string(bodyBytes) + "\r\n\r\n";
}

void FrameWriter::write(std::string_view body) { write({body}); }

void FrameWriter::write(std::initializer_list<std::string_view> bodyPieces) {
  std::size_t size = 0;
  for (std::string_view piece : bodyPieces) size += piece.size();
  std::string header = frameHeader(size);
  // Gathered rather than joined: a body may be megabytes long.
  std::vector<iovec> pieces;
  pieces.reserve(bodyPieces.size() + 1);
  pieces.push_back({header.data(), header.size()});
  for (std::string_view piece : bodyPieces)
    if (!piece.empty()) pieces.push_back({const_cast<char*>(piece.data()), piece.size()});
  std::lock_guard lock(mutex_);
  for (std::size_t next = 0; next < pieces.size();) {
    ssize_t put = ::writev(fd_, pieces.data() + next, static_cast<int>(std::min<std::size_t>(pieces.size() - next, IOV_MAX)));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw services::IoError("standard output", "hPutBuf", errno);
    }
    // Past the pieces written whole, then into the one written in part.
    for (auto left = static_cast<std::size_t>(put); left > 0;) {
      std::size_t taken = std::min(left, pieces[next].iov_len);
      pieces[next].iov_base = static_cast<char*>(pieces[next].iov_base) + taken;
      pieces[next].iov_len -= taken;
      left -= taken;
      if (pieces[next].iov_len == 0) ++next;
    }
  }
}

}  // namespace corvane::app::lsp
