#include "app/server/unix_socket.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "app/server/open_file_limit.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::app::server;

// A burst of clients that connect without blocking, as event-driven clients do, before the server
// accepts any: every one gets in, none is told to try again.
TEST(UnixSocket, ABurstOfNonBlockingConnectsAllGetIn) {
  constexpr int kClients = 1100;
  raiseOpenFileLimit();
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < kClients + 100) GTEST_SKIP() << "needs 1,200 open files, may have " << files.rlim_cur;
  corvane::testing::TempDir dir;
  const std::string path = dir.path() + "/s.sock";
  FileDescriptor listener = listenOnUnixSocket(path);

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.data(), path.size());
  std::vector<FileDescriptor> clients;
  int refused = 0;
  for (int i = 0; i < kClients; ++i) {
    FileDescriptor client(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    ASSERT_TRUE(client.valid());
    if (::connect(client.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
      EXPECT_EQ(errno, EAGAIN);
      ++refused;
    }
    clients.push_back(std::move(client));
  }
  EXPECT_EQ(refused, 0);
}

}  // namespace
