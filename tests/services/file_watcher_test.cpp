/*
 * Runs the file watcher against real temporary directories and checks which events reach its
 * handler, under which library and key. The handlers run outside the test's own thread, so they
 * append to a mutex-guarded recorder, and the test blocks on it after a change until the expected
 * event arrives. Watchers that start live in an inner scope: they are destroyed before the
 * recorder they write to, and in the longer tests the complete record is checked only after that.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "parsed_units.h"
#include "services/watch/design_file_watch.h"
#include "services/watch/file_watcher.h"
#include "temp_dir.h"

namespace corvane::services {
namespace {

using namespace std::chrono_literals;

// One handler call. In the reparse test `key` also carries the parse outcome, as in "src/a.vhd:
// entity e@1:1".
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
  bool waitFor(const std::string& key, FileEvent event) {
    std::unique_lock lock(mutex_);
    // The reference stays good while the wait releases the lock, since inserting into a std::map
    // moves no other element.
    std::size_t& cursor = cursors_[key];
    // The condition is tested before the first sleep, so an event recorded before the call counts
    // too. After ten seconds without a match the result is false.
    return changed_.wait_for(lock, 10s, [&] {
      for (std::size_t i = cursor; i < seen_.size(); ++i) {
        if (seen_[i].key == key && seen_[i].event == event) {
          // Moves only on a match, and past it, so one record never satisfies two waits for its
          // key. With Added, Modified, Modified recorded, a wait for Modified leaves the cursor at
          // 2 and a second one finds the last entry.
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

  // Returns a copy, so the caller can loop over it without holding the lock.
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Seen> seen_;
  std::map<std::string, std::size_t> cursors_;
};

void writeFile(const std::string& path, const std::string& text, std::ios::openmode mode = std::ios::trunc) {
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // caller's next step.
  std::ofstream(path, std::ios::binary | std::ios::out | mode) << text;
}

TEST(IsVhdlPath, FourExtensionsNoHiddenNames) {
  for (const char* path : {"a.vhd", "x/b.VHD", "x/y/c.vhdl", "d.VHDL", "lib.vhd"}) EXPECT_TRUE(isVhdlPath(path)) << path;
  // Mixed case such as ".Vhd" does not count, and a name starting with a dot rules the path out at
  // any level, directories included.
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

    writeFile(dir / "src/a.vhd", "\n-- more", std::ios::app);
    ASSERT_TRUE(recorder.waitFor("src/a.vhd", FileEvent::FileModified));

    std::filesystem::rename(dir / "src/a.vhd", dir / "src/b.vhd");
    // The two halves of the rename have different keys and so separate cursors: these waits pass
    // whichever is recorded first.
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
    // Written after the three files that must stay silent, so there is an event to wait for; the
    // loop over all records then shows that none of them was reported.
    writeFile(dir / "src/last.vhd", "");
    ASSERT_TRUE(recorder.waitFor("src/last.vhd", FileEvent::FileAdded));
  }
  // Whatever the timing, each file's story starts with its addition and ends with its removal.
  for (const char* key : {"src/a.vhd", "src/b.vhd"}) {
    auto events = recorder.eventsOf(key);
    ASSERT_FALSE(events.empty());
    // Only the ends are compared, because the number of modifications seen in between may vary.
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
  // The dotted name lies beside the project, not in it, and in the same temporary directory as the
  // target, so the rename is a single step within one file system.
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
    // `event` is captured by value because the outer call has returned by the time the handler
    // runs.
    return [&recorder, event](const std::string& library, const std::string& key, const ParseResultPtr& result) {
      recorder.record(library, key + ": " + testing::unitsAndErrors(*result), event);
    };
  };
  DesignFileWatcher updates{record(FileEvent::FileAdded), record(FileEvent::FileModified),
                            [&](const std::string& library, const std::string& key) {
                              recorder.record(library, key, FileEvent::FileRemoved);
                            }};
  {
    FileWatcher watcher(dir / "proj-link", keys, buildLibraryPatterns("/home", {{"work", {"src/*.vhd"}}}),
                        designFileReparser(keys, updates), 2);
    replaceFile(dir, "proj/src/a.vhd", "entity e is end;\n");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: entity e@1:1", FileEvent::FileAdded));

    writeFile(dir / "proj/src/a.vhd", "entity f is end;\n;\nentity g is end;\n");
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: entity f@1:1, entity g@3:1, recovered@2:1", FileEvent::FileModified));

    // A text that fails to parse updates nothing; the next good one does.
    replaceFile(dir, "proj/src/a.vhd", "/* never closed");
    // No wait comes before this, as the failing text leaves no record to wait for.
    replaceFile(dir, "proj/src/a.vhd", "package p is end;\n");
    // A file moved over an existing one is expected as an addition, not a modification.
    ASSERT_TRUE(recorder.waitFor("src/a.vhd: package p@1:1", FileEvent::FileAdded));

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
                          // Thrown after recording, so the wait for bad.vhd can succeed before
                          // anything is logged; stderr is therefore read only once good.vhd has
                          // arrived.
                          if (key == "bad.vhd") throw std::runtime_error("cannot read");
                        },
                        1);
    ::testing::internal::CaptureStderr();
    writeFile(dir / "bad.vhd", "");
    ASSERT_TRUE(recorder.waitFor("bad.vhd", FileEvent::FileAdded));
    writeFile(dir / "good.vhd", "");
    ASSERT_TRUE(recorder.waitFor("good.vhd", FileEvent::FileAdded));
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("bad.vhd: cannot read"), std::string::npos) << errors;
  }
}

TEST(FileWatcher, MissingRootIsAnError) {
  testing::TempDir dir;
  // The constructor itself throws, so the handler, which accepts any arguments, is only a
  // placeholder.
  EXPECT_THROW(FileWatcher(dir / "missing", SourceKeys(dir.path()), {}, [](auto&&...) {}, 1), std::runtime_error);
}

}  // namespace
}  // namespace corvane::services
