#include "services/serving/served_project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "services/index/held_parse.h"
#include "services/project/project_parse.h"
#include "services/queries/parse_occurrences.h"
#include "services/queries/reference_query.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

struct OpeningProject : ::testing::Test {
  OpeningProject() {
    dir.write("rtl/top.vhd", "entity top is end;\n");
    dir.write("rtl/alu.vhd", "entity alu is port (a : in bit); end;\n");
    config.Libraries = std::vector<LibMapping>{{"work", {"rtl/*.vhd"}}};
  }
  testing::TempDir dir;
  Config config;
};

// The record is whole when a front end starts serving it, before its tables are loaded; once
// open, its tables and snippets hold the configured libraries' files.
TEST_F(OpeningProject, TheRecordIsServedBeforeItsTablesAreLoaded) {
  config.FancySyntaxErrors = true;
  config.CheckOnChange = false;
  ProjectOpening opening;
  std::vector<std::string> parsedFiles;
  opening.parse = [&](const SourceKeys& keys, const std::vector<LibraryPaths>& libraries) {
    for (const LibraryPaths& library : libraries)
      parsedFiles.insert(parsedFiles.end(), library.paths.begin(), library.paths.end());
    return parseFileQuiet(keys, libraries);
  };
  opening.watcherFailed = [](const std::exception& failure) { ADD_FAILURE() << failure.what(); };
  std::size_t entitiesWhenOpened = 99;
  opening.opened = [&](const std::shared_ptr<const ServedProject>& project) {
    entitiesWhenOpened = project->model->index.load()->entityTable.keyCount();
    EXPECT_TRUE(project->fancySyntaxErrors);
    EXPECT_FALSE(project->checkOnChange);
    ASSERT_EQ(project->query.libraryPatterns.size(), 1u);
  };
  OpenedProject opened = openProject(dir.path(), config, opening);
  EXPECT_EQ(entitiesWhenOpened, 0u);
  EXPECT_EQ(parsedFiles.size(), 2u);
  EXPECT_NE(opened.watcher, nullptr);
  const ServedProject& project = *opened.project;
  EXPECT_EQ(project.model->index.load()->entityTable.keyCount(), 2u);
  EXPECT_EQ(project.snippets->snippetsOf(project.model->index.load())->entries().size(), 1u);  // top has no ports
  EXPECT_EQ(project.query.pathMapping(dir / "rtl/top.vhd"), "rtl/top.vhd");
}

TEST_F(OpeningProject, RequestPathsAreTakenAsGivenWhenAsked) {
  ProjectOpening opening;
  opening.parse = [](const SourceKeys& keys, const std::vector<LibraryPaths>& libraries) {
    return parseFileQuiet(keys, libraries);
  };
  opening.watcherFailed = [](const std::exception&) {};
  opening.pathsBelowRoot = false;
  OpenedProject opened = openProject(dir.path(), config, opening);
  EXPECT_EQ(opened.project->query.pathMapping(dir / "rtl/top.vhd"), dir / "rtl/top.vhd");
}

// Once the project is served, what the words of its files denote is resolved ahead, and brought
// to each change of a file on disk: the next references, of the changed file's declaration, read
// the changed file and the file that uses it without resolving a word.
TEST_F(OpeningProject, TheWorkAheadFollowsAFileChangedOnDisk) {
  dir.write("rtl/p.vhd", "package p is\n  constant c : bit := '0';\nend package;\n");
  dir.write("rtl/u.vhd",
            "use work.p.all;\nentity u is\n  port (q : out bit);\nend entity;\n"
            "architecture a of u is\nbegin\n  q <= c;\nend architecture;\n");
  ProjectOpening opening;
  opening.parse = [](const SourceKeys& keys, const std::vector<LibraryPaths>& libraries) {
    return parseFileQuiet(keys, libraries);
  };
  opening.watcherFailed = [](const std::exception& failure) { ADD_FAILURE() << failure.what(); };
  OpenedProject opened = openProject(dir.path(), config, opening);
  opened.startWorkAhead();
  const ProjectModel& model = *opened.project->model;
  // Whether the files' tables are made for the model's tables as they stand, with `text` in p.vhd.
  auto madeFor = [&](const std::string& text) {
    const std::shared_ptr<const Database> index = model.index.load();
    const std::shared_ptr<const ScopeTables> scopes = model.scopes.load();
    for (const char* file : {"rtl/p.vhd", "rtl/u.vhd"}) {
      const ParseResultPtr parse = heldParseOf(*index, file);
      if (!parse || (std::string(file) == "rtl/p.vhd" && *parse->text != text)) return false;
      const std::shared_ptr<const ParseOccurrences> table = keptOccurrences(*parse);
      if (!table || !table->tables().same(index, scopes)) return false;
    }
    return true;
  };
  // The work ahead runs on its own thread: waited for, as the watcher is.
  auto waitFor = [&](const std::string& text) {
    for (int tries = 0; tries < 600 && !madeFor(text); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return madeFor(text);
  };
  ASSERT_TRUE(waitFor("package p is\n  constant c : bit := '0';\nend package;\n"));
  const std::string moved = "-- a line above\npackage p is\n  constant c : bit := '0';\nend package;\n";
  dir.write("rtl/p.vhd", moved);
  ASSERT_TRUE(waitFor(moved));
  const QueryTables tables{model.index.load(), model.scopes.load(), model.index.load(), model.changes.load()};
  ReferenceWork work;
  std::vector<std::string> uses;
  for (const Loc& use : referencesAt(opened.project->query, tables, RequestLocation{dir / "rtl/p.vhd", moved, 2, 11}, &work))
    uses.push_back(use.locFName.substr(use.locFName.rfind('/') + 1) + ":" + std::to_string(use.locLine));
  EXPECT_EQ(uses, std::vector<std::string>{"u.vhd:7"});
  EXPECT_EQ(work.resolved, 0u);
  // Every table brought to it, the change is let go from the record.
  for (int tries = 0; tries < 600 && !model.changes.load()->steps.empty(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(model.changes.load()->steps.empty());
  EXPECT_TRUE(model.changes.load()->keys.empty());
}

// A parse that fails ends the opening with its failure, the watcher stopped with it.
TEST_F(OpeningProject, AFailedParseIsThrown) {
  ProjectOpening opening;
  opening.parse = [](const SourceKeys&, const std::vector<LibraryPaths>&) -> std::vector<LibraryParse> {
    throw std::runtime_error("no parse");
  };
  opening.watcherFailed = [](const std::exception&) {};
  EXPECT_THROW(openProject(dir.path(), config, opening), std::runtime_error);
}

}  // namespace
}  // namespace corvane::services
