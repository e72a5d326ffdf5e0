#include "app/server/accept_loop.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <semaphore>
#include <system_error>
#include <thread>

#include "app/server/connection.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr std::chrono::milliseconds kFirstBackOff{10};
constexpr std::chrono::milliseconds kLongestBackOff{1000};

bool acceptFailurePasses(int error) {
  switch (error) {
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case EMFILE:
    case ENFILE:
    case ENOBUFS:
    case ENOMEM:
    case EAGAIN: return true;
    default: return false;
  }
}

// Gives its connection slot back when the connection's thread ends.
struct SlotRelease {
  std::counting_semaphore<kMaxConnections>& slots;
  ~SlotRelease() { slots.release(); }
};

}  // namespace

void acceptConnections(const FileDescriptor& listener, const std::string& path,
                       std::shared_ptr<const std::vector<MethodRegistration>> table) {
  static std::counting_semaphore<kMaxConnections> slots(kMaxConnections);
  std::chrono::milliseconds backOff = kFirstBackOff;
  auto pause = [&] {
    std::this_thread::sleep_for(backOff);
    backOff = std::min(backOff * 2, kLongestBackOff);
  };
  while (true) {
    slots.acquire();
    int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      int error = errno;
      slots.release();
      if (!acceptFailurePasses(error)) throw services::IoError(path, "accept", error);
      if (error != EINTR && error != ECONNABORTED) pause();
      continue;
    }
    backOff = kFirstBackOff;
    auto connection = std::make_shared<FileDescriptor>(fd);
    try {
      std::thread([connection, table] {
        SlotRelease release{slots};
        runReportingFailures([&] { serveConnection(*table, *connection); });
      }).detach();
    } catch (const std::system_error&) {
      // No thread to be had: this client goes unanswered, later ones wait a little.
      slots.release();
      pause();
    }
  }
}

}  // namespace corvane::app::server
