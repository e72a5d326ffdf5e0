/*
 * Checks the project model's tables after a load, after updates through callbacks and after
 * changes seen by a file watcher. The ProjectModel tests parse texts held in memory, load them
 * with loadProjectModel and compare rows written out as text; updates then come through the
 * callbacks of projectModelCallbacks. The ProjectModelWatch tests use files on disk, where a
 * watcher event leads to projectModelReparser's handler and Handled tells the test thread that it
 * has finished. In both groups readers load model.index and model.scopes as snapshots, which later
 * updates leave unchanged. Row numbers are part of many expected texts because they show which
 * rows were kept and which were put in anew.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/model_tables.h"
#include "services/project/project_parse.h"
#include "services/project/source_discovery.h"
#include "services/temp_dir.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {
namespace {

using testing::entityRows;
using testing::packageRows;
using testing::scopeRows;
using Rows = std::vector<std::string>;

std::pair<std::string, ParseResultPtr> parsedFile(const std::string& key, const std::string& text) {
  // The key is also given to the parser as the file name, and it is what later updates use to find
  // this file's rows.
  return {key, parser::runDesignFileParser(key, text)};
}

// Mixes spellings (Counter and COUNTER, ADDER and Adder), has two architectures for one entity,
// and puts an instantiation inside a block inside a generate, so that case folding and nested
// references both show in the rows.
const char* const kCounter =
    "library ieee;\n"                                             // 1
    "use ieee.std_logic_1164.all, ieee.Numeric_Std.all;\n"        // 2
    "use work.util.all;\n"                                        // 3
    "entity Counter is port (clk : in bit); end;\n"               // 4
    "architecture rtl of Counter is\n"                            // 5
    "begin\n"                                                     // 6
    "  u0: entity work.Leaf port map (x => clk);\n"               // 7
    "  g: for i in 0 to 1 generate\n"                             // 8
    "    b: block begin\n"                                        // 9
    "      u1: ADDER port map (a => clk);\n"                      // 10
    "    end block;\n"                                            // 11
    "  end generate;\n"                                           // 12
    "  u2: Adder port map (a => clk);\n"                          // 13
    "end;\n"                                                      // 14
    "architecture alt of COUNTER is begin end;\n";                // 15

// The body stands before its package, and the use clause between them belongs to the package
// alone. Add is declared twice in the package under two spellings, and Clear is a procedure in the
// body but a signal in the package.
const char* const kUtil =
    "package body Util is\n"                                      // 1
    "  constant E : integer := 2;\n"                              // 2
    "  function Add(x : integer) return integer is begin return x; end;\n"  // 3
    "  procedure Clear is begin end;\n"                           // 4
    "  subtype S is integer;\n"                                   // 5
    "  function \"AND\"(a, b : bit) return bit is begin return a; end;\n"  // 6
    "end;\n"                                                      // 7
    "use work.base.all;\n"                                        // 8
    "package Util is\n"                                           // 9
    "  type T is (Idle, Run);\n"                                  // 10
    "  constant C, D : integer := 1;\n"                           // 11
    "  function Add(x : integer) return integer;\n"               // 12
    "  function ADD(x : real) return real;\n"                     // 13
    "  signal Clear : bit;\n"                                     // 14
    "end;\n";                                                     // 15

// Has a util package of its own, so that the same unit name occurs in two libraries.
const char* const kOther = "use work.util.all;\nentity Leaf is end;\npackage UTIL is end;\n";

// The library name has capitals and comes out in lower case in the rows. src/broken.vhd does not
// parse and must add no rows, without keeping the files around it from being loaded.
std::vector<LibraryParse> fixtureProject() {
  return {{"Work_Lib", {parsedFile("src/counter.vhd", kCounter), parsedFile("src/util.vhd", kUtil),
                        parsedFile("src/broken.vhd", "entity x is")}},
          {"other", {parsedFile("o/leaf.vhd", kOther)}}};
}

TEST(ProjectModel, FixtureProjectGivesTheseRowsInThisOrder) {
  ProjectModel model;
  loadProjectModel(model, fixtureProject(), 3);
  auto index = model.index.load();
  // A row reads as number, file, library.unit@line, imports, then members as lower-case key =
  // spelling as written. Both declarations of Add share the key add, the later one first:
  // add=ADD,Add. The enumeration literals Idle and Run count as members too.
  EXPECT_EQ(packageRows(index->packageTable),
            (Rows{"0 src/util.vhd work_lib.util@9 use:base add=ADD,Add c=C clear=Clear d=D idle=Idle run=Run t=T",
                  "1 o/leaf.vhd other.util@3"}));
  // No use:base here, because that clause comes after the body. The operator "AND" is entered
  // without its quotes.
  EXPECT_EQ(packageRows(index->packageBodyTable),
            (Rows{"0 src/util.vhd work_lib.util@1 add=Add and=AND clear=Clear e=E s=S"}));
  // The three imports come from two use clauses, the first naming two packages. The second
  // architecture adds no entity row.
  EXPECT_EQ(entityRows(index->entityTable),
            (Rows{"0 src/counter.vhd work_lib.counter@4 use:std_logic_1164 use:Numeric_Std use:util",
                  "1 o/leaf.vhd other.leaf@2 use:util"}));

  auto scopes = model.scopes.load();
  EXPECT_EQ(scopeRows(scopes->declarationTable),
            (Rows{"0 src/counter.vhd 4 counter", "1 src/util.vhd 1 util", "2 src/util.vhd 9 util",
                  "3 src/util.vhd 10 t", "4 src/util.vhd 5 s", "5 src/util.vhd 3 add", "6 src/util.vhd 6 and",
                  "7 src/util.vhd 4 clear", "8 src/util.vhd 2 e", "9 src/util.vhd 11 c", "10 src/util.vhd 11 d",
                  "11 o/leaf.vhd 2 leaf", "12 o/leaf.vhd 3 util"}));
  EXPECT_EQ(scopeRows(scopes->referenceTable),
            (Rows{"0 src/counter.vhd 10 adder", "1 src/counter.vhd 13 adder", "2 src/counter.vhd 7 leaf",
                  "3 src/counter.vhd 2 std_logic_1164", "4 src/counter.vhd 2 numeric_std", "5 src/counter.vhd 3 util",
                  "6 src/util.vhd 8 base", "7 o/leaf.vhd 1 util"}));
  // Lookups by name key find every row of the key, oldest first.
  std::vector<std::string> utilFiles;
  // The scope tables are keyed by name without the library, so the util of the other library is
  // found here as well.
  for (const auto* row : scopes->declarationTable.rowsWithKey(std::string("util"))) utilFiles.push_back(row->rowFile);
  EXPECT_EQ(utilFiles, (Rows{"src/util.vhd", "src/util.vhd", "o/leaf.vhd"}));
  // The unit tables are keyed by library and unit, both in lower case, unlike the Work_Lib and
  // Counter that went in.
  EXPECT_EQ(index->entityTable.rowsWithKey(UnitKey{"work_lib", "counter"}).size(), 1u);
}

// A generic package instantiated in every place VHDL-2008 allows (GHDL 2.0 analyses all but the
// generate bodies', whose declarations of packages its parser refuses).
const char* const kInstances =
    "package gp is\n"                                                      // 1
    "  generic (N : natural);\n"                                           // 2
    "end package;\n"                                                       // 3
    "package lib_i is new work.gp generic map (N => 1);\n"                 // 4
    "package user is\n"                                                    // 5
    "  generic (package g is new work.gp generic map (<>));\n"             // 6
    "  procedure p;\n"                                                     // 7
    "end package;\n"                                                       // 8
    "package body user is\n"                                               // 9
    "  procedure p is\n"                                                   // 10
    "    package in_sub is new work.gp generic map (N => 2);\n"            // 11
    "  begin\n"                                                            // 12
    "  end procedure;\n"                                                   // 13
    "end package body;\n"                                                  // 14
    "entity e is\n"                                                        // 15
    "  generic (package eg is new work.gp generic map (<>));\n"            // 16
    "  package in_entity is new work.gp generic map (N => 3);\n"           // 17
    "end entity;\n"                                                        // 18
    "architecture a of e is\n"                                             // 19
    "  package in_arch is new work.gp generic map (N => 4);\n"             // 20
    "  component c is\n"                                                   // 21
    "    generic (package cg is new work.gp generic map (<>));\n"          // 22
    "  end component;\n"                                                   // 23
    "  type pt is protected\n"                                             // 24
    "  end protected;\n"                                                   // 25
    "  type pt is protected body\n"                                        // 26
    "    package in_prot is new work.gp generic map (N => 5);\n"           // 27
    "  end protected body;\n"                                              // 28
    "begin\n"                                                              // 29
    "  b : block\n"                                                        // 30
    "    package in_block is new work.gp generic map (N => 6);\n"          // 31
    "  begin\n"                                                            // 32
    "    process\n"                                                        // 33
    "      package in_proc is new work.gp generic map (N => 7);\n"         // 34
    "    begin\n"                                                          // 35
    "      wait;\n"                                                        // 36
    "    end process;\n"                                                   // 37
    "  end block;\n"                                                       // 38
    "  fg : for i in 0 to 1 generate\n"                                    // 39
    "    package in_for is new work.gp generic map (N => 8);\n"            // 40
    "  begin\n"                                                            // 41
    "  end generate;\n"                                                    // 42
    "  ig : if true generate\n"                                            // 43
    "    package in_if is new work.gp generic map (N => 9);\n"             // 44
    "  begin\n"                                                            // 45
    "  end generate;\n"                                                    // 46
    "  cg2 : case 1 generate\n"                                            // 47
    "    when 1 =>\n"                                                      // 48
    "      package in_case is new work.gp generic map (N => 10);\n"        // 49
    "    begin\n"                                                          // 50
    "    end;\n"                                                           // 51
    "  end generate;\n"                                                    // 52
    "end architecture;\n";                                                 // 53

TEST(ProjectModel, PackageInstantiationsAtAnyDepthAreReferencesOfTheirGenericPackage) {
  ProjectModel model;
  loadProjectModel(model, {{"work", {parsedFile("gp.vhd", kInstances)}}}, 1);
  auto scopes = model.scopes.load();
  std::vector<int64_t> lines;
  // The lines are taken in the order the lookup gives, so the comparison below checks the order as
  // well as the completeness.
  for (const auto* row : scopes->referenceTable.rowsWithKey(std::string("gp"))) lines.push_back(row->rowValue.startLine);
  EXPECT_EQ(lines, (std::vector<int64_t>{4, 6, 11, 16, 17, 20, 22, 27, 31, 34, 40, 44, 49}));
  // The row marks the generic package's name.
  const auto* first = scopes->referenceTable.rowsWithKey(std::string("gp")).front();
  EXPECT_EQ(first->rowValue.name.line, 4u);
  // Lines count from 1 but characters from 0: in "package lib_i is new work.gp" the g of gp has 26
  // characters before it, so the mark skips the "work." prefix.
  EXPECT_EQ(first->rowValue.name.character, 26u);
}

TEST(ProjectModel, UpdatesReplaceOneFilesRowsAndShareTheRest) {
  ProjectModel model;
  loadProjectModel(model, fixtureProject(), 2);
  // Held across the updates below, to show that they build new tables and do not change the ones a
  // reader already has.
  auto before = model.scopes.load();
  DesignFileCallbacks watcher = projectModelCallbacks(model);

  // Added again under a key it already has: replaced, not doubled.
  auto [key, parsed] = parsedFile("src/util.vhd", "package Renamed is constant K : integer := 0; end;\n");
  watcher.onFileAdded("Work_Lib", key, parsed);
  auto index = model.index.load();
  // The row of o/leaf.vhd keeps its number 1, and the new one gets 2: a replaced file's rows go to
  // the end, and number 0 is not used again.
  EXPECT_EQ(packageRows(index->packageTable),
            (Rows{"1 o/leaf.vhd other.util@3", "2 src/util.vhd work_lib.renamed@1 k=K"}));
  // The new text has no package body, so the old body's row must go too; the update covers the
  // tables the new parse adds nothing to.
  EXPECT_TRUE(packageRows(index->packageBodyTable).empty());
  auto scopes = model.scopes.load();
  // Numbers 1 to 10 belonged to the old src/util.vhd and are gone; its two new rows continue at
  // 13, after the 13 rows of the load.
  EXPECT_EQ(scopeRows(scopes->declarationTable),
            (Rows{"0 src/counter.vhd 4 counter", "11 o/leaf.vhd 2 leaf", "12 o/leaf.vhd 3 util",
                  "13 src/util.vhd 1 renamed", "14 src/util.vhd 1 k"}));
  // The old src/util.vhd held one reference, to base, and the new text holds none: 8 rows become
  // 7.
  EXPECT_EQ(scopes->referenceTable.rowCount(), before->referenceTable.rowCount() - 1);
  // A snapshot taken earlier is unchanged.
  EXPECT_EQ(before->declarationTable.rowCount(), 13u);

  watcher.onFileRemoved("Work_Lib", "src/counter.vhd");
  // Removing a file that has no rows must leave the tables as they are and not fail.
  watcher.onFileRemoved("Work_Lib", "src/never-seen.vhd");
  EXPECT_TRUE(entityRows(model.index.load()->entityTable) == (Rows{"1 o/leaf.vhd other.leaf@2 use:util"}));
  // The six references of src/counter.vhd are gone, and the remaining row still has the number it
  // got at the load.
  EXPECT_EQ(scopeRows(model.scopes.load()->referenceTable), (Rows{"7 o/leaf.vhd 1 util"}));
}

TEST(ProjectModel, ContextDeclarationsAreIndexedAndFollowTheirFile) {
  ProjectModel model;
  loadProjectModel(model, {{"lib", {parsedFile("c.vhd", "context Ctx is\n  use work.util.all;\nend context;\n")}}}, 2);
  // Gives file@line and the imports of the first row for the name, or "none" if there is no row.
  // It loads a new snapshot at each call, so it can be used again after an update.
  auto contextOf = [&](const std::string& name) {
    auto rows = model.index.load()->contextTable.rowsWithKey(UnitKey{"lib", name});
    return rows.empty() ? std::string("none")
                        : rows.front()->rowFile.str() + "@" + std::to_string(rows.front()->rowValue.importer.start.line) +
                              testing::importsText(rows.front()->rowValue);
  };
  EXPECT_EQ(contextOf("ctx"), "c.vhd@1 use:util");
  DesignFileCallbacks watcher = projectModelCallbacks(model);
  auto [key, parsed] = parsedFile("c.vhd", "\ncontext other is\nend context;\n");
  watcher.onFileAdded("lib", key, parsed);
  // The same file now declares another context, so the old name must no longer be found.
  EXPECT_EQ(contextOf("ctx"), "none");
  EXPECT_EQ(contextOf("other"), "c.vhd@2");
  watcher.onFileRemoved("lib", "c.vhd");
  EXPECT_EQ(contextOf("other"), "none");
}

TEST(ProjectModel, ConcurrentUpdatesOfDistinctFilesLoseNothing) {
  ProjectModel model;
  // An empty load leaves no rows, so the totals checked at the end come from the threads' updates
  // alone.
  loadProjectModel(model, {}, 1);
  DesignFileCallbacks watcher = projectModelCallbacks(model);
  std::vector<std::pair<std::string, ParseResultPtr>> files;
  for (int i = 0; i < 64; ++i) {
    std::string n = std::to_string(i);
    // Parsed before the threads start, so that they spend their time contending for the model.
    // Each text gives one package row and two declaration rows.
    files.push_back(parsedFile("f" + n + ".vhd", "package p" + n + " is constant c" + n + " : integer := 1; end;\n"));
  }
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([&, t] {
      // Thread t takes files t, t + 8, t + 16 and so on, so no two threads touch the same file and
      // the outcome does not depend on their timing.
      for (int i = t; i < 64; i += 8) {
        watcher.onFileAdded("lib", files[i].first, files[i].second);
        // The odd files are sent a second time, which must replace their rows and not add to them.
        if (i % 2 == 1) watcher.onFileModified("lib", files[i].first, files[i].second);
        // Readers meanwhile always see complete snapshots.
        auto scopes = model.scopes.load();
        // A file brings a package and a constant, so an odd count would mean a snapshot with half
        // of a file in it.
        EXPECT_EQ(scopes->declarationTable.rowCount() % 2, 0u);
      }
    });
  }
  // All threads have to finish before the totals are compared.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(model.index.load()->packageTable.rowCount(), 64u);
  auto scopes = model.scopes.load();
  // 64 files with two declarations each. A lost update would give fewer rows, and a modification
  // that doubled them more.
  EXPECT_EQ(scopes->declarationTable.rowCount(), 128u);
  for (int i = 0; i < 64; ++i) {
    // Looks for each constant by name, since a missing file and a doubled one could cancel out in
    // the totals.
    EXPECT_EQ(scopes->declarationTable.rowsWithKey("c" + std::to_string(i)).size(), 1u) << i;
  }
}

}  // namespace
}  // namespace corvane::services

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
  // The handlers run on the watcher's threads while the test thread reads the counts, hence the
  // lock around each access to count_.
  void done(const std::string& key) {
    std::lock_guard lock(mutex_);
    ++count_[key];
    changed_.notify_all();
  }
  int count(const std::string& key) {
    std::lock_guard lock(mutex_);
    // A key not yet in the map is entered with zero, which is the right starting count for a file
    // that does not exist yet.
    return count_[key];
  }
  bool waitFor(const std::string& key, int count) {
    std::unique_lock lock(mutex_);
    // The predicate is checked before the first wait, so an event finished earlier is not missed.
    // False is returned if the count is not reached within ten seconds.
    return changed_.wait_for(lock, 10s, [&] { return count_[key] >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> count_;
};

// Puts a whole new text in place at once: one event, never a half-written file.
void replaceFile(const ::corvane::testing::TempDir& dir, const std::string& relative, const std::string& text) {
  std::ofstream(dir / ".replacement", std::ios::binary) << text;
  std::filesystem::rename(dir / ".replacement", dir / relative);
}

// "file line key" of every row of both scope tables, declarations first.
Rows scopeText(const ScopeTables& scopes) {
  Rows rows;
  for (const auto* table : {&scopes.declarationTable, &scopes.referenceTable}) {
    // Keeps what follows the first space, so "3 src/b.vhd 1 a" gives "src/b.vhd 1 a" and the
    // comparison does not depend on how many updates came before.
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

  // Declared before the watcher, whose handler refers to it. Locals are destroyed in reverse
  // order, so the watcher goes first.
  Handled handled;
  FileTaskHandler update = projectModelReparser(keys, model);
  FileWatcher watcher(dir.path(), keys, buildLibraryPatterns("/home", {{"lib", {"src/**/*.vhd"}}}),
                      [&](const std::string& library, const std::string& key, FileEvent event) {
                        // Counted after the update returns: a count that has gone up means that
                        // the tables already show the change.
                        update(library, key, event);
                        handled.done(key);
                      },
                      2);
  auto step = [&](const std::string& key, auto change) {
    // Read before the change is made. Once the file has changed, the event may be counted at any
    // moment, and before + 1 would ask for one too many.
    int before = handled.count(key);
    change();
    return handled.waitFor(key, before + 1);
  };

  ASSERT_TRUE(step("src/b.vhd", [&] { replaceFile(dir, "src/b.vhd", "use work.a.all;\nentity B is end;\n"); }));
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"0 src/b.vhd lib.b@2 use:a"}));
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/a.vhd 1 a", "src/a.vhd 1 k", "src/b.vhd 2 b", "src/b.vhd 1 a"}));

  ASSERT_TRUE(step("src/a.vhd", [&] { replaceFile(dir, "src/a.vhd", "\npackage A2 is end;\n"); }));
  EXPECT_EQ(packageRows(model.index.load()->packageTable), (Rows{"1 src/a.vhd lib.a2@2"}));
  // Replacing src/a.vhd moved its declarations behind those of src/b.vhd. The reference to a in
  // src/b.vhd stays, for references are kept by name whether or not the name is declared.
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/b.vhd 2 b", "src/a.vhd 2 a2", "src/b.vhd 1 a"}));

  // A text that no longer parses keeps the rows of the last good one.
  auto indexBefore = model.index.load();
  auto scopesBefore = model.scopes.load();
  // The handler finishes for a broken text as well, so step can wait for it as for the others.
  ASSERT_TRUE(step("src/a.vhd", [&] { replaceFile(dir, "src/a.vhd", "/* never closed"); }));
  // Same pointer, not just equal rows: for a text that does not parse no new snapshot is put in
  // place.
  EXPECT_EQ(model.index.load(), indexBefore);
  EXPECT_EQ(model.scopes.load(), scopesBefore);

  ASSERT_TRUE(step("src/a.vhd", [&] { std::filesystem::remove(dir / "src/a.vhd"); }));
  EXPECT_TRUE(packageRows(model.index.load()->packageTable).empty());
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/b.vhd 2 b", "src/b.vhd 1 a"}));

  // Renaming touches two keys, and step watches the old one. The count for the new key is read
  // before the rename, for the same reason as inside step.
  int cBefore = handled.count("src/c.vhd");
  ASSERT_TRUE(step("src/b.vhd", [&] { std::filesystem::rename(dir / "src/b.vhd", dir / "src/c.vhd"); }));
  ASSERT_TRUE(handled.waitFor("src/c.vhd", cBefore + 1));
  // The entity is entered anew under the new file, with number 1 after the 0 it had as src/b.vhd.
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"1 src/c.vhd lib.b@2 use:a"}));
  EXPECT_EQ(scopeText(*model.scopes.load()), (Rows{"src/c.vhd 2 b", "src/c.vhd 1 a"}));
}

TEST(ProjectModelWatch, AChangeSeenWhileTheProjectLoadsIsAppliedOverTheLoad) {
  ::corvane::testing::TempDir dir;
  dir.write("src/a.vhd", "entity A is end;\n");
  SourceKeys keys(dir.path());
  std::vector<LibraryParse> parsed = parseFileQuiet(keys, {{"lib", {dir / "src/a.vhd"}}});
  // From here on parsed is out of date: it holds A while the disk holds A2.
  replaceFile(dir, "src/a.vhd", "entity A2 is end;\n");  // changed after the parse read it

  ProjectModel model;
  FileTaskHandler update = projectModelReparser(keys, model);
  // The update is begun before the load and has to be held back until the load is done. Otherwise
  // the load would put the outdated A in place with no further event to correct it.
  std::thread watcherWorker([&] { update("lib", "src/a.vhd", FileEvent::FileModified); });
  std::this_thread::sleep_for(50ms);  // time enough for an update that does not wait to land first
  loadProjectModel(model, parsed, 1);
  watcherWorker.join();
  // Both steps show in the number: the load gave A row 0, and the update replaced it with A2 in
  // row 1.
  EXPECT_EQ(entityRows(model.index.load()->entityTable), (Rows{"1 src/a.vhd lib.a2@1"}));
}

// Each key of each table with the files of its rows in the order lookups give them, then every
// entity in the order of the entity snippets: what the answers of a server list, in their order.
Rows listedOrder(const ProjectModel& model) {
  Rows out;
  // Takes the key's text as a function, since unit tables are keyed by library and unit and scope
  // tables by a plain name.
  auto table = [&](const std::string& name, const auto& rows, auto keyText) {
    rows.forEachKey([&](const auto& key) {
      std::string line = name + " " + keyText(key) + ":";
      for (const auto* row : rows.rowsWithKey(key)) line += " " + row->rowFile.str();
      out.push_back(line);
    });
  };
  auto unit = [](const UnitKey& key) { return key.library + "." + key.unit; };
  auto name = [](const std::string& key) { return key; };
  // One snapshot of each is loaded and used for the whole listing, so an update in between cannot
  // mix two states of a table.
  auto index = model.index.load();
  auto scopes = model.scopes.load();
  table("package", index->packageTable, unit);
  table("body", index->packageBodyTable, unit);
  table("entity", index->entityTable, unit);
  table("declared", scopes->declarationTable, name);
  table("referenced", scopes->referenceTable, name);
  std::string entities = "entities:";
  for (const auto* row : index->entityTable.rowsInOrder()) entities += " " + row->rowFile.str();
  out.push_back(entities);
  return out;
}

// After the watcher's updates (files added, changed, removed, a link to a folder appearing), the
// tables list what a fresh start on the same tree lists, in the same order.
TEST(ProjectModelWatch, WatchedTablesListWhatAFreshStartLists) {
  ::corvane::testing::TempDir dir;
  // Only proj is watched. outside lies next to it, so its file can enter the tables through the
  // link alone.
  const std::string root = dir.mkdir("proj");
  auto write = [&](const std::string& relative, const std::string& text) { replaceFile(dir, relative, text); };
  dir.mkdir("proj/src/sub");
  dir.mkdir("proj/other");
  write("proj/src/a.vhd", "package p is end;\nentity e is end;\n");
  write("proj/src/sub/b.vhd", "package p is end;\nentity e is end;\n");
  write("proj/src/c.vhd", "use work.p.all;\nentity e is end;\n-- some more text\n");
  write("proj/other/x.vhd", "package p is end;\n");
  // Already there before the watcher starts; the step that creates the link brings it in without
  // any write to the file itself.
  dir.write("outside/ext/e.vhd", "package p is end;\nentity e is end; -- and longer\n");
  const std::vector<LibraryPaths> configured = {{"lib", {"src/**/*.vhd"}}, {"alt", {"other/*.vhd"}}};
  SourceKeys keys(root);
  // A function and not a value, so that a fresh start builds the patterns from the tree as it is
  // at that moment, with the link or without.
  auto patterns = [&] { return buildLibraryPatterns("/home", configured, &keys); };
  auto freshStart = [&] {
    auto model = std::make_unique<ProjectModel>();
    ::testing::internal::CaptureStderr();
    // Repeats the whole start: find the files, parse them, load them. What this prints to stderr
    // is captured and dropped.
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
  // The watcher is started first and the load follows, so a file changed during the load would
  // still bring an event.
  loadProjectModel(model, parseFileQuiet(keys, findVhdlFiles(root, "/home", configured)), 2, patterns());
  // Confirms that both models agree before any change, so that a later difference comes from an
  // update.
  ASSERT_EQ(listedOrder(model), listedOrder(*freshStart()));
  auto step = [&](const std::string& key, auto change) {
    int before = handled.count(key);
    change();
    return handled.waitFor(key, before + 1);
  };

  struct Step {
    const char* what;
    // The linked file is known by the canonical path of its target, since that is the key its
    // events arrive under.
    std::string key;
    std::function<void()> change;
  };
  // Order matters, as a step starts from the tree the one before left. The sizes change on
  // purpose: src/a.vhd becomes the longest file, and other/y.vhd repeats the text of other/x.vhd
  // and src/d.vhd, so an order that depends on size or on arrival would show up against the fresh
  // start.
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
    // Without the event the tables may be half way between two states, so the test stops here and
    // names the step.
    ASSERT_TRUE(step(s.key, s.change)) << s.what;
    // A new model is loaded for each comparison, which makes the current tree and not an earlier
    // listing the measure.
    EXPECT_EQ(listedOrder(model), listedOrder(*freshStart())) << s.what;
  }
}

}  // namespace
}  // namespace corvane::services
