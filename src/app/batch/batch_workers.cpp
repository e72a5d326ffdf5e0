#include "app/batch/batch_workers.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

namespace corvane::app {

BatchWorkers::BatchWorkers(int threads, std::function<void(std::size_t)> process)
    : threads_(std::max(threads, 1)), process_(std::move(process)) {}

BatchWorkers::~BatchWorkers() { stop(); }

// Starting a thread takes long on some machines (a third of a millisecond in a virtual machine), so
// the searching thread starts only the first worker, once there is a second item, and the workers
// start the others before they work, while items wait: the search goes on meanwhile.
void BatchWorkers::offer(std::size_t index, std::int64_t size) {
  queue_.offer(index, size);
  if (index == 1 && threads_ > 1) startWorker(first_, threads_ - 2);
}

void BatchWorkers::close() { queue_.close(); }

bool BatchWorkers::processOne() {
  if (stopping_) return false;
  std::optional<std::size_t> index = queue_.tryTake();
  if (!index) return false;
  process_(*index);
  return true;
}

void BatchWorkers::stop() {
  stopping_ = true;
  queue_.clear();
}

void BatchWorkers::holdBackAllBut(std::size_t index) { queue_.restrictTo(index); }

void BatchWorkers::goOn() { queue_.lift(); }

// `more` is how many workers this one's descendants make up. They are split between two children,
// so that starting them all takes a few steps rather than one after another.
void BatchWorkers::startWorker(services::PooledStackThread& slot, int more) {
  slot = services::PooledStackThread([this, more] {
    services::PooledStackThread left, right;  // joined before this worker ends
    const int rightMore = more > 1 ? (more - 2) / 2 : -1;
    const int leftMore = more - 1 - (rightMore + 1);
    if (more > 0 && !stopping_ && queue_.waitForWaitingItem()) {
      try {
        startWorker(left, leftMore);
        if (rightMore >= 0 && !stopping_ && queue_.waitForWaitingItem()) startWorker(right, rightMore);
      } catch (const std::system_error&) {
        // Fewer threads than cores still process every item.
      }
    }
    work();
  });
}

void BatchWorkers::work() {
  while (std::optional<std::size_t> index = queue_.take()) {
    if (stopping_) return;
    process_(*index);
  }
}

}  // namespace corvane::app
