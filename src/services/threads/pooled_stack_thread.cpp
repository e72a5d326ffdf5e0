/*
 * Runs threads on stacks that are mapped here and used again. The constructor takes a stack from a
 * process-wide store, which maps a new one when none is free, and join puts it back once the
 * thread has ended. The store's mutex guards the list of free stacks; the sizes are set once, when
 * the store is made, and are then read without it.
 */
#include "services/threads/pooled_stack_thread.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>
#include <vector>

namespace corvane::services {
namespace {

struct StackStore {
  std::mutex mutex;
  std::vector<void*> free;  // mappings of `mappedSize` bytes
  std::size_t guardSize = 0;
  std::size_t mappedSize = 0;
};

// Never destroyed: a thread may still end while static destructors run.
StackStore& store() {
  static StackStore* s = [] {
    auto* made = new StackStore;
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t size = 0;
    pthread_attr_t attr;
    if (::pthread_attr_init(&attr) == 0) {
      ::pthread_attr_getstacksize(&attr, &size);
      ::pthread_attr_destroy(&attr);
    }
    // Also covers a size that could not be read, which is still 0 here.
    if (size < (std::size_t{1} << 20)) size = std::size_t{8} << 20;
    made->guardSize = page;
    // Rounded up to whole pages, plus one for the guard: 8 MiB with 4096-byte pages gives 8392704
    // bytes.
    made->mappedSize = (size + page - 1) / page * page + page;
    return made;
  }();
  return *s;
}

void* takeStack() {
  StackStore& s = store();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.free.empty()) {
      void* stack = s.free.back();
      s.free.pop_back();
      return stack;
    }
  }
  void* stack = ::mmap(nullptr, s.mappedSize, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK | MAP_NORESERVE, -1, 0);
  if (stack == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "cannot map a thread's stack");
  // Stacks grow downwards on the usual processors, so an overflow hits this lowest page and faults
  // instead of overwriting a neighbouring mapping. The protection stays on while the stack is
  // reused.
  if (::mprotect(stack, s.guardSize, PROT_NONE) != 0) {
    // Saved first, since munmap may change errno.
    const int error = errno;
    ::munmap(stack, s.mappedSize);
    throw std::system_error(error, std::generic_category(), "cannot guard a thread's stack");
  }
  return stack;
}

void giveStackBack(void* stack) {
  StackStore& s = store();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.free.push_back(stack);
}

void* runBody(void* started) {
  // Owns the function from here on and destroys it on this thread, before a join can return.
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(started));
  try {
    (*body)();
  } catch (...) {
    std::terminate();  // as for an exception leaving a std::thread
  }
  return nullptr;
}

}  // namespace

PooledStackThread::PooledStackThread(std::function<void()> body) {
  StackStore& s = store();
  void* stack = takeStack();
  pthread_attr_t attr;
  int error = ::pthread_attr_init(&attr);
  if (error == 0) {
    // The thread is given only the part above the guard page.
    error = ::pthread_attr_setstack(&attr, static_cast<char*>(stack) + s.guardSize, s.mappedSize - s.guardSize);
    if (error == 0) {
      auto started = std::make_unique<std::function<void()>>(std::move(body));
      error = ::pthread_create(&thread_, &attr, runBody, started.get());
      // The new thread owns the function only if it was started; otherwise `started` still frees
      // it.
      if (error == 0) started.release();
    }
    ::pthread_attr_destroy(&attr);
  }
  if (error != 0) {
    giveStackBack(stack);
    throw std::system_error(error, std::generic_category(), "cannot start a thread");
  }
  stack_ = stack;
  running_ = true;
}

PooledStackThread::PooledStackThread(PooledStackThread&& other) noexcept
    : thread_(other.thread_), stack_(std::exchange(other.stack_, nullptr)), running_(std::exchange(other.running_, false)) {}

PooledStackThread& PooledStackThread::operator=(PooledStackThread&& other) noexcept {
  if (this != &other) {
    // The thread held so far must end before its handle and stack are overwritten, so assigning
    // may block.
    join();
    thread_ = other.thread_;
    stack_ = std::exchange(other.stack_, nullptr);
    running_ = std::exchange(other.running_, false);
  }
  return *this;
}

void PooledStackThread::join() noexcept {
  if (!running_) return;
  ::pthread_join(thread_, nullptr);
  running_ = false;
  // Only after the join, or another thread could be given a stack still in use.
  giveStackBack(std::exchange(stack_, nullptr));
}

}  // namespace corvane::services
