/*
 * Reads and writes messages framed as header lines with a Content-Length, a blank line and a body
 * of that many bytes. FrameReader::next takes the header lines from a buffer that fill tops up,
 * then the body's start from that buffer and its rest straight from the descriptor; bytes of a
 * following message wait in the buffer for the next call. FrameWriter sends a header and its body
 * under one lock, so that frames from several threads do not mix.
 */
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

// A header's text as an error line shows it: its start alone, as it may hold what came after it.
std::string quoted(std::string_view text) {
  constexpr std::size_t kShown = 80;
  std::string shown;
  for (char c : text.substr(0, kShown)) shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  if (text.size() > kShown) shown += "...";
  return '"' + shown + '"';
}

// A decimal byte count no larger than the cap.
std::optional<std::size_t> contentLength(std::string_view value) {
  // Twelve digits stay below 10^12, which a 64-bit size holds, so the sum cannot wrap before it
  // meets the cap. A sign, as in "-5", fails the digit test.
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
  // An emptied buffer starts again at 0, and a full one moves its unread bytes to the front. This
  // leaves room to read, as a read into no room would return 0 and pass for the end of the input.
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

FrameReader::HeaderLine FrameReader::readHeaderLine(std::string& line) {
  line.clear();
  for (;;) {
    const char* from = buffer_.data() + begin_;
    const char* stop = std::find_if(from, static_cast<const char*>(buffer_.data() + end_), [](char c) { return c == '\n' || c == '\r'; });
    const auto take = static_cast<std::size_t>(stop - from);
    // Tested before the append, so that a line whose end never comes stays within the limit,
    // however many fills it spans.
    if (line.size() + take > kMaxHeaderLine) return HeaderLine::TooLong;
    line.append(from, take);
    begin_ += take;
    if (begin_ < end_ && buffer_[begin_] == '\n') {
      ++begin_;
      return HeaderLine::Read;
    }
    // A carriage return ends the line only with the line feed after it, which may be yet to come.
    if (begin_ + 1 < end_) {
      if (buffer_[begin_ + 1] != '\n') return HeaderLine::LoneCarriageReturn;
      begin_ += 2;
      return HeaderLine::Read;
    }
    // Here the buffer is empty or holds just a carriage return. In the second case the next round
    // stops at it at once, adds no text and looks at the byte after it.
    if (fill() == Fill::End) return HeaderLine::End;
  }
}

Frame FrameReader::next() {
  std::optional<std::size_t> length;
  std::string line;
  for (std::size_t lines = 0;; ++lines) {
    const HeaderLine read = readHeaderLine(line);
    if (read == HeaderLine::End) return EndOfInput{};
    // `lines` counts the lines before this one, so 64 lines pass, the blank one included, and a
    // 65th is refused whatever it holds.
    if (read == HeaderLine::TooLong || lines == kMaxHeaderLines) return BadHeader{"header too long"};
    if (read == HeaderLine::LoneCarriageReturn)
      return BadHeader{"a header line ends in a carriage return without a line feed: " + quoted(line)};
    if (line.empty()) break;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) return BadHeader{"malformed header line: " + quoted(line)};
    std::string_view name = trimmed(std::string_view(line).substr(0, colon));
    std::string_view value = trimmed(std::string_view(line).substr(colon + 1));
    if (equalsIgnoringCase(name, "Content-Length")) {
      length = contentLength(value);
      if (!length) return BadHeader{"invalid Content-Length: " + quoted(value)};
    }
  }
  if (!length) return BadHeader{"missing Content-Length header"};
  // What the buffer holds of the body, then the rest read straight into it: a body may be a
  // document of many megabytes, copied no more than once. It grows as the bytes come, so that a
  // length announced without the bytes takes no memory.
  std::string body;
  body.reserve(*length);
  // The buffer may hold less than the body or run on into the next message: with a length of 10
  // and 25 bytes buffered, 10 are taken and 15 stay.
  std::size_t buffered = std::min(*length, end_ - begin_);
  body.assign(buffer_.data() + begin_, buffered);
  begin_ += buffered;
  while (body.size() < *length) {
    std::size_t had = body.size();
    // Grows by one buffer's size at most and is cut back after the read, so that the loop's test
    // sees only bytes received.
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
  // Empty pieces are left out because writeAll moves on by bytes written: an empty last piece
  // would write 0 bytes and keep it looping.
  for (std::string_view piece : bodyPieces)
    if (!piece.empty()) pieces.push_back({const_cast<char*>(piece.data()), piece.size()});
  std::lock_guard lock(mutex_);
  writeAll(pieces.data(), pieces.size());
}

void FrameWriter::write(std::size_t bodyBytes, const BodyParts& body) {
  std::string header = frameHeader(bodyBytes);
  std::lock_guard lock(mutex_);
  iovec headerPiece{header.data(), header.size()};
  // The header is out before the parts are made, so they must add up to `bodyBytes`; otherwise the
  // client would look for the next header in the wrong place.
  writeAll(&headerPiece, 1);
  body([&](std::string_view part) {
    iovec piece{const_cast<char*>(part.data()), part.size()};
    if (!part.empty()) writeAll(&piece, 1);
  });
}

void FrameWriter::writeAll(iovec* pieces, std::size_t count) {
  for (std::size_t next = 0; next < count;) {
    ssize_t put = ::writev(fd_, pieces + next, static_cast<int>(std::min<std::size_t>(count - next, IOV_MAX)));
    if (put < 0) {
      if (errno == EINTR) continue;
      throw services::IoError("standard output", "hPutBuf", errno);
    }
    // Past the pieces written whole, then into the one written in part.
    for (auto left = static_cast<std::size_t>(put); left > 0;) {
      // With pieces of 20 and 100 bytes and 50 written, the first round uses up the 20 and steps
      // on, the second moves the next piece's start by 30 and leaves 70 for another writev.
      std::size_t taken = std::min(left, pieces[next].iov_len);
      pieces[next].iov_base = static_cast<char*>(pieces[next].iov_base) + taken;
      pieces[next].iov_len -= taken;
      left -= taken;
      if (pieces[next].iov_len == 0) ++next;
    }
  }
}

}  // namespace corvane::app::lsp
