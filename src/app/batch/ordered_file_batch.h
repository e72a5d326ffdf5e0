#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "app/batch/batch_workers.h"
#include "services/project/file_batch.h"

namespace corvane::app {

// How many bytes of outcomes finished before their turn may wait for it: past that, only the file
// whose turn it is is begun until the use has caught up. Finished out of turn, the lines of a few
// hundred files of a thousand errors each under a long folder path would otherwise wait whole.
inline constexpr std::size_t kWaitingOutcomeBytes = std::size_t{4} << 20;

// The files of one run, each turned into an `Outcome` by `make` on every core while the search for
// them goes on (largest first among the files found so far), and used in the order they were
// added (by rank first, where files are given one), each as soon as it and all before it are done.
// `make` must not throw: what fails goes in its outcome. `weigh`, where given, tells the bytes an
// outcome holds, and the outcomes made but not yet used are kept to about `waitingBound` bytes
// (past it by at most one outcome per thread).
template <class Outcome>
class OrderedFileBatch {
 public:
  using Weigh = std::function<std::size_t(const Outcome&)>;

  OrderedFileBatch(int threads, std::function<Outcome(const std::string& path)> make, Weigh weigh = nullptr,
                   std::size_t waitingBound = kWaitingOutcomeBytes)
      : make_(std::move(make)),
        weigh_(std::move(weigh)),
        waitingBound_(waitingBound),
        workers_(threads, [this](std::size_t index) { run(index); }) {}

  // `size` is the file's size when the search took it, else negative. Files of a lower `rank` are
  // used before those of a higher one, whenever they were added: a search of several patterns at
  // once hands each file on as it meets it, ranked by its pattern.
  void add(std::string path, std::int64_t size, std::size_t rank = 0) {
    const std::int64_t order = size >= 0 ? size : services::orderingSize(path);
    std::size_t index;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      index = paths_.size();
      paths_.push_back(std::move(path));
      ranks_.push_back(rank);
      slots_.emplace_back();
    }
    workers_.offer(index, order);
  }

  // Once every file is added: hands each outcome to `use` in the order added; once `use` returns
  // false, the files not yet begun are dropped. While the next outcome is not ready, the calling
  // thread makes outcomes too.
  template <class Use>
  void useInOrder(Use&& use) {
    workers_.close();
    std::vector<std::size_t> turns;  // the files in the order of use
    {
      std::lock_guard<std::mutex> lock(mutex_);
      turns.resize(paths_.size());
      std::iota(turns.begin(), turns.end(), std::size_t{0});
      std::stable_sort(turns.begin(), turns.end(),
                       [&](std::size_t a, std::size_t b) { return ranks_[a] < ranks_[b]; });
      if (!turns.empty()) next_ = turns.front();
      if (weigh_) holdBackWhileOver();  // the first turn is known only now
    }
    for (std::size_t turn = 0; turn < turns.size(); ++turn) {
      const std::size_t i = turns[turn];
      while (!ready(i) && workers_.processOne()) {
      }
      Outcome outcome;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [&] { return slots_[i].ready; });
        outcome = std::move(slots_[i].outcome);
        waitingBytes_ -= slots_[i].weight;
        next_ = turn + 1 < turns.size() ? turns[turn + 1] : turns.size();
        if (weigh_) holdBackWhileOver();  // unweighed outcomes never hold the workers back
      }
      if (!use(std::move(outcome))) {
        workers_.stop();
        return;
      }
    }
  }

 private:
  struct Slot {
    bool ready = false;
    Outcome outcome;
    std::size_t weight = 0;
  };

  // With the mutex held, after the bytes waiting or the turn changed.
  void holdBackWhileOver() {
    if (waitingBytes_ > waitingBound_) {
      workers_.holdBackAllBut(next_);
    } else {
      workers_.goOn();
    }
  }

  bool ready(std::size_t index) {
    std::lock_guard<std::mutex> lock(mutex_);
    return slots_[index].ready;
  }

  void run(std::size_t index) {
    std::string path;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      path = paths_[index];
    }
    Outcome outcome = make_(path);
    const std::size_t weight = weigh_ ? weigh_(outcome) : 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slots_[index] = {true, std::move(outcome), weight};
      waitingBytes_ += weight;
      if (weight > 0) holdBackWhileOver();
    }
    finished_.notify_one();  // only the using thread waits
  }

  std::function<Outcome(const std::string& path)> make_;
  Weigh weigh_;
  std::size_t waitingBound_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<std::string> paths_;  // with the ranks, the slots and the counts, under the mutex
  std::vector<std::size_t> ranks_;
  std::vector<Slot> slots_;
  std::size_t waitingBytes_ = 0;  // of the outcomes made and not yet used
  std::size_t next_ = 0;          // the file whose turn it is
  BatchWorkers workers_;  // last: its threads end before the rest goes
};

}  // namespace corvane::app
