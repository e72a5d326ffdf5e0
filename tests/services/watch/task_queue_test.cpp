/*
 * Drives the queue that hands file changes to a limited number of workers. Each event enters
 * through `queueTask` with a path and a time, is merged with what already waits for that path,
 * leaves through `getTask` or `getTaskOrRetire`, and holds a worker until `putTask` names the same
 * path. The tests read the state between these steps from `snapshot`, and the last one reads the
 * steps back from the log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "services/log/fs_log.h"
#include "services/temp_dir.h"
#include "services/watch/task_queue.h"

namespace corvane::services {
namespace {

using enum FileEvent;

// The rows cover each ordered pair of the three events. A later removal wins whatever came before,
// a removal followed by anything else becomes a modification, and a modification leaves an earlier
// addition an addition, so the receiver still learns that the file is new.
TEST(FileEvents, MergeTable) {
  struct Case {
    FileEvent earlier, later;
    FileEvent merged;
  };
  for (const Case& c : std::vector<Case>{{FileAdded, FileAdded, FileAdded},
                                         {FileAdded, FileModified, FileAdded},
                                         {FileAdded, FileRemoved, FileRemoved},
                                         {FileModified, FileAdded, FileModified},
                                         {FileModified, FileModified, FileModified},
                                         {FileModified, FileRemoved, FileRemoved},
                                         {FileRemoved, FileAdded, FileModified},
                                         {FileRemoved, FileModified, FileModified},
                                         {FileRemoved, FileRemoved, FileRemoved}}) {
    EXPECT_EQ(mergeFileEvents(c.earlier, c.later), c.merged)
        << fileEventName(c.earlier) << " then " << fileEventName(c.later);
  }
}

TEST(TaskQueue, PendingEventsMergePerPath) {
  // No task is taken here, so all six events stay pending and merge in place, two for each path.
  TaskQueue queue(4);
  queue.queueTask("a.vhd", FileAdded, 1);
  queue.queueTask("a.vhd", FileRemoved, 2);
  queue.queueTask("b.vhd", FileRemoved, 3);
  queue.queueTask("b.vhd", FileAdded, 4);
  queue.queueTask("c.vhd", FileModified, 5);
  queue.queueTask("c.vhd", FileRemoved, 6);
  // An addition does not cancel a removal: the file may have replaced one already known.
  std::map<std::string, FileEvent> expected = {{"a.vhd", FileRemoved}, {"b.vhd", FileModified}, {"c.vhd", FileRemoved}};
  EXPECT_EQ(queue.snapshot().pending, expected);
}

TEST(TaskQueue, EventsNotLaterThanTheLastAcceptedAreIgnored) {
  TaskQueue queue(4);
  queue.queueTask("a.vhd", FileAdded, 5);
  // Time 5 has already been accepted for this path, so an equal time is dropped just like the
  // older 4 on the next line. If either got through, the pending event would become `FileRemoved`.
  queue.queueTask("a.vhd", FileRemoved, 5);
  queue.queueTask("a.vhd", FileRemoved, 4);
  EXPECT_EQ(queue.snapshot().pending.at("a.vhd"), FileAdded);
  EXPECT_EQ(queue.snapshot().lastEventTime.at("a.vhd"), 5u);
  // 6 is later than 5, so this event counts: added then removed merges to removed, and the
  // recorded time moves on to 6.
  queue.queueTask("a.vhd", FileRemoved, 6);
  EXPECT_EQ(queue.snapshot().pending.at("a.vhd"), FileRemoved);
  EXPECT_EQ(queue.snapshot().lastEventTime.at("a.vhd"), 6u);
}

// Order follows the path's bytes and not the arrival: `B` (0x42) sorts before `a` (0x61), so the
// second event queued is the first handed out.
TEST(TaskQueue, SmallestPathFirstAndNoMoreThanTheFreeWorkers) {
  TaskQueue queue(2);
  queue.queueTask("/a/a.vhd", FileModified, 1);
  queue.queueTask("/a/B.vhd", FileAdded, 2);
  queue.queueTask("/a/x", FileAdded, 3);
  EXPECT_EQ(queue.getTask(), (FileTask{"/a/B.vhd", FileAdded}));
  EXPECT_EQ(queue.getTask(), (FileTask{"/a/a.vhd", FileModified}));
  // `/a/x` still waits, but both workers are taken. It can only leave after `putTask` frees one.
  EXPECT_EQ(queue.getTask(), std::nullopt);
  EXPECT_EQ(queue.snapshot().freeWorkers, 0);
  EXPECT_EQ(queue.snapshot().pending.size(), 1u);
  queue.putTask("/a/B.vhd");
  EXPECT_EQ(queue.getTask(), (FileTask{"/a/x", FileAdded}));
}

TEST(TaskQueue, EventsForAPathInProgressWaitAsItsFollowUp) {
  TaskQueue queue(4);
  queue.queueTask("a.vhd", FileModified, 1);
  ASSERT_EQ(queue.getTask(), (FileTask{"a.vhd", FileModified}));
  queue.queueTask("a.vhd", FileModified, 2);
  queue.queueTask("a.vhd", FileRemoved, 3);
  // Three workers are free, yet nothing is handed out: the only waiting path is in progress, and
  // two workers must not hold the same file. Events 2 and 3 have merged to a removal, which
  // `putTask` releases.
  EXPECT_EQ(queue.getTask(), std::nullopt);
  queue.putTask("a.vhd");
  EXPECT_EQ(queue.getTask(), (FileTask{"a.vhd", FileRemoved}));

  // A file held for a change, then replaced and removed: its removal still comes.
  queue.putTask("a.vhd");
  queue.queueTask("b.vhd", FileModified, 4);
  ASSERT_EQ(queue.getTask(), (FileTask{"b.vhd", FileModified}));
  // The modification is already handed out, so these two events merge only with each other: added
  // then removed gives removed.
  queue.queueTask("b.vhd", FileAdded, 5);
  queue.queueTask("b.vhd", FileRemoved, 6);
  queue.putTask("b.vhd");
  Tasks tasks = queue.snapshot();
  EXPECT_EQ(tasks.pending, (std::map<std::string, FileEvent>{{"b.vhd", FileRemoved}}));
  EXPECT_TRUE(tasks.inProgress.empty());
  EXPECT_EQ(tasks.freeWorkers, 4);
}

// `queueTask` returns true when one more worker is to be started, and `getTaskOrRetire` returning
// nothing means that the calling worker no longer counts. With a limit of 2, the third event finds
// two workers counted and gets false.
TEST(TaskQueue, WorkersNeverOutnumberTheLimit) {
  TaskQueue queue(2);
  EXPECT_TRUE(queue.queueTask("a", FileAdded, 1));
  EXPECT_TRUE(queue.queueTask("b", FileAdded, 2));
  EXPECT_FALSE(queue.queueTask("c", FileAdded, 3));
  // A worker that finds nothing retires, and the next event starts one again.
  ASSERT_TRUE(queue.getTaskOrRetire());
  queue.putTask("a");
  ASSERT_TRUE(queue.getTaskOrRetire());
  queue.putTask("b");
  ASSERT_TRUE(queue.getTaskOrRetire());
  queue.putTask("c");
  // The count drops from 2 to 1 here, so the event for `a` starts a worker and the one for `b`
  // does not.
  EXPECT_FALSE(queue.getTaskOrRetire());
  EXPECT_TRUE(queue.queueTask("a", FileRemoved, 4));
  EXPECT_FALSE(queue.queueTask("b", FileRemoved, 5)) << "both workers run";
  EXPECT_TRUE(queue.getTaskOrRetire());
  EXPECT_TRUE(queue.getTaskOrRetire());
  queue.putTask("a");
  queue.putTask("b");
  // Both workers retire in turn, which brings the count to 0, so the event for `d` starts one
  // again.
  EXPECT_FALSE(queue.getTaskOrRetire());
  EXPECT_FALSE(queue.getTaskOrRetire());
  EXPECT_TRUE(queue.queueTask("d", FileAdded, 6));
}

TEST(TaskQueue, LogsEachStep) {
  testing::TempDir dir;
  std::string path = dir / kFsLogFileName;
  setupFsLogger(kFsAccessLoggerName, path, Priority::DEBUG);
  TaskQueue queue(1);
  queue.getTask();
  queue.queueTask("b.vhd", FileAdded, 1);
  queue.queueTask("a.vhd", FileModified, 2);
  queue.getTask();
  // `b.vhd` is still pending, but the single worker holds `a.vhd`. The log therefore gives the
  // busy message and not the one for an empty queue.
  queue.getTask();
  queue.putTask("a.vhd");
  resetLogging();

  std::ifstream in(path);
  std::vector<std::string> messages;
  // Only the text after the first ` - ` is compared, so whatever the logger writes ahead of it
  // does not matter.
  for (std::string line; std::getline(in, line);) messages.push_back(line.substr(line.find(" - ") + 3));
  std::vector<std::string> expected = {"getTask",          "No tasks pending", "queueTask: b.vhd FileAdded",
                                       "queueTask: a.vhd FileModified", "getTask", "Got task: a.vhd FileModified",
                                       "getTask",          "All threads busy", "putTask: a.vhd"};
  EXPECT_EQ(messages, expected);
}

}  // namespace
}  // namespace corvane::services
