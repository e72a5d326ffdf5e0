#pragma once

// The queue of re-parse tasks of the file watcher: one merged pending event
// per path, paths handed out smallest first, a path held by one worker at a
// time (a later event for it waits as its follow-up), and at most
// `workers` tasks in progress at once. Every step is logged to "fs-access"
// at DEBUG.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "services/watch/file_event.h"

namespace corvane::services {

// The queue's state.
struct Tasks {
  std::map<std::string, FileEvent> pending;
  std::map<std::string, std::optional<FileEvent>> inProgress;  // path -> follow-up
  std::map<std::string, EventTime> lastEventTime;
  int freeWorkers = 0;
};

struct FileTask {
  std::string path;
  FileEvent event;

  bool operator==(const FileTask&) const = default;
};

class TaskQueue {
 public:
  explicit TaskQueue(int workers);

  // Queues an event; one not later than the last accepted event of its path
  // is ignored. Returns true when the caller must start a worker for it: the
  // queue then counts that worker as running. Workers never outnumber
  // `workers`, and a queued task always has a running worker to take it.
  bool queueTask(const std::string& path, FileEvent event, EventTime time);

  // The pending task with the smallest path, now in progress; nothing when
  // none is pending or all workers are busy.
  std::optional<FileTask> getTask();

  // As getTask for a running worker: when it yields nothing, the worker is
  // counted as ended, in the same step, and must end.
  std::optional<FileTask> getTaskOrRetire();

  // Returns a path handed out by getTask; its follow-up, if any, becomes pending.
  void putTask(const std::string& path);

  Tasks snapshot() const;

 private:
  std::optional<FileTask> take(bool retireWhenNone);
  std::optional<FileTask> takeLocked(bool& allBusy);

  mutable std::mutex mutex_;
  Tasks tasks_;
  const int workers_;
  int runningWorkers_ = 0;
};

}  // namespace corvane::services
