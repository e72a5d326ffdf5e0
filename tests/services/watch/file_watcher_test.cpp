/*
 * Drives a real file watcher over scratch directories and checks that changes on disk arrive as
 * added, modified and removed events under the right library and key. The watcher's handler stores
 * what it gets in a mutex-guarded recorder, while the test thread changes files and waits on that
 * recorder with a time limit. The recorder is declared before the watcher whose handler refers to
 * it, so it is destroyed later. Further tests cover reparsing, failing handlers, whole folders
 * moving, and a kernel queue overflow forced by blocking the reader inside a log handler.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/log/fs_log.h"
#include "services/log/logger.h"
#include "services/parsed_units.h"
#include "services/temp_dir.h"
#include "services/watch/design_file_watch.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {
namespace {

using namespace std::chrono_literals;

struct Seen {
  std::string library;
  std::string key;
  FileEvent event;
  bool operator==(const Seen&) const = default;
};

// Records what the workers hand over and lets the test wait for it.
class Recorder {
 public:
  void record(const std::string& library, const std::string& key, FileEvent event) {
    std::lock_guard lock(mutex_);
    seen_.push_back({library, key, event});
    changed_.notify_all();
  }

  // Waits until (key, event) is recorded after what earlier waits for the key found.
  bool waitFor(const std::string& key, FileEvent event) { return waitFor(key, {event}); }

  // One of `events`, where the watcher may read two quick replacements of a file as one event or two.
  bool waitFor(const std::string& key, std::initializer_list<FileEvent> events) {
    std::unique_lock lock(mutex_);
    // A reference into a std::map stays valid when other keys are inserted, and the lock is held
    // whenever the predicate reads or moves the cursor. A wait that times out leaves it where it
    // was.
    std::size_t& cursor = cursors_[key];
    return changed_.wait_for(lock, 10s, [&] {
      for (std::size_t i = cursor; i < seen_.size(); ++i) {
        if (seen_[i].key == key && std::find(events.begin(), events.end(), seen_[i].event) != events.end()) {
          // Skips past the match and whatever came before it. With a.vhd added, b.vhd added, a.vhd
          // modified in seen_, waiting for a.vhd modified sets its cursor to 3, and a later wait
          // for a.vhd added no longer finds entry 0.
          cursor = i + 1;
          return true;
        }
      }
      return false;
    });
  }

  std::vector<FileEvent> eventsOf(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::vector<FileEvent> events;
    for (const Seen& seen : seen_) {
      if (seen.key == key) events.push_back(seen.event);
    }
    return events;
  }

  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Seen> seen_;
  // For each key, the index in seen_ where its next wait starts; a new key starts at 0, so events
  // that arrived before the first wait still count.
  std::map<std::string, std::size_t> cursors_;
};

// Changes the file in place, emptying it first unless the mode is app. The watcher may therefore
// see the emptied file before the text arrives; replaceFile avoids that.
void writeFile(const std::string& path, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
  std::ofstream(path, std::ios::binary | std::ios::out | mode) << text;
}

TEST(IsVhdlPath, FourExtensionsNoHiddenNames) {
  for (const char* path : {"a.vhd", "x/b.VHD", "x/y/c.vhdl", "d.VHDL", "lib.vhd"}) EXPECT_TRUE(isVhdlPath(path)) << path;
  // Mixed case such as "e.Vhd" is refused, and a leading dot counts in any part of the path:
  // "a/.b/c.vhd" fails because of its folder.
  for (const char* path : {"e.Vhd", "f.vhd~", "g.vhd.swp", "h.vhdx", "i.v", ".x.vhd", ".git/x.vhd", "a/.b/c.vhd"}) {
    EXPECT_FALSE(isVhdlPath(path)) << path;
  }
}

TEST(FileWatcher, CreateModifyRenameRemove) {
  testing::TempDir dir;
  dir.mkdir("src");
  dir.mkdir("other");
  Recorder recorder;
  SourceKeys keys(dir.path());
  {
    FileWatcher watcher(dir.path(), keys, buildLibraryPatterns("/home", {{"lib", {"src/**/*.vhd"}}}),
                        [&](const std::string& library, const std::string& key, FileEvent event) {
                          recorder.record(library, key, event);
                        },
                        2);
    writeFile(dir / "src/a.vhd", "entity a is end;");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd", FileEvent::FileAdded));

    // Appending keeps the file in place, so this must arrive as a modification and not as a second
    // addition.
    writeFile(dir / "src/a.vhd", "\n-- more", std::ios::app);
    ASSERT_TRUE(recorder.waitFor("src/a.vhd", FileEvent::FileModified));

    // A rename has no event of its own for the handler: the old key is removed and the new one
    // added.
    std::filesystem::rename(dir / "src/a.vhd", dir / "src/b.vhd");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd", FileEvent::FileRemoved));
    ASSERT_TRUE(recorder.waitFor("src/b.vhd", FileEvent::FileAdded));

    std::filesystem::remove(dir / "src/b.vhd");
    ASSERT_TRUE(recorder.waitFor("src/b.vhd", FileEvent::FileRemoved));

    // A new directory is watched at once, and what it holds already counts.
    dir.write("src/new/deeper/c.vhd", "");
    ASSERT_TRUE(recorder.waitFor("src/new/deeper/c.vhd", FileEvent::FileAdded));

    // Nothing for hidden names, other extensions, or files of no library.
    writeFile(dir / "src/.hidden.vhd", "");
    writeFile(dir / "src/notes.txt", "");
    writeFile(dir / "other/x.vhd", "");
    // Written after the files to be ignored, so that waiting for it gives their events time to
    // show up before the recorded list is checked.
    writeFile(dir / "src/last.vhd", "");
    ASSERT_TRUE(recorder.waitFor("src/last.vhd", FileEvent::FileAdded));
  }
  // Whatever the timing, each file's story starts with its addition and ends with its removal.
  for (const char* key : {"src/a.vhd", "src/b.vhd"}) {
    // Read after the watcher's scope has ended. Extra modifications in between are allowed,
    // because one write can be seen as an addition followed by a modification.
    auto events = recorder.eventsOf(key);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), FileEvent::FileAdded) << key;
    EXPECT_EQ(events.back(), FileEvent::FileRemoved) << key;
  }
  for (const Seen& seen : recorder.seen()) {
    EXPECT_EQ(seen.library, "lib");
    EXPECT_TRUE(seen.key == "src/a.vhd" || seen.key == "src/b.vhd" || seen.key == "src/new/deeper/c.vhd" ||
                seen.key == "src/last.vhd")
        << seen.key;
  }
}

// Puts a whole new text in place at once, so no reader sees it half written.
void replaceFile(const testing::TempDir& dir, const std::string& relative, const std::string& text) {
  // The temporary file lies in the scratch root, outside the watched project but on the same file
  // system, so the rename swaps the text in as one step.
  writeFile(dir / ".replacement", text);
  std::filesystem::rename(dir / ".replacement", dir / relative);
}

TEST(FileWatcher, ReparsesChangedFilesUnderTheirKeys) {
  testing::TempDir dir;
  dir.mkdir("proj/src");
  // Watched through a link to the project: the keys are still the project's own.
  std::filesystem::create_directory_symlink(dir / "proj", dir / "proj-link");
  SourceKeys keys(dir / "proj");
  Recorder recorder;
  auto record = [&](FileEvent event) {
    // The event is captured by value because the parameter is gone once the callback is returned;
    // the recorder outlives the callbacks.
    return [&recorder, event](const std::string& library, const std::string& key, const ParseResultPtr& result) {
      // The parse summary becomes part of the recorded key, so waiting for a key also checks what
      // was parsed. Removals have no result and keep the bare key.
      recorder.record(library, key + ": " + testing::unitsAndErrors(*result), event);
    };
  };
  DesignFileCallbacks updates{record(FileEvent::FileAdded), record(FileEvent::FileModified),
                            [&](const std::string& library, const std::string& key) {
                              recorder.record(library, key, FileEvent::FileRemoved);
                            }};
  {
    FileWatcher watcher(dir / "proj-link", keys, buildLibraryPatterns("/home", {{"work", {"src/*.vhd"}}}),
                        designFileReparser(keys, updates), 2);
    replaceFile(dir, "proj/src/a.vhd", "entity e is end;\n");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: entity e@1:1", FileEvent::FileAdded));

    writeFile(dir / "proj/src/a.vhd", "entity f is end;\n;\nentity g is end;\n");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: entity f@1:1, entity g@3:1, 1 counted@2:1", FileEvent::FileModified));

    // A text that fails to parse updates nothing; the next good one does.
    replaceFile(dir, "proj/src/a.vhd", "/* never closed");
    replaceFile(dir, "proj/src/a.vhd", "package p is end;\n");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: package p@1:1", {FileEvent::FileAdded, FileEvent::FileModified}));

    std::filesystem::remove(dir / "proj/src/a.vhd");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd", FileEvent::FileRemoved));
  }
  for (const Seen& seen : recorder.seen()) {
    EXPECT_EQ(seen.library, "work");
    EXPECT_TRUE(seen.key.starts_with("src/a.vhd")) << seen.key;
    EXPECT_EQ(seen.key.find("fatal"), std::string::npos) << seen.key;
  }
}

TEST(FileWatcher, AFailingHandlerIsLoggedAndTheWatchGoesOn) {
  testing::TempDir dir;
  Recorder recorder;
  {
    FileWatcher watcher(dir.path(), SourceKeys(dir.path()), buildLibraryPatterns("/home", {{"work", {"*.vhd"}}}),
                        [&](const std::string& library, const std::string& key, FileEvent event) {
                          recorder.record(library, key, event);
                          // Thrown after recording, so the wait for bad.vhd succeeds although its
                          // handling fails.
                          if (key == "bad.vhd") throw std::runtime_error("cannot read");
                        },
                        1);
    ::testing::internal::CaptureStderr();
    writeFile(dir / "bad.vhd", "");
    ASSERT_TRUE(recorder.waitFor("bad.vhd", FileEvent::FileAdded));
    writeFile(dir / "good.vhd", "");
    ASSERT_TRUE(recorder.waitFor("good.vhd", FileEvent::FileAdded));
    // Read after good.vhd has arrived: bad.vhd is recorded before its exception is thrown, so
    // reading right after that first wait could miss the log line.
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("bad.vhd: cannot read"), std::string::npos) << errors;
  }
}

TEST(FileWatcher, FoldersThatAppearOrDisappearBringOrTakeTheirFiles) {
  testing::TempDir dir;
  dir.write("proj/src/uart/tx.vhd", "");
  dir.write("proj/src/uart/rx.vhd", "");
  dir.write("proj/src/old/a.vhd", "");
  dir.write("proj/src/gone/sub/b.vhd", "");
  dir.write("outside/ext/e.vhd", "");
  dir.write("outside/ext/inner/f.vhd", "");
  Recorder recorder;
  SourceKeys keys(dir / "proj");
  FileWatcher watcher(dir / "proj", keys, buildLibraryPatterns("/home", {{"lib", {"src/**/*.vhd"}}}),
                      [&](const std::string& library, const std::string& key, FileEvent event) {
                        recorder.record(library, key, event);
                      },
                      2);
  // Moving a folder raises kernel events for the folder, not for the files in it. The removals of
  // tx.vhd and rx.vhd must come from what the watcher already knew, and their additions from
  // looking into the new folder.
  std::filesystem::rename(dir / "proj/src/uart", dir / "proj/src/serial");
  // Comes from outside the watched tree with a subfolder, so the additions must reach below its
  // first level.
  std::filesystem::rename(dir / "outside/ext", dir / "proj/src/ext");
  std::filesystem::rename(dir / "proj/src/old", dir / "outside/old");
  std::filesystem::remove_all(dir / "proj/src/gone");
  // A file written the moment its folder exists.
  std::filesystem::create_directories(dir / "proj/src/new/deeper");
  writeFile(dir / "proj/src/new/deeper/c.vhd", "");

  // The files may be reported in any order: each key has its own cursor, so waiting for one does
  // not skip events of another.
  for (const char* key : {"src/uart/tx.vhd", "src/uart/rx.vhd", "src/old/a.vhd", "src/gone/sub/b.vhd"})
    EXPECT_TRUE(recorder.waitFor(key, FileEvent::FileRemoved)) << key;
  for (const char* key : {"src/serial/tx.vhd", "src/serial/rx.vhd", "src/ext/e.vhd", "src/ext/inner/f.vhd",
                          "src/new/deeper/c.vhd"})
    EXPECT_TRUE(recorder.waitFor(key, FileEvent::FileAdded)) << key;
}

// Holds every "fs-access" log line, and so the watch's reader thread, until released.
class BlockingLog : public LogHandler {
 public:
  BlockingLog() : LogHandler(Priority::DEBUG) {}
  void write(std::string_view, Priority, std::string_view) override {
    std::unique_lock lock(mutex_);
    ++blocked_;
    changed_.notify_all();
    // Waiting releases the mutex, so the test thread can still enter holdsAWriterWithin() and
    // release(). Once open_ is set it stays set, and later lines pass without stopping.
    changed_.wait(lock, [this] { return open_; });
  }
  // Whether a writer (the watcher's reader) is held within `limit`.
  bool holdsAWriterWithin(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [this] { return blocked_ > 0; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  // Counts the writers that have come in and is never lowered, so it tells that one arrived, not
  // how many are still held.
  int blocked_ = 0;
  bool open_ = false;
};

int maxQueuedEvents() {
  // Stays 0 where the limit cannot be read, which makes the overflow test skip itself.
  int events = 0;
  std::ifstream("/proc/sys/fs/inotify/max_queued_events") >> events;
  return events;
}

TEST(FileWatcher, EventsLostToAnOverflowAreFoundByARescan) {
  const int queueLength = maxQueuedEvents();
  // The flood needs more writes than the queue has places, so a very long queue would make the
  // test too slow.
  if (queueLength <= 0 || queueLength > 100000) GTEST_SKIP() << "event queue of " << queueLength;
  testing::TempDir dir;
  for (const char* file : {"keep.vhd", "changed.vhd", "removed.vhd", "dir/inner.vhd"}) dir.write(file, "entity e is end;");
  auto log = std::make_shared<BlockingLog>();
  removeRootHandlers();
  setLoggerHandler(kFsAccessLoggerName, log, Priority::DEBUG);
  Recorder recorder;
  ::testing::internal::CaptureStderr();
  {
    FileWatcher watcher(dir.path(), SourceKeys(dir.path()), buildLibraryPatterns("/home", {{"work", {"**/*.vhd"}}}),
                        [&](const std::string& library, const std::string& key, FileEvent event) {
                          recorder.record(library, key, event);
                        },
                        2);
    // Its log line stops the reader. A write made before the watches are all set is found by the
    // first walk and logs nothing, so it is made again until the reader is held.
    for (int attempt = 0; attempt < 50; ++attempt) {
      // Each attempt is one blank longer than the last, so the file differs in size every time.
      // The loop gives up after 50 waits of 200 ms, about 10 s.
      writeFile(dir / "first.vhd", std::string(attempt, ' '));
      if (log->holdsAWriterWithin(std::chrono::milliseconds(200))) break;
    }
    // Writes to two files in turn, so that the kernel merges no two events, until its queue overflows.
    int flood[2] = {::open((dir / "flood.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600),
                    ::open((dir / "flood2.txt").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)};
    // With the reader held, nothing drains the queue, and 1000 writes beyond its length overfill
    // it: a limit of 16384 gives 17384 writes. The .txt files match no library pattern, so they
    // add nothing to the recorder.
    for (int i = 0; i < queueLength + 1000; ++i) {
      if (::write(flood[i % 2], "x", 1) != 1) {
        // Records the failure and goes on; an ASSERT would return from the test with the reader
        // still held in write().
        ADD_FAILURE() << "cannot write the flood";
        break;
      }
    }
    for (int fd : flood) ::close(fd);
    // These four changes must follow the flood and precede release(): the full queue drops their
    // events, which leaves comparing the tree with what was known as the way to find them.
    writeFile(dir / "changed.vhd", "entity changed is end;");
    std::filesystem::remove(dir / "removed.vhd");
    writeFile(dir / "new.vhd", "");
    std::filesystem::rename(dir / "dir", dir / "moved");
    log->release();

    // EXPECT rather than ASSERT, since an early return would skip resetLogging() and leave the
    // stderr capture running for later tests.
    EXPECT_TRUE(recorder.waitFor("changed.vhd", FileEvent::FileModified));
    EXPECT_TRUE(recorder.waitFor("removed.vhd", FileEvent::FileRemoved));
    EXPECT_TRUE(recorder.waitFor("new.vhd", FileEvent::FileAdded));
    EXPECT_TRUE(recorder.waitFor("dir/inner.vhd", FileEvent::FileRemoved));
    EXPECT_TRUE(recorder.waitFor("moved/inner.vhd", FileEvent::FileAdded));
    // A rescan reports differences alone: a file that did not change must not be announced again.
    EXPECT_TRUE(recorder.eventsOf("keep.vhd").empty());
  }
  std::string errors = ::testing::internal::GetCapturedStderr();
  resetLogging();
  // rfind from position 0 tests for a prefix; the number of queued events that follows is left
  // unchecked.
  EXPECT_EQ(errors.rfind("corvane: file watch: events were lost (the event queue overflowed); rescanned the tree and queued ", 0), 0u)
      << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(ReadFiles, DifferencesWithTheDiskInPathOrder) {
  ReadFiles files;
  // A stamp has two numbers, and a change in either makes the file modified: b.vhd differs below
  // in the second, d/e.vhd in the first. Entries on one side alone become additions or removals.
  files.reset({{"/p/a.vhd", {1, 10}}, {"/p/b.vhd", {2, 20}}, {"/p/c.vhd", {3, 30}}, {"/p/d/e.vhd", {4, 40}}});
  std::map<std::string, FileStamp> onDisk = {
      {"/p/a.vhd", {1, 10}}, {"/p/b.vhd", {2, 21}}, {"/p/bb.vhd", {5, 50}}, {"/p/d/e.vhd", {5, 40}}, {"/p/z.vhd", {1, 1}}};
  using Change = std::pair<std::string, FileEvent>;
  // Path order is byte order: "/p/b.vhd" comes before "/p/bb.vhd" because a dot sorts before a
  // letter.
  EXPECT_EQ(files.differences(onDisk),
            (std::vector<Change>{{"/p/b.vhd", FileEvent::FileModified},
                                 {"/p/bb.vhd", FileEvent::FileAdded},
                                 {"/p/c.vhd", FileEvent::FileRemoved},
                                 {"/p/d/e.vhd", FileEvent::FileModified},
                                 {"/p/z.vhd", FileEvent::FileAdded}}));
  EXPECT_EQ(files.below("/p/d"), (std::vector<std::string>{"/p/d/e.vhd"}));
  EXPECT_TRUE(files.below("/p/a").empty());  // "/p/a.vhd" is no file below "/p/a"
}

TEST(FileWatcher, MissingRootIsAnError) {
  testing::TempDir dir;
  // The keys are built on a directory that exists, so the exception comes from the missing watch
  // root.
  EXPECT_THROW(FileWatcher(dir / "missing", SourceKeys(dir.path()), {}, [](auto&&...) {}, 1), std::runtime_error);
}

}  // namespace
}  // namespace corvane::services
