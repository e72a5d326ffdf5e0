#include "app/lsp/message_framing.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <thread>

namespace corvane::app::lsp {
namespace {

// The frames a reader finds in these bytes, up to the first one that is not a message.
std::vector<Frame> framesOf(const std::string& bytes) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  std::thread writer([&] {
    (void)!::write(fds[1], bytes.data(), bytes.size());
    ::close(fds[1]);
  });
  FrameReader reader(fds[0]);
  std::vector<Frame> frames;
  do frames.push_back(reader.next());
  while (std::holds_alternative<std::string>(frames.back()));
  writer.join();
  ::close(fds[0]);
  return frames;
}

TEST(MessageFraming, ReadsExactlyTheAnnouncedBytesWhateverTheHeaderCase) {
  auto frames = framesOf(
      "Content-Length: 2\r\n\r\n{}"
      "content-length:3\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n[1]"
      "CONTENT-LENGTH: 4\n\n\"\xC3\xA9\"Content-Length: 5\r\n\r\n{");
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(std::get<std::string>(frames[0]), "{}");
  EXPECT_EQ(std::get<std::string>(frames[1]), "[1]");
  EXPECT_EQ(std::get<std::string>(frames[2]), "\"\xC3\xA9\"");
  EXPECT_TRUE(std::holds_alternative<EndOfInput>(frames[3]));  // the input ends inside a body
}

TEST(MessageFraming, UntrustworthyHeadersStopTheReader) {
  const char* cases[] = {
      "Content-Length: x1\r\n\r\n",
      "Content-Length: -1\r\n\r\n",
      "Content-Length: 268435457\r\n\r\n",
      "Content-Length: 99999999999999999999\r\n\r\n",
      "Content-Type: text/plain\r\n\r\n{}",
      "no colon here\r\n\r\n",
      "",
  };
  for (const char* bytes : cases) {
    auto frames = framesOf(bytes);
    ASSERT_EQ(frames.size(), 1u) << bytes;
    if (*bytes == '\0')
      EXPECT_TRUE(std::holds_alternative<EndOfInput>(frames[0]));
    else
      EXPECT_TRUE(std::holds_alternative<BadHeader>(frames[0])) << bytes;
  }
  EXPECT_TRUE(std::holds_alternative<BadHeader>(framesOf(std::string(100000, 'a') + "\r\n\r\n")[0]));
}

TEST(MessageFraming, ALoneCarriageReturnIsABadHeaderAtOnceAndTheReasonStaysShort) {
  // The input stays open: the reader must not wait for a line feed that never comes.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const std::string bytes = "Content-Length: 2\r\r{}" + std::string(1000, 'x');
  ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  FrameReader reader(fds[0]);
  Frame frame = reader.next();
  ::close(fds[1]);
  ::close(fds[0]);
  ASSERT_TRUE(std::holds_alternative<BadHeader>(frame));
  EXPECT_LT(std::get<BadHeader>(frame).reason.size(), 200u);
  // Nor does a line without a colon quote all that follows it.
  const auto malformed = framesOf("no colon" + std::string(5000, 'y') + "\r\n\r\n");
  EXPECT_LT(std::get<BadHeader>(malformed[0]).reason.size(), 200u);
}

TEST(MessageFraming, WriterFramesEachBody) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  FrameWriter writer(fds[1]);
  writer.write("{\"a\":\"\xC3\xA9\"}");
  ::close(fds[1]);
  char buffer[64];
  ssize_t got = ::read(fds[0], buffer, sizeof buffer);
  ::close(fds[0]);
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), "Content-Length: 10\r\n\r\n{\"a\":\"\xC3\xA9\"}");
}

// A body of pieces far larger than the pipe holds, empty pieces among them, arrives as one body,
// and the message after it whole.
TEST(MessageFraming, WriterFramesABodyOfPieces) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::string large(3 << 20, 'x');
  large.back() = 'y';
  std::thread writer([&] {
    FrameWriter framed(fds[1]);
    framed.write({"[", "", large, "]"});
    framed.write("{}");
    ::close(fds[1]);
  });
  FrameReader reader(fds[0]);
  Frame frame = reader.next();
  Frame after = reader.next();
  writer.join();
  ::close(fds[0]);
  ASSERT_TRUE(std::holds_alternative<std::string>(frame));
  EXPECT_TRUE(std::get<std::string>(frame) == "[" + large + "]");
  ASSERT_TRUE(std::holds_alternative<std::string>(after));
  EXPECT_EQ(std::get<std::string>(after), "{}");
}

}  // namespace
}  // namespace corvane::app::lsp
