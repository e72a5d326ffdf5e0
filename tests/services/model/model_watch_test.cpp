/*
 * Runs a real FileWatcher over a temporary tree and checks that the project model's tables follow
 * the files. A change on disk becomes an event, the handler from projectModelReparser updates the
 * model, and Handled then counts the event so that the test thread knows when to look. The tests
 * read the tables through snapshots loaded from model.index and model.scopes. One test calls the
 * handler from its own thread instead, to fix the order of an update and a load still to come; the
 * last compares the watched model with one loaded afresh after each change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "services/model/project_model.h"
#include "services/model_tables.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/temp_dir.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {
namespace {

using namespace std::chrono_literals;
using testing::entityRows;
using testing::packageRows;
using testing::scopeRows;
using Rows = std::vector<std::string>;

// Counts the events the handler has finished, per key.
class Handled {
 public:
  // Called on a watcher thread after the update has returned, so a waiter that sees the new count
  // also sees the new tables.
  void done(const std::string& key) {
    std::lock_guard lock(mutex_);
    ++count_[key];
    changed_.notify_all();
  }
  int count(const std::string& key) {
    std::lock_guard lock(mutex_);
    // The lookup inserts a zero for a key not seen before, so a file yet to be created starts at
    // 0.
    return count_[key];
  }
  bool waitFor(const std::string& key, int count) {
    std::unique_lock lock(mutex_);
    // Waits for at least count, since one change may bring more than one event; false means that
    // ten seconds passed without it.
    return changed_.wait_for(lock, 10s, [&] { return count_[key] >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> count_;
};

// Puts a whole new text in place at once: one event, never a half-written file.
void replaceFile(const ::corvane::testing::TempDir& dir, const std::string& relative, const std::string& text) {
  // The unnamed stream is closed at the end of this statement, so the text is fully written before
  // the rename makes it visible.
  std::ofstream(dir / ".replacement", std::ios::binary) << text;
  std::filesystem::rename(dir / ".replacement", dir / relative);
}

// "file line key" of every row of both scope tables, declarations first.
Rows scopeText(const ScopeTables& scopes) {
  Rows rows;
  for (const auto* table : {&scopes.declarationTable, &scopes.referenceTable}) {
    // Cuts off the leading row number: "0 src/a.vhd 1 a" becomes "src/a.vhd 1 a". Row numbers
    // depend on earlier updates, and these checks are about order and content.
    for (std::string& row : scopeRows(*table)) rows.push_back(row.substr(row.find(' ') + 1));
  }
  return rows;
}

TEST(ProjectModelWatch, TablesFollowAddModifyBrokenRemoveRename) {
  ::corvane::testing::TempDir dir;
  dir.write("src/a.vhd", "package A is constant K : integer := 1; end;\n");
  SourceKeys keys(dir.path());
  ProjectModel model;
  loadProjectModel(model, parseFileQuiet(keys, {{"lib", {dir / "src/a.vhd"}}}), 2);
  ASSERT_EQ(scopeText(*model.scopes.load()), (Rows{"src/a.vhd 1 a", "src/a.vhd 1 k"}));

  Handled handled;
  FileTaskHandler update = projectModelReparser(keys, model);
  FileWatcher watcher(dir.path(), keys, buildLibraryPatterns("/home", {{"lib", {"src/**/*.vhd"}}}),
                      [&](const std::string& library, const std::string& key, FileEvent event) {
                        // The update has to come before done, or the test could read the tables
                        // too early.
                        update(library, key, event);
                        handled.done(key);
                      },
                      2);
  auto step = [&](const std::string& key, auto change) {
    // The count is taken before the change. Taken after it, the event might already be included,
    // and the wait would be for one more that does not come.
    int before = handled.count(key);
    change();
    return handled.waitFor(key, before + 1);
  };

  ASSERT_TRUE(step("src/b.vhd", [&] { replaceFile(dir, "src/b.vhd", "use work.a.all;\nentity B is end;\n"); }));
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"0 src/b.vhd lib.b@2 use:a"}));
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/a.vhd 1 a", "src/a.vhd 1 k", "src/b.vhd 2 b", "src/b.vhd 1 a"}));

  ASSERT_TRUE(step("src/a.vhd", [&] { replaceFile(dir, "src/a.vhd", "\npackage A2 is end;\n"); }));
  EXPECT_EQ(packageRows(model.index.load()->packageTable), (Rows{"1 src/a.vhd lib.a2@2"}));
  // The new rows of src/a.vhd now come after those of src/b.vhd, whose reference to a stays
  // although no package of that name is left.
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/b.vhd 2 b", "src/a.vhd 2 a2", "src/b.vhd 1 a"}));

  // A text that no longer parses keeps the rows of the last good one.
  auto indexBefore = model.index.load();
  auto scopesBefore = model.scopes.load();
  ASSERT_TRUE(step("src/a.vhd", [&] { replaceFile(dir, "src/a.vhd", "/* never closed"); }));
  // Compares the snapshot pointers, not their contents: the failed parse must not publish even an
  // equal copy.
  EXPECT_EQ(model.index.load(), indexBefore);
  EXPECT_EQ(model.scopes.load(), scopesBefore);

  ASSERT_TRUE(step("src/a.vhd", [&] { std::filesystem::remove(dir / "src/a.vhd"); }));
  EXPECT_TRUE(packageRows(model.index.load()->packageTable).empty());
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/b.vhd 2 b", "src/b.vhd 1 a"}));

  // A rename brings an event for the old key and one for the new. step waits for src/b.vhd, so the
  // count of src/c.vhd has to be read here, before the rename.
  int cBefore = handled.count("src/c.vhd");
  ASSERT_TRUE(step("src/b.vhd", [&] { std::filesystem::rename(dir / "src/b.vhd", dir / "src/c.vhd"); }));
  ASSERT_TRUE(handled.waitFor("src/c.vhd", cBefore + 1));
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"1 src/c.vhd lib.b@2 use:a"}));
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/c.vhd 2 b", "src/c.vhd 1 a"}));
}

TEST(ProjectModelWatch, AChangeSeenWhileTheProjectLoadsIsAppliedOverTheLoad) {
  ::corvane::testing::TempDir dir;
  dir.write("src/a.vhd", "entity A is end;\n");
  SourceKeys keys(dir.path());
  std::vector<LibraryParse> parsed = parseFileQuiet(keys, {{"lib", {dir / "src/a.vhd"}}});
  replaceFile(dir, "src/a.vhd", "entity A2 is end;\n");  // changed after the parse read it

  ProjectModel model;
  FileTaskHandler update = projectModelReparser(keys, model);
  // Stands in for a watcher thread whose event arrives before the load. The update has to wait for
  // the load: if it went first, the older parse would be loaded over it and A would come back.
  std::thread watcherWorker([&] { update("lib", "src/a.vhd", FileEvent::FileModified); });
  std::this_thread::sleep_for(50ms);  // time enough for an update that does not wait to land first
  loadProjectModel(model, parsed, 1);
  watcherWorker.join();
  // Number 1 tells that the load put in A as row 0 and the update then replaced it.
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"1 src/a.vhd lib.a2@1"}));
}

// Each key of each table with the files of its rows in the order lookups give them, then every
// entity in the order of the entity snippets: what the answers of a server list, in their order.
Rows listedOrder(const ProjectModel& model) {
  Rows out;
  // Writes one line per key, such as "package lib.p: src/a.vhd src/c.vhd". Row numbers are left
  // out because they differ between an updated model and a fresh one.
  auto table = [&](const std::string& name, const auto& rows, auto keyText) {
    rows.forEachKey([&](const auto& key) {
      std::string line = name + " " + keyText(key) + ":";
      for (const auto* row : rows.rowsWithKey(key)) line += " " + row->rowFile;
      out.push_back(line);
    });
  };
  auto unit = [](const UnitKey& key) { return key.library + "." + key.unit; };
  auto name = [](const std::string& key) { return key; };
  auto index = model.index.load();
  auto scopes = model.scopes.load();
  table("package", index->packageTable, unit);
  table("body", index->packageBodyTable, unit);
  table("entity", index->entityTable, unit);
  table("declared", scopes->declarationTable, name);
  table("referenced", scopes->referenceTable, name);
  std::string entities = "entities:";
  for (const auto* row : index->entityTable.rowsInOrder()) entities += " " + row->rowFile;
  out.push_back(entities);
  return out;
}

// After the watcher's updates (files added, changed, removed, a link to a folder appearing), the
// tables list what a fresh start on the same tree lists, in the same order.
TEST(ProjectModelWatch, WatchedTablesListWhatAFreshStartLists) {
  ::corvane::testing::TempDir dir;
  // The watched root is a subfolder, so the replacement files and the outside folder lie beyond
  // it.
  const std::string root = dir.mkdir("proj");
  auto write = [&](const std::string& relative, const std::string& text) { replaceFile(dir, relative, text); };
  dir.mkdir("proj/src/sub");
  dir.mkdir("proj/other");
  write("proj/src/a.vhd", "package p is end;\nentity e is end;\n");
  write("proj/src/sub/b.vhd", "package p is end;\nentity e is end;\n");
  write("proj/src/c.vhd", "use work.p.all;\nentity e is end;\n-- some more text\n");
  write("proj/other/x.vhd", "package p is end;\n");
  dir.write("outside/ext/e.vhd", "package p is end;\nentity e is end; -- and longer\n");
  const std::vector<LibraryPaths> configured = {{"lib", {"src/**/*.vhd"}}, {"alt", {"other/*.vhd"}}};
  SourceKeys keys(root);
  // Built anew at each call, so that a fresh start after the link has appeared works from the tree
  // as it then is.
  auto patterns = [&] { return buildLibraryPatterns("/home", configured, &keys); };
  auto freshStart = [&] {
    auto model = std::make_unique<ProjectModel>();
    ::testing::internal::CaptureStderr();
    // Captures and drops what loading prints to stderr, to keep the repeated fresh starts out of
    // the test's output.
    loadProjectModel(*model, parseFileQuiet(keys, findVhdlFiles(root, "/home", configured)), 2, patterns());
    ::testing::internal::GetCapturedStderr();
    return model;
  };

  ProjectModel model;
  Handled handled;
  FileTaskHandler update = projectModelReparser(keys, model);
  FileWatcher watcher(root, keys, patterns(),
                      [&](const std::string& library, const std::string& key, FileEvent event) {
                        update(library, key, event);
                        handled.done(key);
                      },
                      2);
  // Loaded with the watcher already running, so that no change can fall between the two.
  loadProjectModel(model, parseFileQuiet(keys, findVhdlFiles(root, "/home", configured)), 2, patterns());
  ASSERT_EQ(listedOrder(model), listedOrder(*freshStart()));
  auto step = [&](const std::string& key, auto change) {
    int before = handled.count(key);
    change();
    return handled.waitFor(key, before + 1);
  };

  struct Step {
    const char* what;
    // The key whose event ends the wait. For a file reached through the link it is the canonical
    // path of the target, not the path through src/ext.
    std::string key;
    std::function<void()> change;
  };
  // The steps build on one another and vary the file sizes. other/y.vhd has the same text as
  // other/x.vhd and src/d.vhd, so files of equal size must also be listed in the same order by
  // both models.
  const std::vector<Step> steps = {
      {"a small file added", "src/d.vhd", [&] { write("proj/src/d.vhd", "package p is end;\n"); }},
      {"a file grown", "src/a.vhd",
       [&] { write("proj/src/a.vhd", "package p is end;\nentity e is end;\n-- now the longest of all files\n"); }},
      {"a file removed", "src/sub/b.vhd", [&] { std::filesystem::remove(dir / "proj/src/sub/b.vhd"); }},
      {"a link to a folder", std::filesystem::canonical(dir / "outside/ext/e.vhd").string(),
       [&] { std::filesystem::create_directory_symlink(dir / "outside/ext", dir / "proj/src/ext"); }},
      {"an equal size in the other library", "other/y.vhd", [&] { write("proj/other/y.vhd", "package p is end;\n"); }},
      {"the link removed", std::filesystem::canonical(dir / "outside/ext/e.vhd").string(),
       [&] { std::filesystem::remove(dir / "proj/src/ext"); }},
  };
  for (const Step& s : steps) {
    // A missing event ends the test, since the later steps need the tree and tables this one
    // leaves.
    ASSERT_TRUE(step(s.key, s.change)) << s.what;
    EXPECT_EQ(listedOrder(model), listedOrder(*freshStart())) << s.what;
  }
}

}  // namespace
}  // namespace corvane::services
