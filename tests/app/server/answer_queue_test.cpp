#include "app/server/answer_queue.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "app/server/unix_socket.h"

namespace {

using namespace corvane::app::server;

// A queue lent the server's end of a connected pair of sockets.
struct AnswerQueueTest : ::testing::Test {
  AnswerQueueTest() {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    server = FileDescriptor(fds[0]);
    client = FileDescriptor(fds[1]);
    queue.lendSocket(server.get());
  }
  std::atomic<std::size_t> unread = 0;
  FileDescriptor server;
  FileDescriptor client;
  AnswerQueue queue{unread};
};

// Once the loop has withdrawn the socket, what a worker still makes is dropped uncounted, and its
// work is never parked: nothing would resume it.
TEST_F(AnswerQueueTest, AfterWithdrawalPiecesAreDroppedAndWorkIsNeverParked) {
  queue.push(AnswerText(std::string(100, 'a')));
  queue.withdrawSocket();
  EXPECT_EQ(unread, 0u);
  queue.push(AnswerText(std::string(100, 'b')));
  EXPECT_EQ(queue.unsent(), 0u);
  EXPECT_EQ(unread, 0u);
  EXPECT_FALSE(queue.parkIfFull(0, true, [] {}));
  EXPECT_FALSE(queue.dropParked());
}

// Bytes sent that the client has not read are still the client's to take: they count against the
// unread bounds until it reads them, and work parked on them goes on only then.
TEST_F(AnswerQueueTest, BytesSentButUnreadCountUntilTheClientReadsThem) {
  queue.push(AnswerText(std::string(10000, 'a')));
  ASSERT_EQ(queue.send(server.get()), 10000);
  EXPECT_EQ(queue.unsent(), 0u);
  EXPECT_GE(unread, 10000u);
  EXPECT_TRUE(queue.parkIfFull(5000, false, [] {}));
  EXPECT_FALSE(queue.takeParked(5000));

  std::string received(20000, '\0');
  EXPECT_EQ(::read(client.get(), received.data(), received.size()), 10000);
  EXPECT_EQ(queue.send(server.get()), 0);  // looks again at what the client holds
  EXPECT_EQ(unread, 0u);
  EXPECT_TRUE(queue.takeParked(5000));
}

}  // namespace
