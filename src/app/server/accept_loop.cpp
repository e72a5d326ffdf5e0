#include "app/server/accept_loop.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <semaphore>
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

// Accepted connections on their way to a worker. The accepting thread takes a
// slot before each accept and a worker gives it back once the connection is
// served, so no more connections are taken than there are workers to serve them.
class Handover {
 public:
  void acquireSlot() { slots_.acquire(); }
  void releaseSlot() { slots_.release(); }
  void setWorkers(int workers) { slots_.release(workers); }

  void put(FileDescriptor connection) {
    {
      std::lock_guard lock(mutex_);
      waiting_.push_back(std::move(connection));
    }
    arrived_.notify_one();
  }

  FileDescriptor take() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !waiting_.empty(); });
    FileDescriptor connection = std::move(waiting_.front());
    waiting_.pop_front();
    return connection;
  }

 private:
  std::counting_semaphore<kMaxConnections> slots_{0};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<FileDescriptor> waiting_;
};

// Starts up to kMaxConnections workers that serve connections from `handover` for the life of
// the process; as many as the system gives threads for. Returns how many started.
int startWorkers(Handover& handover, const std::shared_ptr<const std::vector<MethodRegistration>>& table) {
  int started = 0;
  for (; started < kMaxConnections; ++started) {
    try {
      std::thread([&handover, table] {
        while (true) {
          FileDescriptor connection = handover.take();
          runReportingFailures([&] { serveConnection(*table, connection); });
          connection = FileDescriptor();  // closed before the slot is free again
          handover.releaseSlot();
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
  // Lives as long as the workers, which never end.
  static Handover& handover = *new Handover();
  int workers = startWorkers(handover, table);
  if (workers == 0) throw std::runtime_error("no thread could be started to serve connections");
  handover.setWorkers(workers);
  std::chrono::milliseconds backOff = kFirstBackOff;
  while (true) {
    handover.acquireSlot();
    int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      int error = errno;
      handover.releaseSlot();
      if (!acceptFailurePasses(error)) throw services::IoError(path, "accept", error);
      if (error != EINTR && error != ECONNABORTED) {
        std::this_thread::sleep_for(backOff);
        backOff = std::min(backOff * 2, kLongestBackOff);
      }
      continue;
    }
    backOff = kFirstBackOff;
    handover.put(FileDescriptor(fd));
  }
}

}  // namespace corvane::app::server
