#include "app/server/answer_text.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "app/server/answer_queue.h"
#include "app/server/unix_socket.h"

namespace {

using namespace corvane::app::server;

// More pieces than one gather write takes and more bytes than the socket buffers hold, so the
// writes stop inside pieces: what arrives is still every piece in order.
TEST(AnswerText, GatherWritesDeliverEveryPieceInOrder) {
  auto shared = std::make_shared<const std::string>(std::string(1000, 's') + "|");
  AnswerText inner("short");  // kept inside the string object: moved, its bytes move
  inner.append(std::string(300, 'i'));
  AnswerText answer;
  for (int i = 0; i < 3000; ++i) {
    answer.append(std::to_string(i));
    answer.appendShared(*shared);
  }
  answer.append(std::move(inner));
  answer.keep(shared);
  std::string expected;
  for (int i = 0; i < 3000; ++i) expected += std::to_string(i) + *shared;
  expected += "short" + std::string(300, 'i');
  ASSERT_EQ(answer.joined(), expected);

  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  FileDescriptor reader(ends[0]);
  std::string received;
  std::thread reading([&] {
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(reader.get(), buffer, sizeof(buffer))) > 0) received.append(buffer, static_cast<std::size_t>(n));
  });
  {
    // Sent as the event loop sends: without blocking, resumed once the socket takes more.
    FileDescriptor writer(ends[1]);
    std::atomic<std::size_t> unread = 0;
    AnswerQueue queue(unread);
    queue.push(std::move(answer));
    queue.push(AnswerText("tail"));
    expected += "tail";
    EXPECT_EQ(unread, expected.size());
    while (queue.unsent() > 0) {
      if (queue.send(writer.get()) >= 0) continue;
      ASSERT_EQ(errno, EAGAIN);
      pollfd writable{writer.get(), POLLOUT, 0};
      ::poll(&writable, 1, 1000);
    }
    EXPECT_EQ(unread, 0u);
  }
  reading.join();
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

}  // namespace
