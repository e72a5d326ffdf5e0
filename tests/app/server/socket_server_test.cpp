#include "app/server/socket_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

#include "app/jsonrpc/rpc_connection.h"
#include "app/server/open_file_limit.h"
#include "app/server/request_answer.h"
#include "app/server/serving_seam.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::app::server;
using namespace std::chrono_literals;
using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Requests of the test table currently inside a handler, and the most there were at once.
std::atomic<int> running{0};
std::atomic<int> mostRunning{0};
std::atomic<int> calls{0};
std::atomic<int> sized{0};  // calls of "size"

auto big = std::make_shared<const std::string>(32 << 20, 'b');
auto slice = std::make_shared<const std::string>(64 << 10, 's');
auto mebibyte = std::make_shared<const std::string>(1 << 20, 'm');

// What a test does at the server's seams, from script() until the server has stopped.
std::function<void(ServingSeam, const AnswerQueue*)> atSeam;
std::mutex atSeamMutex;  // a new script while the server runs

// What the system's count of the bytes a client has yet to read says, as a test has it say.
std::function<std::size_t(const AnswerQueue*, std::size_t)> atQueuedCount;

// Whether `holds` came true within a bound that only a failing test reaches.
bool eventually(const std::function<bool()>& holds) {
  for (auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(1ms))
    if (holds()) return true;
  return false;
}


// Bytes the process holds allocated, as the allocator counts them.
std::size_t allocatedBytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return info.uordblks + info.hblkhd;
}

std::vector<MethodRegistration> testTable() {
  std::vector<MethodRegistration> table;
  table.push_back({"info", {}, [](const BoundParams&) -> MethodOutcome { return json{{"pid", 1}}; }});
  // The length of the text given, after a pause in which others may run beside it.
  ParamSpec text{"text", [](const json& value, std::any&) -> std::optional<std::string> {
                   if (value.is_string()) return std::nullopt;
                   return std::string("not a text");
                 }};
  table.push_back({"size", {text}, [](const BoundParams& params) -> MethodOutcome {
                     ++sized;
                     int now = ++running;
                     int most = mostRunning;
                     while (now > most && !mostRunning.compare_exchange_weak(most, now)) {}
                     std::this_thread::sleep_for(20ms);
                     --running;
                     return json(params[0]->get_ref<const std::string&>().size());
                   }});
  // Large answers made of shared text, as completions are.
  auto shared = [](std::shared_ptr<const std::string> text) {
    return [text](const BoundParams&) -> MethodOutcome {
      ++calls;
      AnswerText answer;
      answer.append("\"");
      answer.appendShared(*text);
      answer.append("\"");
      answer.keep(text);
      return answer;
    };
  };
  table.push_back({"big", {}, shared(big)});
  table.push_back({"slice", {}, shared(slice)});
  table.push_back({"mebibyte", {}, shared(mebibyte)});
  // The bytes allocated while it runs, given a text.
  table.push_back({"held", {text}, [](const BoundParams&) -> MethodOutcome { return json(allocatedBytes()); }});
  return table;
}

class SocketServerTest : public ::testing::Test {
 protected:
  void start(ServingLimits limits, std::function<void()> atRest = {}) {
    listener = listenOnUnixSocket(path());
    server = std::make_unique<SocketServer>(listener, path(), std::make_shared<const std::vector<MethodRegistration>>(table),
                                            limits, std::move(atRest));
    serving = std::thread([this] { server->run(); });
  }
  void TearDown() override { stopServer(); }
  // Stops the server and frees its path for the next one.
  void stopServer() {
    if (server) {
      server->stop();
      serving.join();
      server.reset();
      listener = FileDescriptor();
      ::unlink(path().c_str());
    }
    servingSeamHook = nullptr;
    queuedCountSeam = nullptr;
    std::lock_guard lock(atSeamMutex);
    atSeam = nullptr;
    atQueuedCount = nullptr;
  }
  void script(std::function<void(ServingSeam, const AnswerQueue*)> steps) {
    {
      std::lock_guard lock(atSeamMutex);
      atSeam = std::move(steps);
    }
    servingSeamHook = [](ServingSeam seam, const AnswerQueue* queue) {
      std::function<void(ServingSeam, const AnswerQueue*)> now;
      {
        std::lock_guard lock(atSeamMutex);
        now = atSeam;
      }
      if (now) now(seam, queue);
    };
  }
  // The count of what a client has yet to read goes through `counted`.
  void scriptQueuedCount(std::function<std::size_t(const AnswerQueue*, std::size_t)> counted) {
    {
      std::lock_guard lock(atSeamMutex);
      atQueuedCount = std::move(counted);
    }
    queuedCountSeam = [](const AnswerQueue* queue, std::size_t queued) {
      std::function<std::size_t(const AnswerQueue*, std::size_t)> now;
      {
        std::lock_guard lock(atSeamMutex);
        now = atQueuedCount;
      }
      return now ? now(queue, queued) : queued;
    };
  }
  std::string path() const { return dir.path() + "/s.sock"; }

  // Connects and sends `request` (unless empty); the connection stays open.
  FileDescriptor send(const std::string& request) {
    FileDescriptor socket = connectUnixSocket(path());
    if (!request.empty()) writeAll(socket.get(), request, "test");
    return socket;
  }

  corvane::testing::TempDir dir;
  std::vector<MethodRegistration> table = testTable();
  FileDescriptor listener;
  std::unique_ptr<SocketServer> server;
  std::thread serving;
};

// All the server sends until it closes the connection, or what came within `limit`.
std::string receiveAll(const FileDescriptor& socket, std::chrono::milliseconds limit = 30s) {
  std::string received;
  std::vector<char> buffer(1 << 16);
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    pollfd readable{socket.get(), POLLIN, 0};
    if (::poll(&readable, 1, 50) <= 0) continue;
    ssize_t n = ::read(socket.get(), buffer.data(), buffer.size());
    if (n <= 0) break;
    received.append(buffer.data(), static_cast<std::size_t>(n));
  }
  return received;
}

bool closedWithin(const FileDescriptor& socket, std::chrono::milliseconds limit) {
  pollfd readable{socket.get(), POLLIN, 0};
  char byte;
  return ::poll(&readable, 1, static_cast<int>(limit.count())) == 1 && ::read(socket.get(), &byte, 1) == 0;
}

// Whether the server closed its end of `socket`, seen without reading from it.
bool peerGone(const FileDescriptor& socket) {
  return eventually([&] {
    pollfd gone{socket.get(), POLLRDHUP, 0};
    return ::poll(&gone, 1, 0) == 1;
  });
}

std::string request(const std::string& method, const json& params, int id) {
  json value{{"jsonrpc", "2.0"}, {"method", method}, {"id", id}};
  if (!params.is_null()) value["params"] = params;
  return value.dump();
}

TEST_F(SocketServerTest, AnIdleClientIsClosedUnansweredAndAWholeRequestIsAnswered) {
  start({.idleLimit = 100ms});
  FileDescriptor silent = send("");
  FileDescriptor partial = send(R"({"jsonrpc":"2.0","method":"info",)");
  EXPECT_EQ(receiveAll(send(R"({"jsonrpc":"2.0","method":"info","id":1})")),
            R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
  EXPECT_EQ(receiveAll(silent), "");
  EXPECT_EQ(receiveAll(partial), "");
}

// A thousand clients that send nothing, a hundred that send a byte a second and one that never
// reads its 32 MiB answer: 32 clients asking all the while are answered at once.
TEST_F(SocketServerTest, IdleSlowAndUnreadClientsDelayNoOther) {
  raiseOpenFileLimit();
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 2600) GTEST_SKIP() << "needs 2,600 open files, may have " << files.rlim_cur;
  const auto idleLimit = 3s;
  start({.idleLimit = idleLimit, .rateWindow = 10min, .workers = 4});  // here only the idle limit cuts the slow ones

  std::vector<FileDescriptor> silent;
  for (int i = 0; i < 1000; ++i) silent.push_back(send(""));
  std::vector<FileDescriptor> slow;
  for (int i = 0; i < 100; ++i) slow.push_back(send("["));
  std::atomic<bool> done = false;
  std::thread dripping([&] {
    while (!done) {
      for (FileDescriptor& socket : slow) (void)!::write(socket.get(), " ", 1);
      for (int i = 0; i < 10 && !done; ++i) std::this_thread::sleep_for(100ms);
    }
  });
  FileDescriptor unread = send(request("big", nullptr, 9));
  std::this_thread::sleep_for(100ms);  // its answer is being written, as far as the client lets it

  const std::string text(200 << 10, 'x');  // large enough to count as a large request
  std::atomic<int> wrong = 0;
  std::vector<Clock::duration> slowest(32);
  std::vector<std::thread> clients;
  for (int c = 0; c < 32; ++c) {
    clients.emplace_back([&, c] {
      for (int i = 0; i < 20; ++i) {
        std::string asked, expected;
        switch (i % 4) {
          case 0:
            asked = request("info", nullptr, i);
            expected = R"({"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}";
            break;
          case 1:
            asked = request("size", json::array({text}), i);
            expected = R"({"result":204800,"jsonrpc":"2.0","id":)" + std::to_string(i) + "}";
            break;
          case 2:
            asked = "[" + request("info", nullptr, 1) + R"(,{"jsonrpc":"2.0","method":"info"},5])";
            expected = R"([{"result":{"pid":1},"jsonrpc":"2.0","id":1},)"
                       R"({"error":{"data":"empty","code":-32600,"message":"Invalid JSON-RPC 2.0 request"},"jsonrpc":"2.0","id":null}])";
            break;
          default:
            asked = request("nothing", nullptr, i);
            expected = R"({"error":{"code":-32601,"message":"Method not found: nothing"},"jsonrpc":"2.0","id":)" +
                       std::to_string(i) + "}";
        }
        const auto began = Clock::now();
        std::string got = receiveAll(send(asked));
        if (got != expected && wrong++ == 0) ADD_FAILURE() << got.substr(0, 200) << "\n" << expected.substr(0, 200);
        slowest[c] = std::max(slowest[c], Clock::now() - began);
      }
    });
  }
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_LT(*std::max_element(slowest.begin(), slowest.end()), 5s);  // roomy for sanitizers on a busy machine

  // The silent ones go after the idle limit; the slow ones keep theirs alive by sending.
  for (FileDescriptor& socket : silent) ASSERT_TRUE(closedWithin(socket, idleLimit + 5s));
  pollfd slowOne{slow.front().get(), POLLIN, 0};
  EXPECT_EQ(::poll(&slowOne, 1, 0), 0);
  done = true;
  dripping.join();
  // The client that never read was let go after the idle limit too, its answer cut short; it reads
  // only once it is let go, else reading would keep it.
  EXPECT_TRUE(peerGone(unread));
  std::string cut = receiveAll(unread);
  EXPECT_TRUE(cut.starts_with(R"({"result":"bbbb)")) << cut.substr(0, 40);
  EXPECT_LT(cut.size(), big->size());
}

// Past the bound on open connections, the one idle longest makes room for a new one, whichever
// loop serves it, and the others stay open.
TEST_F(SocketServerTest, TheConnectionIdleLongestMakesRoomForANewOne) {
  start({.maxConnections = 8, .eventLoops = 4});
  std::vector<FileDescriptor> idle;
  for (int i = 0; i < 8; ++i) {
    idle.push_back(send(""));
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(receiveAll(send(request("info", nullptr, 1))), R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
  EXPECT_TRUE(closedWithin(idle.front(), 5s));
  for (std::size_t i = 1; i < idle.size(); ++i) EXPECT_FALSE(closedWithin(idle[i], 0ms)) << i;
}

// A burst of new clients at the bound on open connections, accepted by any loop: each is served
// in place of one of the idle ones, none is closed unanswered.
TEST_F(SocketServerTest, ABurstOfNewClientsIsServedInPlaceOfIdleOnes) {
  start({.maxConnections = 8, .eventLoops = 4});
  std::vector<FileDescriptor> idle;
  for (int i = 0; i < 8; ++i) idle.push_back(send(""));
  // Connections are accepted in the order they came: once this one is answered, in place of the
  // first, the idle ones are all in.
  EXPECT_EQ(receiveAll(send(request("info", nullptr, 9))), R"({"result":{"pid":1},"jsonrpc":"2.0","id":9})");
  std::this_thread::sleep_for(50ms);  // and their loops have taken them in
  // Each newcomer holds its place with a request begun, so that all eight need one at once.
  std::vector<FileDescriptor> newcomers;
  for (int i = 0; i < 8; ++i) newcomers.push_back(send(R"([{"jsonrpc":"2.0","method":"info","id":)" + std::to_string(i) + "}"));
  for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_TRUE(closedWithin(idle[i], 5s)) << i;
  for (int i = 0; i < 8; ++i) {
    (void)!::send(newcomers[i].get(), "]", 1, MSG_NOSIGNAL);
    EXPECT_EQ(receiveAll(newcomers[i]), R"([{"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}]") << i;
  }
}

// At the bound on open connections, held by clients stalled mid-request, newcomers that connect
// before they send each take the place of the connection that has waited longest: a stalled one,
// never another newcomer accepted an instant before.
TEST_F(SocketServerTest, NewcomersTakeThePlacesOfClientsStalledMidRequest) {
  start({.maxConnections = 4, .eventLoops = 1});
  std::vector<FileDescriptor> stalled;
  for (int i = 0; i < 4; ++i) stalled.push_back(send(R"({"jsonrpc":"2.0","method":"info",)"));
  std::vector<FileDescriptor> newcomers;
  for (std::size_t i = 0; i < stalled.size(); ++i) {
    newcomers.push_back(send(""));
    EXPECT_TRUE(closedWithin(stalled[i], 5s)) << i;
  }
  for (std::size_t i = 0; i < newcomers.size(); ++i) {
    writeAll(newcomers[i].get(), request("info", nullptr, static_cast<int>(i)), "test");
    EXPECT_EQ(receiveAll(newcomers[i]), R"({"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}") << i;
  }
}

// At the bound on open connections with every one being answered, none can make room: a newcomer
// waits to be accepted until one ends, and is answered then, not closed unanswered.
TEST_F(SocketServerTest, ANewcomerWaitsWhileEveryConnectionIsBeingAnswered) {
  auto holding = std::make_shared<std::atomic<bool>>(true);
  auto begun = std::make_shared<std::atomic<int>>(0);
  struct Release {
    std::shared_ptr<std::atomic<bool>> holding;
    ~Release() { *holding = false; }  // also when an assertion ends the test: the workers go on
  } release{holding};
  script([holding, begun](ServingSeam seam, const AnswerQueue*) {
    if (seam != ServingSeam::JobStarting || begun->fetch_add(1) >= 2) return;
    while (*holding) std::this_thread::sleep_for(1ms);
  });
  start({.maxConnections = 2, .eventLoops = 1, .workers = 2});
  std::vector<FileDescriptor> clients;
  for (int i = 0; i < 2; ++i) clients.push_back(send(request("info", nullptr, i)));
  ASSERT_TRUE(eventually([&] { return *begun == 2; }));
  clients.push_back(send(request("info", nullptr, 2)));
  std::this_thread::sleep_for(50ms);  // time enough to be taken in and turned away, as it was
  *holding = false;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(receiveAll(clients[i]), R"({"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}") << i;
}

// A connection that had sent nothing when it was claimed to make room for a newcomer, but whose
// request has come by the time its loop closes it, is no idle client: it is read and answered.
TEST_F(SocketServerTest, AClaimedConnectionWhoseRequestHasComeIsAnswered) {
  start({.maxConnections = 2, .eventLoops = 1});
  FileDescriptor early = send("");
  std::this_thread::sleep_for(50ms);  // taken in, with nothing sent
  FileDescriptor newcomer;
  auto once = std::make_shared<std::atomic<bool>>(false);
  auto done = std::make_shared<std::atomic<bool>>(false);
  // On the loop, as it hands the other request on: the newcomer connects, then the early client
  // sends, so that the loop sees the newcomer first.
  script([&, once, done](ServingSeam seam, const AnswerQueue*) {
    if (seam != ServingSeam::Posting || once->exchange(true)) return;
    newcomer = send(request("info", nullptr, 2));
    writeAll(early.get(), request("info", nullptr, 1), "test");
    *done = true;
  });
  EXPECT_EQ(receiveAll(send(request("info", nullptr, 0))), R"({"result":{"pid":1},"jsonrpc":"2.0","id":0})");
  ASSERT_TRUE(eventually([&] { return done->load(); }));
  EXPECT_EQ(receiveAll(early), R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
  EXPECT_EQ(receiveAll(newcomer), R"({"result":{"pid":1},"jsonrpc":"2.0","id":2})");
}

// Clients that connect again as soon as they are answered keep new connections waiting on the
// listener all the while: the loop closes the connections it has answered between its accepts,
// so that they never fill the room for connections, and the idle ones are not closed for them.
TEST_F(SocketServerTest, ConnectionsComingWithoutPauseLeaveTheAnsweredOnesToClose) {
  start({.maxConnections = 128, .eventLoops = 1, .workers = 4});
  std::vector<FileDescriptor> idle;
  for (int i = 0; i < 8; ++i) idle.push_back(send(""));
  std::atomic<int> wrong = 0;
  std::vector<std::thread> clients;
  for (int c = 0; c < 32; ++c)
    clients.emplace_back([&] {
      for (int i = 0; i < 300; ++i)
        if (receiveAll(send(request("info", nullptr, i))) != R"({"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}")
          ++wrong;
    });
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(wrong, 0);
  for (std::size_t i = 0; i < idle.size(); ++i) EXPECT_FALSE(closedWithin(idle[i], 0ms)) << i;
}

// A client that stops sending near the end of a request as large as the work budget holds no room
// that a whole request needs: a large request beside it is read and answered while it still waits.
TEST_F(SocketServerTest, ARequestStillBeingReadHoldsNoRoomForWholeOnes) {
  start({.workBytes = 1 << 20, .eventLoops = 2});
  const std::string stalledText = R"({"jsonrpc":"2.0","method":"size","params":[")" + std::string((1 << 20) - 1000, 'x');
  FileDescriptor stalled = send(stalledText);
  std::this_thread::sleep_for(50ms);  // read up to where it stops
  const std::string text(100'000, 'y');
  EXPECT_EQ(receiveAll(send(request("size", json::array({text}), 2)), 20s), R"({"result":100000,"jsonrpc":"2.0","id":2})");
  EXPECT_FALSE(closedWithin(stalled, 0ms));
}

// A request that trickles is closed unanswered, while one sent at once under the same limits is
// answered.
TEST_F(SocketServerTest, ARequestSentTooSlowlyIsClosed) {
  start({.rateWindow = 100ms, .minimumRate = 64 << 10, .paceStep = 0});
  EXPECT_EQ(receiveAll(send(request("info", nullptr, 1))), R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
  FileDescriptor slow = send(R"({"jsonrpc":"2.0","method":"size","params":[")");
  bool closed = false;
  for (int step = 0; step < 1000 && !closed; ++step)
    closed = ::send(slow.get(), "x", 1, MSG_NOSIGNAL) < 0 || closedWithin(slow, 10ms);
  EXPECT_TRUE(closed);
}

// A client that takes a large answer a little at a time is closed before it has all of it, with a
// line naming it.
TEST_F(SocketServerTest, AnAnswerTakenTooSlowlyIsClosed) {
  ::testing::internal::CaptureStderr();
  start({.rateWindow = 100ms, .minimumRate = 1 << 20, .paceStep = 0, .largeSendBuffersTotal = 0});
  FileDescriptor client = send(request("big", nullptr, 1));
  std::vector<char> buffer(1 << 10);
  std::size_t received = 0;
  for (int step = 0; step < 50; ++step) {  // 100 KiB/s, for half a second
    pollfd readable{client.get(), POLLIN, 0};
    if (::poll(&readable, 1, 10) == 1) {
      ssize_t n = ::read(client.get(), buffer.data(), buffer.size());
      if (n <= 0) break;
      received += static_cast<std::size_t>(n);
    }
    std::this_thread::sleep_for(10ms);
  }
  received += receiveAll(client).size();
  EXPECT_GT(received, 0u);
  EXPECT_LT(received, big->size());
  stopServer();
  const std::string lines = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(lines.find("socket server: closed the connection of process " + std::to_string(::getpid()) +
                       ": taking its answer slower than 1024 KiB/s ("),
            std::string::npos)
      << lines;
}

// A client that takes a large answer steadily, however long it takes in all, gets all of it.
TEST_F(SocketServerTest, AnAnswerTakenAtThePaceArrivesWhole) {
  start({.rateWindow = 1s, .minimumRate = 256 << 10, .largeSendBuffersTotal = 0});
  FileDescriptor client = send(request("mebibyte", nullptr, 1));
  std::string received;
  std::vector<char> buffer(16 << 10);
  while (true) {  // 16 KiB a step, a few times the floor; the whole takes several windows
    pollfd readable{client.get(), POLLIN, 0};
    if (::poll(&readable, 1, 1000) != 1) break;
    ssize_t n = ::read(client.get(), buffer.data(), buffer.size());
    if (n <= 0) break;
    received.append(buffer.data(), static_cast<std::size_t>(n));
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_EQ(received, R"({"result":")" + *mebibyte + R"(","jsonrpc":"2.0","id":1})");
}

// An answer sent whole but left unread in the system's queue keeps its room only while its client
// reads it: one that reads nothing is closed at the rate limit, and the next answer gets the room,
// long before the idle limit would have made it.
TEST_F(SocketServerTest, AnAnswerLeftUnreadInTheSystemGivesUpItsRoomAtTheRateLimit) {
  start({.rateWindow = 100ms, .minimumRate = 1 << 20, .unreadTotal = 32 << 10});
  FileDescriptor unread = send(request("slice", nullptr, 1));
  std::this_thread::sleep_for(50ms);  // all of it is handed to the system, nothing read
  const std::string next = receiveAll(send(request("slice", nullptr, 2)), 10s);
  EXPECT_TRUE(next == R"({"result":")" + *slice + R"(","jsonrpc":"2.0","id":2})") << next.size() << " bytes";
}

// An answer all sent, waiting for its client to read the rest (a look with nothing left to send).
bool drainingLook(const AnswerQueue* queue) { return queue->sent() > 0 && queue->unsent() == 0; }

// The system's count of what a client holds can lag behind its reading with no event to follow: a
// client that has read all of its answer, though the count said 1 byte once, is not judged slow on
// that stale count, but closed quietly once a fresh look finds nothing left.
TEST_F(SocketServerTest, ADrainedAnswerIsJudgedOnAFreshCountOfWhatItsClientHolds) {
  ::testing::internal::CaptureStderr();
  auto lagged = std::make_shared<std::atomic<int>>(0);
  scriptQueuedCount([lagged](const AnswerQueue* queue, std::size_t queued) -> std::size_t {
    if (queued == 0 && drainingLook(queue) && lagged->fetch_add(1) == 0) return 1;
    return queued;
  });
  auto withdrawn = std::make_shared<std::atomic<bool>>(false);
  script([withdrawn](ServingSeam seam, const AnswerQueue*) {
    if (seam == ServingSeam::Withdrawn) *withdrawn = true;
  });
  start({.rateWindow = 100ms, .minimumRate = 64 << 10, .paceStep = 0, .unreadTotal = 32 << 10,
         .largeSendBuffersTotal = 0, .eventLoops = 1, .workers = 1});
  FileDescriptor client = send(request("slice", nullptr, 1));
  const std::string answer = receiveAll(client);
  EXPECT_EQ(answer, R"({"result":")" + *slice + R"(","jsonrpc":"2.0","id":1})");
  EXPECT_TRUE(eventually([&] { return withdrawn->load(); }));
  EXPECT_GE(lagged->load(), 1);
  stopServer();
  const std::string lines = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lines.find("slower than"), std::string::npos) << lines;
}

// A client that hangs up before reading all of an answer sent whole is closed at once: what it
// left unread went with it, whatever a look at the count would say.
TEST_F(SocketServerTest, ADrainingAnswerIsClosedWhenItsClientHangsUp) {
  auto hungUp = std::make_shared<std::atomic<bool>>(false);
  auto drained = std::make_shared<std::atomic<bool>>(false);
  scriptQueuedCount([hungUp, drained](const AnswerQueue* queue, std::size_t queued) -> std::size_t {
    if (drainingLook(queue) && queued > 0) *drained = true;
    return queued == 0 && *hungUp ? 1 : queued;  // the count after the hang-up lags
  });
  auto withdrawn = std::make_shared<std::atomic<bool>>(false);
  script([withdrawn](ServingSeam seam, const AnswerQueue*) {
    if (seam == ServingSeam::Withdrawn) *withdrawn = true;
  });
  // Neither the pace nor the idle limit closes it within the test.
  start({.idleLimit = 1h, .rateWindow = 1h, .unreadTotal = 32 << 10, .largeSendBuffersTotal = 0, .eventLoops = 1,
         .workers = 1});
  FileDescriptor client = send(request("slice", nullptr, 1));
  // All of the answer but its last bytes: the rest stays with the client, sent and unread.
  const std::size_t taken = slice->size() - 100;
  std::vector<char> buffer(1 << 10);
  for (std::size_t received = 0; received < taken;) {
    pollfd readable{client.get(), POLLIN, 0};
    if (::poll(&readable, 1, 1000) != 1) break;
    ssize_t n = ::read(client.get(), buffer.data(), std::min(buffer.size(), taken - received));
    if (n <= 0) break;
    received += static_cast<std::size_t>(n);
  }
  ASSERT_TRUE(eventually([&] { return drained->load(); }));
  *hungUp = true;
  client = FileDescriptor();
  EXPECT_TRUE(eventually([&] { return withdrawn->load(); }));
}

// Clients stalled mid-request holding most of the room for requests being read: a large request
// from another client that finds the room full makes the one holding most of it longest give
// way, and is answered; the others stay open.
TEST_F(SocketServerTest, AFullReadingRoomGivesWayToARequestFromAnother) {
  start({.rateWindow = 10min, .readingBytes = 4 << 20, .eventLoops = 2});  // only giving way closes them
  const std::string stalledText = R"({"jsonrpc":"2.0","method":"size","params":[")" + std::string(1200 << 10, 'x');
  std::vector<FileDescriptor> stalled;
  for (int i = 0; i < 3; ++i) {
    stalled.push_back(send(stalledText));
    std::this_thread::sleep_for(20ms);  // read in the order sent
  }
  const std::string text(600 << 10, 'y');
  EXPECT_EQ(receiveAll(send(request("size", json::array({text}), 2)), 10s),
            R"({"result":614400,"jsonrpc":"2.0","id":2})");
  EXPECT_TRUE(closedWithin(stalled[0], 0ms));
  EXPECT_FALSE(closedWithin(stalled[1], 0ms));
  EXPECT_FALSE(closedWithin(stalled[2], 0ms));
}

// Clients that never read their answers fill the room for unread answers: the one holding most
// of it longest gives way, its answer cut short, and every request of a client that reads is
// answered meanwhile.
TEST_F(SocketServerTest, AFullRoomOfUnreadAnswersGivesWayToOthers) {
  start({.unreadTotal = 2 << 20, .largeSendBuffersTotal = 0, .eventLoops = 1, .workers = 2});
  std::vector<FileDescriptor> unread;
  for (int i = 0; i < 4; ++i) unread.push_back(send(request("mebibyte", nullptr, i)));
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(receiveAll(send(request("info", nullptr, i)), 10s),
              R"({"result":{"pid":1},"jsonrpc":"2.0","id":)" + std::to_string(i) + "}")
        << i;
  int cut = 0;
  for (int i = 0; i < 4; ++i) {
    const std::string whole = R"({"result":")" + *mebibyte + R"(","jsonrpc":"2.0","id":)" + std::to_string(i) + "}";
    const std::string got = receiveAll(unread[i]);
    EXPECT_TRUE(whole.starts_with(got)) << i;
    if (got.size() < whole.size()) ++cut;
  }
  EXPECT_GE(cut, 1);
}

// What a client that never reads its answer is sent stays in the system once the server has
// given up on it: no more than its connection's share of the unread bound, however large the
// answer, and a client that reads still gets all of a large one.
TEST_F(SocketServerTest, AClientThatNeverReadsIsLeftNoMoreThanItsShareOfTheUnreadBound) {
  start({.idleLimit = 2s});  // a share of 64 KiB of 256 MiB for 4,096 connections
  FileDescriptor reading = send(request("big", nullptr, 2));
  FileDescriptor unread = send(request("big", nullptr, 1));
  EXPECT_EQ(receiveAll(reading).size(), big->size() + 36);
  EXPECT_TRUE(peerGone(unread));
  const std::string left = receiveAll(unread);
  EXPECT_TRUE(left.starts_with(R"({"result":"bbbb)"));
  EXPECT_LE(left.size(), std::size_t{64} << 10);
}

// A small request goes to the workers ahead of the large work waiting for them: with one worker
// busy on a batch and three more batches waiting, it is answered once the first is done.
TEST_F(SocketServerTest, ASmallRequestGoesAheadOfLargeWorkWaiting) {
  start({.eventLoops = 1, .workers = 1});
  json batch = json::array();
  for (int i = 0; i < 20; ++i) batch.push_back(json{{"jsonrpc", "2.0"}, {"method", "size"}, {"params", {"x"}}, {"id", i}});
  std::string asked = batch.dump();
  asked += std::string((4 << 10) - asked.size(), ' ');  // not a small request
  sized = 0;
  std::vector<FileDescriptor> batches;
  for (int i = 0; i < 4; ++i) batches.push_back(send(asked));
  ASSERT_TRUE(eventually([] { return sized > 0; }));
  EXPECT_EQ(receiveAll(send(request("info", nullptr, 1))), R"({"result":{"pid":1},"jsonrpc":"2.0","id":1})");
  EXPECT_LE(sized, 40);  // the batch under way, and one that may have started before the small one came
  for (FileDescriptor& client : batches) EXPECT_EQ(json::parse(receiveAll(client)).size(), 20u);
}

// While a request is answered its text is held once, in its value: the bytes it was read into
// are given back before the handler runs.
TEST_F(SocketServerTest, ARequestsTextIsHeldOnceWhileItIsAnswered) {
  start({.eventLoops = 1, .workers = 1});
  const std::string asked = request("held", json::array({std::string(8 << 20, 'x')}), 1);
  const std::size_t before = allocatedBytes();
  const json answer = json::parse(receiveAll(send(asked)));
  const auto held = answer.at("result").get<std::size_t>();
  EXPECT_LT(held, before + asked.size() * 3 / 2) << (held - before) / 1024 << " KiB held for the request";
}

// Sixteen requests of 4 MiB at once with room for 8 MiB in work: they are answered a few at a time.
TEST_F(SocketServerTest, LargeRequestsWaitForRoom) {
  start({.workBytes = 8 << 20, .eventLoops = 4, .workers = 16});  // one budget for every loop
  mostRunning = 0;
  const std::string text(4 << 20, 'x');
  std::vector<std::thread> clients;
  std::atomic<int> wrong = 0;
  for (int c = 0; c < 16; ++c)
    clients.emplace_back([&, c] {
      if (receiveAll(send(request("size", json::array({text}), c))) !=
          R"({"result":4194304,"jsonrpc":"2.0","id":)" + std::to_string(c) + "}")
        ++wrong;
    });
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_GE(mostRunning, 1);
  EXPECT_LE(mostRunning, 3);  // the budget, and the one request that may always read beyond it
}

// A batch's answers go out as they are made: a client that does not read holds back the rest of
// its batch, not a whole answer in memory; read, it gets the same text a whole answer has.
TEST_F(SocketServerTest, ABatchAnswersNoFurtherThanItsClientReads) {
  start({.unreadPerConnection = 1 << 20, .largeSendBuffersTotal = 0, .workers = 2});  // default socket buffers
  json batch = json::array();
  for (int i = 0; i < 1000; ++i) batch.push_back(json{{"jsonrpc", "2.0"}, {"method", i % 2 ? "slice" : "nothing"}, {"id", i}});
  calls = 0;
  FileDescriptor client = send(batch.dump());
  std::this_thread::sleep_for(500ms);
  EXPECT_LT(calls, 100);  // 1 MiB and what the socket buffers of 64 KiB answers, not 500
  std::optional<AnswerText> whole = answerRequestValue(table, batch);
  ASSERT_TRUE(whole);
  EXPECT_TRUE(receiveAll(client) == whole->joined());
}

// The worker sends the last pieces of a batch answer while the loop looks whether the answer is
// out: the loop finds the sending claim taken, and the worker sends part of them and finishes
// before the loop goes on. The client still gets every byte.
TEST_F(SocketServerTest, ABatchAnswerArrivesWholeWhenItsWorkerSendsTheEndAsTheLoopLooks) {
  struct Steps {
    std::atomic<int> loopSends = 0;
    std::atomic<bool> lastMade = false, held = false, refused = false;
  };
  auto steps = std::make_shared<Steps>();
  table.push_back({"last", {}, [steps](const BoundParams&) -> MethodOutcome {
                     // The loop has sent what the first element left and waits for the client.
                     eventually([&] { return steps->loopSends > 0; });
                     steps->lastMade = true;
                     AnswerText answer;
                     answer.appendShared(*mebibyte);
                     answer.keep(mebibyte);
                     return answer;
                   }});
  script([steps](ServingSeam seam, const AnswerQueue* queue) {
    if (seam == ServingSeam::LoopReleased) ++steps->loopSends;
    if (seam == ServingSeam::WorkerClaimed && steps->lastMade && !steps->held.exchange(true))
      eventually([&] { return steps->refused.load(); });
    if (seam == ServingSeam::LoopRefused && steps->held && !steps->refused.exchange(true))
      eventually([&] { return queue->finished(); });
  });
  start({.largeSendBuffersTotal = 0, .eventLoops = 1, .workers = 1});  // default socket buffers
  json batch = json::array({json{{"jsonrpc", "2.0"}, {"method", "mebibyte"}, {"id", 1}},
                            json{{"jsonrpc", "2.0"}, {"method", "last"}, {"id", 2}}});
  FileDescriptor client = send(batch.dump());
  ASSERT_TRUE(eventually([&] { return steps->held.load(); }));  // the client reads only now
  std::string received = receiveAll(client);
  EXPECT_TRUE(steps->refused);
  std::optional<AnswerText> whole = answerRequestValue(table, batch);
  ASSERT_TRUE(whole);
  EXPECT_EQ(received.size(), whole->size());
  EXPECT_TRUE(received == whole->joined());
}

// A worker that found its client still there is about to park the rest of a batch when the loop
// closes the connection: the work ends rather than parks, and its request bytes and its place
// among the large requests in work are given back, so that the next large request is answered.
TEST_F(SocketServerTest, WorkThatWouldParkAfterItsClientWentGivesBackItsBytes) {
  struct Steps {
    std::atomic<bool> parking = false, withdrawn = false;
  };
  auto steps = std::make_shared<Steps>();
  script([steps](ServingSeam seam, const AnswerQueue*) {
    if (seam == ServingSeam::Withdrawn) steps->withdrawn = true;
    if (seam == ServingSeam::Parking && !steps->parking.exchange(true))
      eventually([&] { return steps->withdrawn.load(); });
  });
  // The worker parks with more made than the socket takes, so that the loop sends on, and with the
  // answers unread together full, so that it parks whatever its own connection holds.
  start({.workBytes = 1 << 10, .unreadPerConnection = 300 << 10, .unreadTotal = 256 << 10,
         .largeSendBuffersTotal = 0, .eventLoops = 1, .workers = 2});
  json batch = json::array();
  for (int i = 0; i < 40; ++i) batch.push_back(json{{"jsonrpc", "2.0"}, {"method", "slice"}, {"id", i}});
  std::string asked = batch.dump();
  asked.insert(asked.size() - 1, std::string(200 << 10, ' '));  // read in several chunks: a large request
  FileDescriptor client = send(asked);
  ASSERT_TRUE(eventually([&] { return steps->parking.load(); }));
  client = FileDescriptor();  // gone mid-answer: the loop's next send fails and closes the connection
  const std::string text(200 << 10, 'x');
  EXPECT_EQ(receiveAll(send(request("size", json::array({text}), 1)), 10s), R"({"result":204800,"jsonrpc":"2.0","id":1})");
}

// A request whose work fails before any answer is made, or whose sending fails with the claim
// taken, ends its connection without an answer; its bytes are given back and the loop serves on.
TEST_F(SocketServerTest, WorkThatFailsOnTheWayEndsItsConnectionAndGivesBackItsBytes) {
  struct Case {
    const char* name;
    ServingSeam seam;
    void (*fail)();
  };
  const Case cases[] = {
      {"no memory for the request's value", ServingSeam::JobStarting, [] { throw std::bad_alloc(); }},
      {"no thread for a worker", ServingSeam::Posting,
       [] { throw std::system_error(EAGAIN, std::generic_category(), "thread"); }},
      {"no memory for the queue of jobs", ServingSeam::Posting, [] { throw std::bad_alloc(); }},
      {"no memory with the sending claim taken", ServingSeam::WorkerClaimed, [] { throw std::bad_alloc(); }},
  };
  start({.workBytes = 1 << 10, .eventLoops = 1, .workers = 1});
  const std::string text(200 << 10, 'x');  // read in several chunks: a large request
  for (const Case& failing : cases) {
    SCOPED_TRACE(failing.name);
    auto failed = std::make_shared<std::atomic<bool>>(false);
    script([failed, failing](ServingSeam seam, const AnswerQueue*) {
      if (seam == failing.seam && !failed->exchange(true)) failing.fail();
    });
    FileDescriptor client = send(request("size", json::array({text}), 1));
    EXPECT_TRUE(closedWithin(client, 10s));
    EXPECT_TRUE(*failed);
    EXPECT_EQ(receiveAll(send(request("size", json::array({text}), 2)), 10s), R"({"result":204800,"jsonrpc":"2.0","id":2})");
  }
}

// Clients that never read: what the server has handed to the system for them counts against the
// unread bounds until they read it, enlarged send buffers and all, so that answers wait for room
// rather than pile up in the kernel; read, every answer is whole.
TEST_F(SocketServerTest, AnswersHandedToTheSystemCountAsUnreadUntilTheClientReads) {
  struct Case {
    const char* name;
    ServingLimits limits;
    std::vector<std::string> requests;  // one per client
    int mostMade;                       // of the answers (elements of a batch) made before any is read
  };
  json batch = json::array();
  for (int i = 0; i < 200; ++i) batch.push_back(json{{"jsonrpc", "2.0"}, {"method", "slice"}, {"id", i}});
  const Case cases[] = {
      // 1 MiB of 64 KiB answers, and one more
      {"a batch within the bound of its connection", {.unreadPerConnection = 1 << 20, .eventLoops = 1, .workers = 2},
       {batch.dump()}, 18},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    struct Steps {
      std::mutex mutex;
      std::set<const AnswerQueue*> parked;
    };
    auto steps = std::make_shared<Steps>();
    script([steps](ServingSeam seam, const AnswerQueue* queue) {
      std::lock_guard lock(steps->mutex);
      if (seam == ServingSeam::Parking) steps->parked.insert(queue);
    });
    start(test.limits);
    calls = 0;
    std::vector<FileDescriptor> clients;
    for (const std::string& asked : test.requests) clients.push_back(send(asked));
    // Every answer is made or waits for room; none that waits goes on while no client reads.
    const bool isBatch = test.requests.size() == 1;
    EXPECT_TRUE(eventually([&] {
      std::lock_guard lock(steps->mutex);
      return isBatch ? !steps->parked.empty() : calls + steps->parked.size() >= test.requests.size();
    }));
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(calls, test.mostMade);
    std::vector<std::string> received(clients.size());
    std::vector<std::thread> readers;
    for (std::size_t c = 0; c < clients.size(); ++c) readers.emplace_back([&, c] { received[c] = receiveAll(clients[c]); });
    for (std::thread& reader : readers) reader.join();
    for (std::size_t c = 0; c < clients.size(); ++c) {
      std::optional<AnswerText> whole = answerRequestValue(table, json::parse(test.requests[c]));
      ASSERT_TRUE(whole);
      EXPECT_EQ(received[c].size(), whole->size()) << c;
      EXPECT_TRUE(received[c] == whole->joined()) << c;
    }
    stopServer();
  }
}

// A request refused before its end, from a client that sends all of it before it reads: the
// server answers and closes, so that the client's send fails at once and it reads the refusal;
// and a request cut off by the end of its input is no request, but leaves a line, as does each
// refusal.
TEST_F(SocketServerTest, ARefusalReachesAClientStillSendingAndEachCutRequestIsLogged) {
  start({});
  const std::string parseError = R"({"error":{"code":-32700,"message":"Parse error"},"jsonrpc":"2.0","id":null})";
  ::testing::internal::CaptureStderr();
  {
    corvane::app::jsonrpc::RpcConnection client(path());
    // Far more than the system buffers between the two ends: without the close, the send would block.
    client.writeAll(std::string(600, '[') + std::string(16 << 20, ' '));
    const std::optional<json> reply = client.readReply();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->dump(), json::parse(parseError).dump());
  }
  const std::string cut[] = {R"({"jsonrpc":"2.0","method":"info")", "[1,", R"({"a":"b)", "tru", "-"};
  for (const std::string& text : cut) {
    FileDescriptor client = send(text);
    ::shutdown(client.get(), SHUT_WR);
    EXPECT_EQ(receiveAll(client), "") << text;
  }
  // Bytes the scan passes but the reader refuses (no UTF-8 in a string) are told as the others.
  EXPECT_EQ(receiveAll(send("[\"\xff\"]")), parseError);
  FileDescriptor spaces = send("  \n");  // no value begun: nothing to tell
  ::shutdown(spaces.get(), SHUT_WR);
  EXPECT_EQ(receiveAll(spaces), "");
  stopServer();
  const std::string lines = ::testing::internal::GetCapturedStderr();
  auto count = [&](const std::string& text) {
    std::size_t found = 0;
    for (std::size_t at = lines.find(text); at != std::string::npos; at = lines.find(text, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count("its request ended before its value was whole"), std::size(cut)) << lines;
  EXPECT_EQ(count("its request was refused (nested deeper than 512 levels, "), 1u) << lines;
  EXPECT_EQ(count("its request was refused (invalid UTF-8 in a string, 5 bytes read): answered with a parse error\n"), 1u)
      << lines;
  EXPECT_EQ(count("\n"), std::size(cut) + 2) << lines;
}

// What closed connections held goes back to the system once no client is left: a request dropped
// before its end, an answer left unread.
TEST_F(SocketServerTest, TheMemoryOfClosedConnectionsGoesBackOnceNoClientIsLeft) {
  std::atomic<int> released{0};
  // One loop takes the clients in the order they came.
  start({.giveBackStep = std::size_t{32} << 20, .eventLoops = 1}, [&] { ++released; });
  FileDescriptor staying = send(R"({"jsonrpc":"2.0","method":"size","params":[")");
  const int answered = calls;
  { FileDescriptor passing = send(request("big", nullptr, 1)); }
  EXPECT_TRUE(eventually([&] { return calls == answered + 1; }));
  std::this_thread::sleep_for(50ms);  // the passing client's end seen
  EXPECT_EQ(released, 0);  // a client is left: what serves the next requests stays
  staying = FileDescriptor();
  EXPECT_TRUE(eventually([&] { return released == 1; })) << released;
  stopServer();
  start({.giveBackStep = std::size_t{1} << 40});  // never by the step alone
  EXPECT_EQ(server->memoryGivenBack(), 0u);
  {
    FileDescriptor partial = send(R"({"jsonrpc":"2.0","method":"size","params":[")" + std::string(1 << 20, 'x'));
  }
  EXPECT_TRUE(eventually([&] { return server->memoryGivenBack() == 1; })) << server->memoryGivenBack();
  {
    FileDescriptor unread = send(request("big", nullptr, 1));
    char byte;
    ASSERT_EQ(::read(unread.get(), &byte, 1), 1);
  }
  EXPECT_TRUE(eventually([&] { return server->memoryGivenBack() == 2; })) << server->memoryGivenBack();
}

}  // namespace

