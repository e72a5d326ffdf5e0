#include "app/server/stale_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/server/unix_socket.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::app::server;
namespace fs = std::filesystem;

TEST(StaleSocket, NothingAtThePath) {
  corvane::testing::TempDir dir;
  std::ostringstream out;
  stopRunningServer(dir / "corvane.sock", out);
  EXPECT_EQ(out.str(), "Creating socket\n");
}

TEST(StaleSocket, ASocketNobodyListensOnIsRemoved) {
  corvane::testing::TempDir dir;
  const std::string path = dir / "corvane.sock";
  listenOnUnixSocket(path);  // closed again at once: the file stays, nothing listens
  ASSERT_TRUE(fs::is_socket(path));
  std::ostringstream out;
  stopRunningServer(path, out);
  EXPECT_EQ(out.str(), "Creating socket\n");  // no server answered: none is killed
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

// Something listens and never answers (a server hung, another program): no server is killed,
// and what is done is said.
TEST(StaleSocket, AListenerThatNeverEndsIsToldAndItsSocketReplaced) {
  corvane::testing::TempDir dir;
  const std::string path = dir / "corvane.sock";
  FileDescriptor listener = listenOnUnixSocket(path);  // never accepts: the request waits in its queue
  std::ostringstream out;
  stopRunningServer(path, out, std::chrono::milliseconds(100));
  EXPECT_EQ(out.str(), "Creating socket\n" + path +
                           ": whatever listens there gave no answer within 0.1 s; the stale socket file is removed "
                           "and a new one made\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

// Something that answers every request and never ends is no server that stopped: its answer to
// "kill" is not taken for its end, and what is done is said.
TEST(StaleSocket, AListenerThatAnswersKillButStaysIsToldAndItsSocketReplaced) {
  corvane::testing::TempDir dir;
  const std::string path = dir / "corvane.sock";
  FileDescriptor listener = listenOnUnixSocket(path);
  std::vector<FileDescriptor> kept;
  std::thread answering([&] {
    const std::string answer = R"({"jsonrpc": "2.0", "id": null, "error": {"code": -32600, "message": "no"}})";
    for (int i = 0; i < 2; ++i) {
      FileDescriptor connection(::accept(listener.get(), nullptr, nullptr));
      if (!connection.valid()) return;
      char request[4096];
      if (::recv(connection.get(), request, sizeof request, 0) <= 0) return;
      writeAll(connection.get(), answer, "test");
      kept.push_back(std::move(connection));  // open until the test ends
    }
  });
  std::ostringstream out;
  stopRunningServer(path, out, std::chrono::milliseconds(100));
  answering.join();
  EXPECT_EQ(out.str(), "Creating socket\nKilling existing server\n" + path +
                           ": whatever listens there did not stop within 0.1 s; the stale socket file is removed "
                           "and a new one made\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
}

TEST(StaleSocket, AnythingButASocketIsLeftAloneAndStopsTheStart) {
  corvane::testing::TempDir dir;
  const std::string target = dir / "real.sock";
  listenOnUnixSocket(target);
  dir.write("file", "keep me");
  fs::create_directory(dir / "dir");
  fs::create_symlink(target, dir / "link");
  ::mkfifo((dir / "fifo").c_str(), 0600);
  for (const char* name : {"file", "dir", "link", "fifo"}) {
    std::ostringstream out;
    EXPECT_THROW(stopRunningServer(dir / name, out), std::runtime_error) << name;
    EXPECT_EQ(out.str(), "Creating socket\n") << name;
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name))) << name;
  }
  EXPECT_TRUE(fs::is_socket(target));  // a link is never followed to its socket
}

TEST(StaleSocket, TheListeningSocketIsTheOwnersOnly) {
  corvane::testing::TempDir dir;
  const std::string path = dir / "corvane.sock";
  FileDescriptor listener = listenOnUnixSocket(path);
  struct stat status {};
  ASSERT_EQ(::lstat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_THROW(listenOnUnixSocket(path), std::runtime_error);  // taken: bind fails, file stays
  EXPECT_TRUE(fs::is_socket(path));
  EXPECT_THROW(listenOnUnixSocket(dir / std::string(120, 'x')), std::runtime_error);
}

}  // namespace
