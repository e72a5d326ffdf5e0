#include "app/server/serving_budget.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "app/server/answer_queue.h"
#include "app/server/serving_seam.h"
#include "app/server/unix_socket.h"

namespace {

using namespace corvane::app::server;

bool woken(LoopWaker& loop, unsigned news) {
  pollfd readable{loop.fd(), POLLIN, 0};
  return ::poll(&readable, 1, 0) == 1 && (loop.take() & news) != 0;
}

// An answer of `bytes` sent on a connected pair of sockets whose client reads none of it.
struct SentAnswer {
  SentAnswer(ServingBudget& budget, std::size_t bytes) : queue(budget.unread()) {
    int fds[2];
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    server = FileDescriptor(fds[0]);
    client = FileDescriptor(fds[1]);
    queue.push(AnswerText(std::string(bytes, 'a')));
    EXPECT_EQ(queue.send(server.get()), static_cast<ssize_t>(bytes));
  }
  FileDescriptor server;
  FileDescriptor client;
  AnswerQueue queue;
};

// The serving policy's time, standing still until a test moves it on: what holds how much, and
// since which event, decides, however far apart a loaded machine runs the steps.
std::chrono::steady_clock::time_point heldStillNow;
std::chrono::steady_clock::time_point heldStill() { return heldStillNow; }

struct HeldStillClock {
  HeldStillClock() { servingClockSeam = heldStill; }
  ~HeldStillClock() { servingClockSeam = nullptr; }
  static void moveOn(std::chrono::seconds by) { heldStillNow += by; }
};

// A budget of two loops, on the held-still clock.
struct TwoLoops : HeldStillClock {
  explicit TwoLoops(const ServingLimits& limits) : budget(limits) {
    budget.addLoop(first);
    budget.addLoop(second);
  }
  // A large request of each loop, the first one's first, with `bytes` read of them together.
  std::pair<ServingBudget::LargeTicket, ServingBudget::LargeTicket> largeRequests(std::size_t bytes) {
    auto early = budget.enterLargeQueue(first, &first);
    auto late = budget.enterLargeQueue(second, &second);
    budget.addReadBytes(bytes);
    return {early, late};
  }
  ServingBudget budget;
  LoopWaker first{"test"};
  LoopWaker second{"test"};
};

// Large requests of two loops share the room for requests being read: the first in arrival order
// reads past it, the second waits, and its own loop is woken once there is room.
TEST(ServingBudget, LargeRequestsOfAllLoopsShareTheReadingRoomInArrivalOrder) {
  TwoLoops loops(ServingLimits{.readingBytes = 100});
  auto& [budget, first, second] = loops;

  auto [early, late] = loops.largeRequests(150);
  EXPECT_FALSE(budget.pauseIfNoRoom(early, 100));
  EXPECT_TRUE(budget.pauseIfNoRoom(late, 50));
  EXPECT_FALSE(budget.resumeIfRoom(late));

  budget.releaseReading(100);  // its client went
  EXPECT_TRUE(woken(second, LoopWaker::kRoomForLarge));
  EXPECT_FALSE(woken(first, LoopWaker::kRoomForLarge));
  EXPECT_TRUE(budget.resumeIfRoom(late));
  budget.leaveLargeQueue(early);
  budget.leaveLargeQueue(late);
}

// When the room for requests being read is full, the request still being read that holds most of
// it longest is asked to give way (its loop woken to close it), one at a time and never the one
// that must wait; likewise, when answers unread are over their bound, the answer holding most of
// them longest.
TEST(ServingBudget, TheOneHoldingMostOfAFullRoomLongestGivesWay) {
  TwoLoops loops(ServingLimits{.readingBytes = 100, .stallLimit = std::chrono::seconds(1)});
  auto& [budget, first, second] = loops;
  int large = 0, small = 0, newcomer = 0;
  auto largeTicket = budget.enterLargeQueue(first, &large);
  auto smallTicket = budget.enterLargeQueue(second, &small);
  budget.addReadBytes(110);
  EXPECT_FALSE(budget.pauseIfNoRoom(largeTicket, 80));  // the first reads past the room
  EXPECT_FALSE(woken(first, LoopWaker::kGiveWay));
  HeldStillClock::moveOn(std::chrono::seconds(1));  // and its client sends no more
  EXPECT_TRUE(budget.pauseIfNoRoom(smallTicket, 30));
  EXPECT_TRUE(woken(first, LoopWaker::kGiveWay));
  EXPECT_EQ(budget.takeGivingWay(first), std::vector<void*>{&large});
  EXPECT_TRUE(budget.takeGivingWay(second).empty());
  auto newcomerTicket = budget.enterLargeQueue(second, &newcomer);
  budget.addReadBytes(10);
  EXPECT_TRUE(budget.pauseIfNoRoom(newcomerTicket, 10));
  EXPECT_FALSE(woken(second, LoopWaker::kGiveWay));  // the first asked has not gone yet
  budget.leaveLargeQueue(largeTicket);
  budget.releaseReading(80);
  EXPECT_TRUE(woken(second, LoopWaker::kRoomForLarge));
  budget.addReadBytes(70);
  EXPECT_TRUE(budget.pauseIfNoRoom(newcomerTicket, 80));  // it now holds most, but waits rather than goes
  EXPECT_FALSE(woken(second, LoopWaker::kGiveWay));
  budget.leaveLargeQueue(smallTicket);
  budget.leaveLargeQueue(newcomerTicket);
  budget.releaseReading(110);

  SentAnswer light(budget, 10 << 10), heavy(budget, 64 << 10);
  auto lightTicket = budget.holdUnread(first, &light, light.queue);
  auto heavyTicket = budget.holdUnread(second, &heavy, heavy.queue);
  budget.wantUnreadRoom();
  EXPECT_TRUE(woken(second, LoopWaker::kGiveWay));
  EXPECT_EQ(budget.takeGivingWay(second), std::vector<void*>{&heavy});
  budget.wantUnreadRoom();
  EXPECT_FALSE(woken(first, LoopWaker::kGiveWay));
  budget.releaseUnread(heavyTicket);
  // The one asking never gives way to itself, and an answer alone over the bound keeps nobody
  // waiting: its client takes it at its pace.
  heavyTicket = budget.holdUnread(second, &heavy, heavy.queue);
  budget.wantUnreadRoom(&heavy);
  EXPECT_EQ(budget.takeGivingWay(first), std::vector<void*>{&light});
  budget.releaseUnread(lightTicket);
  budget.wantUnreadRoom();
  EXPECT_FALSE(woken(second, LoopWaker::kGiveWay));
  EXPECT_EQ(budget.takeGivingWay(second), std::vector<void*>{});
  budget.releaseUnread(heavyTicket);

  // Held long enough, less gives way before more.
  SentAnswer old(budget, 1 << 10);
  HeldStillClock::moveOn(std::chrono::seconds(10));
  SentAnswer fresh(budget, 64 << 10);
  auto oldTicket = budget.holdUnread(first, &old, old.queue);
  auto freshTicket = budget.holdUnread(second, &fresh, fresh.queue);
  budget.wantUnreadRoom();
  EXPECT_EQ(budget.takeGivingWay(first), std::vector<void*>{&old});
  EXPECT_TRUE(budget.takeGivingWay(second).empty());
  budget.releaseUnread(oldTicket);
  budget.releaseUnread(freshTicket);
}

// With the room for requests being read full, a request whose client sends at the pace the server
// reads never gives way, however much it holds: only one that has sent less than the stall bytes
// over the stall limit (nothing, or a trickle however evenly spread), with nothing it sent waiting
// to be read, and that the server has not paused itself.
TEST(ServingBudget, ARequestSentAtThePaceTheServerReadsNeverGivesWay) {
  using std::chrono::seconds;
  struct Case {
    const char* name;
    seconds sinceSent;
    std::size_t sentJustNow;  // bytes its client sent just before the look, after `sinceSent`
    bool bytesWaiting;        // its client has sent more than the server has read
    bool pausedByServer;      // the server stopped reading it for room
    bool givesWay;
  };
  const Case cases[] = {
      {"its client sent just now", seconds(0), 0, false, false, false},
      {"what its client sent waits to be read", seconds(2), 0, true, false, false},
      {"the server paused it", seconds(2), 0, false, true, false},
      {"its client has kept the server waiting", seconds(2), 0, false, false, true},
      {"its client trickles", seconds(2), 5, false, false, true},
      {"its client sends the stall bytes again", seconds(2), 20, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TwoLoops loops(ServingLimits{.readingBytes = 120, .stallLimit = seconds(1), .stallBytes = 20});
    auto& [budget, first, second] = loops;
    // Each request's socket, with what its client has sent and the server not read yet.
    auto socketHolding = [](FileDescriptor& client, bool waiting) {
      int fds[2];
      EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
      client = FileDescriptor(fds[1]);
      if (waiting) { EXPECT_EQ(::send(fds[1], "more", 4, 0), 4); }
      return FileDescriptor(fds[0]);
    };
    FileDescriptor oldestClient, heldClient;
    FileDescriptor oldestSocket = socketHolding(oldestClient, true);  // first in the queue, keeping up
    FileDescriptor heldSocket = socketHolding(heldClient, c.bytesWaiting);
    int oldest = 0, held = 0, asking = 0;
    auto oldestTicket = budget.enterLargeQueue(first, &oldest, oldestSocket.get());
    budget.addReadBytes(30);
    EXPECT_FALSE(budget.pauseIfNoRoom(oldestTicket, 30));
    auto heldTicket = budget.enterLargeQueue(first, &held, heldSocket.get());
    budget.addReadBytes(60);
    EXPECT_FALSE(budget.pauseIfNoRoom(heldTicket, 60));
    HeldStillClock::moveOn(c.sinceSent);
    if (c.sentJustNow > 0) {
      budget.addReadBytes(c.sentJustNow);
      EXPECT_FALSE(budget.pauseIfNoRoom(heldTicket, 60 + c.sentJustNow));
    }
    auto askingTicket = budget.enterLargeQueue(second, &asking);
    budget.addReadBytes(40);
    if (c.pausedByServer) { EXPECT_TRUE(budget.pauseIfNoRoom(heldTicket, 60)); }
    EXPECT_TRUE(budget.pauseIfNoRoom(askingTicket, 40));
    budget.seekReadingRoom();  // the loop's look while a request is paused
    EXPECT_EQ(budget.takeGivingWay(first), c.givesWay ? std::vector<void*>{&held} : std::vector<void*>{});
    EXPECT_TRUE(budget.takeGivingWay(second).empty());
    for (auto ticket : {oldestTicket, heldTicket, askingTicket}) budget.leaveLargeQueue(ticket);
    budget.releaseReading(130 + c.sentJustNow);
  }
}

// A client that reads is not the one to give way for an answer the server has not sent it yet,
// however large: what counts is what a client holds sent and unread, not what waits to go out.
TEST(ServingBudget, AnAnswerNotYetSentHoldsNoRoomOfUnreadAnswers) {
  TwoLoops loops(ServingLimits{});
  auto& [budget, first, second] = loops;
  SentAnswer neverRead(budget, 1 << 10);
  AnswerQueue huge(budget.unread());
  huge.push(AnswerText(std::string(8 << 20, 'h')));  // made whole, its client about to read it
  auto neverReadTicket = budget.holdUnread(first, &neverRead, neverRead.queue);
  auto hugeTicket = budget.holdUnread(second, &huge, huge);
  budget.wantUnreadRoom();
  EXPECT_EQ(budget.takeGivingWay(second), std::vector<void*>{});
  EXPECT_EQ(budget.takeGivingWay(first), std::vector<void*>{&neverRead});
  budget.releaseUnread(neverReadTicket);
  budget.releaseUnread(hugeTicket);
}

// A client that keeps the pace is never the one to give way while clients that read nothing hold
// the room, however much more it holds: its reading is looked at afresh, and one that has taken
// nothing for a rate window goes first.
TEST(ServingBudget, AClientThatKeepsThePaceNeverGivesWayToOnesThatReadNothing) {
  TwoLoops loops(ServingLimits{.rateWindow = std::chrono::seconds(20)});
  auto& [budget, first, second] = loops;
  struct LentAnswer : SentAnswer {
    LentAnswer(ServingBudget& budget, std::size_t bytes) : SentAnswer(budget, bytes) { queue.lendSocket(server.get()); }
    ~LentAnswer() { queue.withdrawSocket(); }
  };
  struct Case {
    const char* name;
    std::chrono::seconds readerReads;  // after both answers began
    bool lookedThen;                   // the loop looked at the count as the reader read
    std::chrono::seconds judged;
  };
  using std::chrono::seconds;
  const Case cases[] = {
      {"the reader took some just now, with no event to tell", seconds(30), false, seconds(30)},
      // Held by bytes times time alone, the reader's 128 KiB for 5 s would outweigh 16 KiB for 25 s.
      {"the reader took some within the window", seconds(20), true, seconds(25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto began = heldStillNow;
    LentAnswer neverReads(budget, 16 << 10);
    LentAnswer reader(budget, 64 << 10);
    const int roomy = 1 << 20;
    ASSERT_EQ(::setsockopt(reader.server.get(), SOL_SOCKET, SO_SNDBUF, &roomy, sizeof(roomy)), 0);
    reader.queue.push(AnswerText(std::string(128 << 10, 'r')));
    EXPECT_EQ(reader.queue.send(reader.server.get()), 128 << 10);
    auto neverTicket = budget.holdUnread(first, &neverReads, neverReads.queue);
    auto readerTicket = budget.holdUnread(second, &reader, reader.queue);
    heldStillNow = began + c.readerReads;
    std::string taken(64 << 10, '\0');
    EXPECT_EQ(::recv(reader.client.get(), taken.data(), taken.size(), MSG_WAITALL), 64 << 10);
    if (c.lookedThen) reader.queue.held();
    heldStillNow = began + c.judged;
    budget.wantUnreadRoom();
    EXPECT_EQ(budget.takeGivingWay(second), std::vector<void*>{});
    EXPECT_EQ(budget.takeGivingWay(first), std::vector<void*>{&neverReads});
    budget.releaseUnread(neverTicket);
    budget.releaseUnread(readerTicket);
  }
}

// A whole large request goes to work while no other large one is answered, or while there is
// room; otherwise it waits, and its loop is woken when the one answered ends.
TEST(ServingBudget, WholeLargeRequestsWaitForRoomInWork) {
  TwoLoops loops(ServingLimits{.workBytes = 100});
  auto& [budget, first, second] = loops;

  auto [early, late] = loops.largeRequests(160);
  EXPECT_TRUE(budget.startLargeWork(early, 150));
  EXPECT_FALSE(budget.startLargeWork(late, 10));
  EXPECT_FALSE(woken(second, LoopWaker::kRoomForLarge));

  budget.releaseWork(150, true);
  EXPECT_TRUE(woken(second, LoopWaker::kRoomForLarge));
  EXPECT_TRUE(budget.resumeIfRoom(late));
  EXPECT_TRUE(budget.startLargeWork(late, 10));
  budget.releaseWork(10, true);
}

// Bytes of a request still being read take no room in work: a request stopped just short of the
// work budget's size leaves a large one that is read whole free to go to work.
TEST(ServingBudget, BytesBeingReadTakeNoRoomInWork) {
  ServingBudget budget(ServingLimits{.workBytes = 100, .readingBytes = 200});
  LoopWaker loop("test");
  budget.addLoop(loop);

  auto stalled = budget.enterLargeQueue(loop, nullptr);
  budget.addReadBytes(99);
  auto whole = budget.enterLargeQueue(loop, nullptr);
  budget.addReadBytes(50);
  EXPECT_FALSE(budget.pauseIfNoRoom(whole, 50));
  EXPECT_TRUE(budget.startLargeWork(whole, 50));
  budget.releaseWork(50, true);
  budget.leaveLargeQueue(stalled);
  budget.releaseReading(99);
}

// Open connections are bounded for all loops together, with room beyond it for each one claimed
// to close: the one waiting longest of all loops, each once, whether it has sent nothing (claimed
// one by one) or waits on its client mid-request (in the loop whose next one waited longest).
TEST(ServingBudget, ConnectionsAreBoundedForAllLoops) {
  TwoLoops loops(ServingLimits{.maxConnections = 2});
  auto& [budget, first, second] = loops;
  using Clock = LoopWaker::Clock;
  EXPECT_TRUE(budget.openConnection());
  EXPECT_TRUE(budget.openConnection());
  EXPECT_FALSE(budget.openConnection());
  EXPECT_EQ(budget.claimLongestWaiting().loop, nullptr);

  auto older = budget.addIdle(second, Clock::time_point(Clock::duration(10)));
  auto newer = budget.addIdle(first, Clock::time_point(Clock::duration(30)));
  first.spareWaiting = 1;  // stalled mid-request since 20
  first.oldestIdleSince = 20;
  auto claim = budget.claimLongestWaiting();
  EXPECT_EQ(claim.loop, &second);
  EXPECT_TRUE(claim.idle);
  EXPECT_TRUE(budget.claimed(older));
  EXPECT_FALSE(budget.claimed(newer));
  claim = budget.claimLongestWaiting();
  EXPECT_EQ(claim.loop, &first);
  EXPECT_FALSE(claim.idle);
  budget.askToClose(first);
  EXPECT_TRUE(woken(first, LoopWaker::kCloseOldestIdle));
  EXPECT_EQ(first.closesAsked, 1u);
  claim = budget.claimLongestWaiting();
  EXPECT_EQ(claim.loop, &first);
  EXPECT_TRUE(claim.idle);
  EXPECT_EQ(budget.claimLongestWaiting().loop, nullptr);
  budget.removeIdle(older);  // closed by their loops
  budget.removeIdle(newer);

  second.spareWaiting = 1;
  second.oldestIdleSince = 10;
  first.spareWaiting = 1;
  EXPECT_EQ(budget.claimLongestWaiting().loop, &second);
  EXPECT_EQ(budget.claimLongestWaiting().loop, &first);
  EXPECT_EQ(budget.claimLongestWaiting().loop, nullptr);

  budget.openInPlaceOfClaimed();
  budget.closeConnection();  // the one claimed, closed by its loop
  EXPECT_FALSE(budget.openConnection());
  budget.closeConnection();
  EXPECT_TRUE(budget.openConnection());
}

}  // namespace
