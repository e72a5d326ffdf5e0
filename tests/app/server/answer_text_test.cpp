#include "app/server/answer_text.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <thread>
#include <utility>

#include "app/server/answer_queue.h"
#include "app/server/unix_socket.h"

namespace {

using namespace corvane::app::server;

// A connected socket pair whose client end a thread reads to the end.
struct ClientEnd {
  int serverEnd = -1;
  FileDescriptor reader;
  std::string received;
  std::thread reading;

  ClientEnd() {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    reader = FileDescriptor(ends[0]);
    serverEnd = ends[1];
    reading = std::thread([this] {
      char buffer[4096];
      ssize_t n;
      while ((n = ::read(reader.get(), buffer, sizeof(buffer))) > 0) received.append(buffer, static_cast<std::size_t>(n));
    });
  }
  ~ClientEnd() {
    if (reading.joinable()) reading.join();
  }
  bool connected() const { return serverEnd >= 0; }
  // What came, once the server end is closed.
  const std::string& everything() {
    reading.join();
    return received;
  }
};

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

  ClientEnd client;
  ASSERT_TRUE(client.connected());
  {
    // Sent as the event loop sends: without blocking, resumed once the socket takes more.
    FileDescriptor writer(client.serverEnd);
    std::atomic<std::size_t> unread = 0;
    AnswerQueue queue(unread);
    queue.push(std::move(answer));
    queue.push(AnswerText("tail"));
    expected += "tail";
    EXPECT_EQ(unread, expected.size());
    while (queue.unread() > 0) {  // until sent and read: bytes the client has yet to read count
      if (queue.send(writer.get()) >= 0) continue;
      ASSERT_EQ(errno, EAGAIN);
      pollfd writable{writer.get(), POLLOUT, 0};
      ::poll(&writable, 1, 1000);
    }
    EXPECT_EQ(unread, 0u);
  }
  const std::string& received = client.everything();
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

// A worker sends what the socket takes at once and leaves the rest to the loop; both sending at
// the same time still deliver every byte once and in order, and a withdrawn socket is never used.
TEST(AnswerQueue, WorkerAndLoopShareTheSendingOfOneAnswer) {
  ClientEnd client;
  ASSERT_TRUE(client.connected());
  std::string expected;
  {
    FileDescriptor writer(client.serverEnd);
    std::atomic<std::size_t> unread = 0;
    AnswerQueue queue(unread);
    queue.lendSocket(writer.get());
    std::atomic<bool> made = false;
    std::thread worker([&] {
      for (int i = 0; i < 2000; ++i) {
        queue.push(AnswerText(std::to_string(i) + std::string(500, 'w') + "|"));
        queue.sendAtOnce();
      }
      made = true;
    });
    for (int i = 0; i < 2000; ++i) expected += std::to_string(i) + std::string(500, 'w') + "|";
    while (!made || queue.unread() > 0) {
      if (queue.send(writer.get()) >= 0) continue;
      ASSERT_EQ(errno, EAGAIN);
      pollfd writable{writer.get(), POLLOUT, 0};
      ::poll(&writable, 1, 10);
    }
    worker.join();
    EXPECT_EQ(unread, 0u);
    queue.withdrawSocket();
    queue.push(AnswerText("never sent"));  // dropped: no one would send it
    EXPECT_TRUE(queue.sendAtOnce());
    EXPECT_EQ(queue.unsent(), 0u);
  }
  const std::string& received = client.everything();
  EXPECT_EQ(received.size(), expected.size());
  EXPECT_TRUE(received == expected);
}

// A worker that has sent the whole answer ends the sending side, so the client, reading to the
// end, has it before the loop closes the socket; an answer not yet all sent leaves that to the loop.
TEST(AnswerQueue, AnAnswerSentWholeEndsItsSendingSide) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  FileDescriptor client(ends[0]);
  FileDescriptor server(ends[1]);
  // What comes with no pause longer than `patience` ms, and whether the end came too.
  auto receive = [&](int patience) {
    std::pair<std::string, bool> got{"", false};
    char buffer[64];
    pollfd readable{client.get(), POLLIN, 0};
    while (::poll(&readable, 1, patience) == 1) {
      ssize_t n = ::read(client.get(), buffer, sizeof(buffer));
      if (n <= 0) {
        got.second = n == 0;
        break;
      }
      got.first.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
  };
  std::atomic<std::size_t> unread = 0;
  {
    AnswerQueue queue(unread);
    queue.lendSocket(server.get());
    queue.push(AnswerText("answer"));
    ASSERT_TRUE(queue.sendAtOnce());
    queue.finish(false);
    EXPECT_EQ(receive(5000), std::make_pair(std::string("answer"), true));
  }
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  client = FileDescriptor(ends[0]);
  server = FileDescriptor(ends[1]);
  AnswerQueue queue(unread);
  queue.push(AnswerText("rest"));  // the socket is not lent: nothing is sent yet
  queue.lendSocket(server.get());
  queue.finish(false);
  EXPECT_EQ(receive(100), std::make_pair(std::string(), false));
  queue.discard();
}

}  // namespace
