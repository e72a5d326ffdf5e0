#include "app/server/accept_loop.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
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

// The first failure of accept that does not pass, kept by the worker that met it for the thread
// that waits in acceptConnections.
class AcceptFailure {
 public:
  void set(std::exception_ptr failure) {
    {
      std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::move(failure);
    }
    arrived_.notify_all();
  }

  [[noreturn]] void waitAndThrow() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return failure_ != nullptr; });
    std::rethrow_exception(failure_);
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::exception_ptr failure_;
};

// The next connection on `listener`; failures that pass are retried after a back-off that
// grows while they go on. Throws services::IoError on any other failure.
FileDescriptor acceptNext(const FileDescriptor& listener, const std::string& path) {
  std::chrono::milliseconds backOff = kFirstBackOff;
  while (true) {
    int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return FileDescriptor(fd);
    int error = errno;
    if (!acceptFailurePasses(error)) throw services::IoError(path, "accept", error);
    if (error != EINTR && error != ECONNABORTED) {
      std::this_thread::sleep_for(backOff);
      backOff = std::min(backOff * 2, kLongestBackOff);
    }
  }
}

// Starts up to kMaxConnections workers, as many as the system gives threads for; returns how many
// started. Each accepts a connection itself and serves it before it accepts the next, so no more
// connections are taken than there are workers, and a connection goes to a thread that is already
// waiting for it, with no hand-over between threads.
int startWorkers(const FileDescriptor& listener, const std::string& path,
                 const std::shared_ptr<const std::vector<MethodRegistration>>& table, AcceptFailure& failure) {
  int started = 0;
  for (; started < kMaxConnections; ++started) {
    try {
      std::thread([&listener, path, table, &failure] {
        while (true) {
          FileDescriptor connection;
          try {
            connection = acceptNext(listener, path);
          } catch (...) {
            failure.set(std::current_exception());
            return;
          }
          runReportingFailures([&] { serveConnection(*table, connection); });
        }
      }).detach();
    } catch (const std::system_error&) {
      break;
    }
  }
  return started;
}

}  // namespace

void acceptConnections(const FileDescriptor& listener, const std::string& path,
                       std::shared_ptr<const std::vector<MethodRegistration>> table) {
  // Lives as long as the workers, which end only when accepting fails for good.
  AcceptFailure& failure = *new AcceptFailure();
  if (startWorkers(listener, path, table, failure) == 0)
    throw std::runtime_error("no thread could be started to serve connections");
  failure.waitAndThrow();
}

}  // namespace corvane::app::server
