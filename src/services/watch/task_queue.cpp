/*
 * Events merge into one pending entry per path; a worker takes an entry, which moves the path to
 * in-progress, and later gives the path back with putTask. All state sits behind one mutex. Two
 * counts differ: `freeWorkers` limits tasks held at once, `runningWorkers_` the workers started
 * and not yet retired.
 */
#include "services/watch/task_queue.h"

#include "services/log/fs_log.h"

namespace corvane::services {
namespace {

void debug(const std::string& message) { logMessage(kFsAccessLoggerName, Priority::DEBUG, message); }

std::string describe(const std::string& path, FileEvent event) {
  return path + " " + std::string(fileEventName(event));
}

}  // namespace

TaskQueue::TaskQueue(int workers) : workers_(workers) { tasks_.freeWorkers = workers; }

bool TaskQueue::queueTask(const std::string& path, FileEvent event, EventTime time) {
  debug("queueTask: " + describe(path, event));
  std::lock_guard lock(mutex_);
  auto last = tasks_.lastEventTime.find(path);
  // Equal times are dropped too: after time 7 is accepted, 7 and 5 are ignored and 8 passes.
  if (last != tasks_.lastEventTime.end() && time <= last->second) return false;
  tasks_.lastEventTime[path] = time;

  // A held path must not re-enter `pending`, or a second worker could take it; its events gather
  // in the follow-up instead.
  if (auto held = tasks_.inProgress.find(path); held != tasks_.inProgress.end()) {
    held->second = held->second ? mergeFileEvents(*held->second, event) : event;
  } else if (auto waiting = tasks_.pending.find(path); waiting != tasks_.pending.end()) {
    waiting->second = mergeFileEvents(waiting->second, event);
  } else {
    tasks_.pending.emplace(path, event);
  }

  // `pending` is empty here when the event became a follow-up and nothing else waits, so no new
  // worker is needed.
  if (tasks_.pending.empty() || runningWorkers_ >= workers_) return false;
  ++runningWorkers_;
  return true;
}

std::optional<FileTask> TaskQueue::takeLocked(bool& allBusy) {
  allBusy = false;
  if (tasks_.pending.empty()) {
    debug("No tasks pending");
    return std::nullopt;
  }
  if (tasks_.freeWorkers <= 0) {
    allBusy = true;
    return std::nullopt;
  }
  auto first = tasks_.pending.begin();
  FileTask task{first->first, first->second};
  tasks_.pending.erase(first);
  tasks_.inProgress.emplace(task.path, std::nullopt);
  --tasks_.freeWorkers;
  return task;
}

std::optional<FileTask> TaskQueue::getTask() { return take(false); }

std::optional<FileTask> TaskQueue::getTaskOrRetire() { return take(true); }

std::optional<FileTask> TaskQueue::take(bool retireWhenNone) {
  debug("getTask");
  bool allBusy = false;
  std::optional<FileTask> task;
  {
    std::lock_guard lock(mutex_);
    task = takeLocked(allBusy);
    // Done under the lock that found nothing; otherwise queueTask could still count this worker as
    // running and start none for a new task.
    if (!task && retireWhenNone) --runningWorkers_;
  }
  if (allBusy) debug("All threads busy");
  if (task) debug("Got task: " + describe(task->path, task->event));
  return task;
}

void TaskQueue::putTask(const std::string& path) {
  debug("putTask: " + path);
  std::lock_guard lock(mutex_);
  auto held = tasks_.inProgress.find(path);
  if (held == tasks_.inProgress.end()) return;
  // Overwrites nothing, since a path in progress has no pending entry.
  if (held->second) tasks_.pending[path] = *held->second;
  tasks_.inProgress.erase(held);
  ++tasks_.freeWorkers;
}

Tasks TaskQueue::snapshot() const {
  std::lock_guard lock(mutex_);
  return tasks_;
}

}  // namespace corvane::services
