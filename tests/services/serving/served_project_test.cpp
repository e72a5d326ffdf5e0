#include "services/serving/served_project.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "services/project/project_parse.h"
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
