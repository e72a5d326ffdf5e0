#include "services/serving/served_project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "services/index/held_parse.h"
#include "services/project/project_parse.h"
#include "services/queries/parse_occurrences.h"
#include "services/queries/reference_query.h"
#include "services/serving/project_requests.h"
#include "services/temp_dir.h"
#include "text/derived_tables.h"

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
// the changed file and the files that use it without resolving a word, a file of an architecture
// alone among them, also once it is changed itself.
TEST_F(OpeningProject, TheWorkAheadFollowsAFileChangedOnDisk) {
  std::map<std::string, std::string> texts{
      {"rtl/p.vhd", "package p is\n  constant c : bit := '0';\nend package;\n"},
      {"rtl/u.vhd",
       "use work.p.all;\nentity u is\n  port (q : out bit);\nend entity;\n"
       "architecture a of u is\nbegin\n  q <= c;\nend architecture;\n"},
      {"rtl/u_b.vhd", "architecture b of u is\nbegin\n  q <= c;\nend architecture;\n"}};
  for (const auto& [file, text] : texts) dir.write(file, text);
  ProjectOpening opening;
  opening.parse = [](const SourceKeys& keys, const std::vector<LibraryPaths>& libraries) {
    return parseFileQuiet(keys, libraries);
  };
  opening.watcherFailed = [](const std::exception& failure) { ADD_FAILURE() << failure.what(); };
  OpenedProject opened = openProject(dir.path(), config, opening);
  opened.startWorkAhead();
  const ProjectModel& model = *opened.project->model;
  // Whether the tables of `files` are made for the model's tables as they stand, of their texts. A
  // table that a change leaves alone is held as it stands, for the tables it was made for.
  auto madeFor = [&](const std::vector<std::string>& files) {
    const std::shared_ptr<const Database> index = model.index.load();
    const std::shared_ptr<const ScopeTables> scopes = model.scopes.load();
    for (const std::string& file : files) {
      const ParseResultPtr parse = heldParseOf(*index, file);
      if (!parse || *parse->text != texts[file]) return false;
      const std::shared_ptr<const ParseOccurrences> table = keptOccurrences(*parse);
      if (!table || !table->tables().same(index, scopes)) return false;
    }
    return true;
  };
  // The work ahead runs on its own thread: waited for, as the watcher is.
  auto waitFor = [&](const std::vector<std::string>& files) {
    for (int tries = 0; tries < 600 && !madeFor(files); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return madeFor(files);
  };
  auto usesOfTheConstant = [&](ReferenceWork& work) {
    const QueryTables tables{model.index.load(), model.scopes.load(), model.index.load(), model.changes.load()};
    std::vector<std::string> uses;
    const RequestLocation request{dir / "rtl/p.vhd", texts["rtl/p.vhd"], 2, 11};
    for (const Loc& use : referencesAt(opened.project->query, tables, request, &work))
      uses.push_back(use.locFName.substr(use.locFName.rfind('/') + 1) + ":" + std::to_string(use.locLine));
    return uses;
  };
  ASSERT_TRUE(waitFor({"rtl/p.vhd", "rtl/u.vhd", "rtl/u_b.vhd"}));
  texts["rtl/p.vhd"] = "-- a line above\npackage p is\n  constant c : bit := '0';\nend package;\n";
  dir.write("rtl/p.vhd", texts["rtl/p.vhd"]);
  ASSERT_TRUE(waitFor({"rtl/p.vhd", "rtl/u.vhd", "rtl/u_b.vhd"}));
  ReferenceWork work;
  EXPECT_EQ(usesOfTheConstant(work), (std::vector<std::string>{"u.vhd:7", "u_b.vhd:3"}));
  EXPECT_EQ(work.resolved, 0u);
  // Every table brought to it, the change is let go from the record.
  for (int tries = 0; tries < 600 && !model.changes.load()->steps.empty(); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(model.changes.load()->steps.empty());
  EXPECT_TRUE(model.changes.load()->keys.empty());
  texts["rtl/u_b.vhd"] = "-- a line above\n" + texts["rtl/u_b.vhd"];
  dir.write("rtl/u_b.vhd", texts["rtl/u_b.vhd"]);
  ASSERT_TRUE(waitFor({"rtl/u_b.vhd"}));
  ReferenceWork after;
  EXPECT_EQ(usesOfTheConstant(after), (std::vector<std::string>{"u.vhd:7", "u_b.vhd:4"}));
  EXPECT_EQ(after.resolved, 0u);
}

// The work ahead steps aside for a request every few words, in the middle of resolving a file's:
// stopped there, it holds nothing that a request waits for, and the request made meanwhile on
// another thread is answered (else this would hang). The work then goes on and keeps its table.
TEST_F(OpeningProject, ARequestIsAnsweredWhileTheWorkAheadIsStoppedAmongAFilesWords) {
  dir.write("rtl/p.vhd", "package p is\n  constant c : bit := '0';\nend package;\n");
  std::string text = "use work.p.all;\nentity u is\n  port (q : out bit);\nend entity;\n"
                     "architecture a of u is\nbegin\n  process begin\n";
  for (int k = 0; k < 80; ++k) text += "    q <= c;\n";  // lines 8 to 87
  text += "    wait;\n  end process;\nend architecture;\n";
  dir.write("rtl/u.vhd", text);
  ProjectOpening opening;
  opening.parse = [](const SourceKeys& keys, const std::vector<LibraryPaths>& libraries) {
    return parseFileQuiet(keys, libraries);
  };
  opening.watcherFailed = [](const std::exception& failure) { ADD_FAILURE() << failure.what(); };
  OpenedProject opened = openProject(dir.path(), config, opening);
  const ServedProject& project = *opened.project;
  const std::shared_ptr<const Database> index = project.model->index.load();
  const std::shared_ptr<const ScopeTables> scopes = project.model->scopes.load();
  const ParseResultPtr parse = heldParseOf(*index, "rtl/u.vhd");
  ASSERT_NE(parse, nullptr);

  const RequestLocation use{dir / "rtl/u.vhd", text, 30, 9};  // the `c` of a line among the others
  std::optional<Loc> definition;
  std::optional<std::string> hover;
  std::size_t completions = 0;
  int looks = 0;
  const text::WorkingAhead ahead;
  makeOccurrences(project.query, index, scopes, parse, dir / "rtl/u.vhd", [&] {
    if (++looks == 3) {
      std::thread request([&] {
        definition = definitionFor(project, *scopes, *index, use);
        hover = hoverFor(project, *index, use);
        completions = completionFor(project, *index, index, use).size();
      });
      request.join();
    }
    return true;
  });
  EXPECT_GT(looks, 3);  // stopped among the words, not before or after them
  ASSERT_TRUE(definition.has_value());
  EXPECT_EQ(definition->locFName, "rtl/p.vhd");
  EXPECT_EQ(definition->locLine, 2);
  ASSERT_TRUE(hover.has_value());
  EXPECT_EQ(*hover, "CONSTANT c : bit := '0' (Package: work.p)");
  EXPECT_GT(completions, 0u);
  EXPECT_NE(keptOccurrences(*parse), nullptr);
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
