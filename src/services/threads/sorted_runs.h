#pragma once

// Sorted runs that arrive one by one (each file's lines, sorted where they were made) merged into
// one sorted sequence as they come: a run is merged with the one before it while that one is no
// longer, so the runs kept shrink from the oldest to the newest, there are never more than about
// log2 of the elements, and each element is moved about log2 times in all. The merging is spread
// over the arrivals instead of waiting for the last one.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace corvane::services {

template <class T>
class SortedRuns {
 public:
  // `run` must be sorted.
  void add(std::vector<T> run) {
    if (run.empty()) return;
    runs_.push_back(std::move(run));
    while (runs_.size() >= 2 && runs_[runs_.size() - 2].size() <= runs_.back().size()) mergeLastTwo();
  }

  // Every element added, sorted; equal elements in the order they were added.
  std::vector<T> take() {
    while (runs_.size() >= 2) mergeLastTwo();
    std::vector<T> all = runs_.empty() ? std::vector<T>{} : std::move(runs_.back());
    runs_.clear();
    return all;
  }

 private:
  void mergeLastTwo() {
    std::vector<T> later = std::move(runs_.back());
    runs_.pop_back();
    std::vector<T>& earlier = runs_.back();
    std::vector<T> merged;
    merged.reserve(earlier.size() + later.size());
    std::merge(std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()),
               std::make_move_iterator(later.begin()), std::make_move_iterator(later.end()),
               std::back_inserter(merged));
    earlier = std::move(merged);
  }

  std::vector<std::vector<T>> runs_;  // each sorted, each shorter than the one before
};

}  // namespace corvane::services
