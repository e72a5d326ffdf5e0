#include "services/queries/open_text_tables.h"

#include <gtest/gtest.h>

#include "services/model_tables.h"
#include "services/project/library_patterns.h"
#include "parser/design_file.h"

namespace corvane::services {
namespace {

using testing::entityRows;
using testing::scopeRows;
using Rows = std::vector<std::string>;

const char* const kLeaf = "entity leaf is port (a : in bit); end;\n";
const char* const kTop = "entity top is end;\narchitecture rtl of top is begin\n  u: entity work.leaf;\nend;\n";

ParseResultPtr parsed(const std::string& key, const std::string& text) { return parser::runDesignFileParser(key, text); }

std::shared_ptr<ProjectModel> model() {
  auto made = std::make_shared<ProjectModel>();
  loadProjectModel(*made, {{"work", {{"leaf.vhd", parsed("leaf.vhd", kLeaf)}, {"top.vhd", parsed("top.vhd", kTop)}}}}, 1);
  return made;
}

TEST(OpenTextTables, OpenFilesRowsComeFromTheirParsesAndOnlyChangedOnesAreRemade) {
  auto project = model();
  OpenTextTables tables(project);
  auto disk = tables.tablesWith({});
  EXPECT_EQ(disk->index, project->index.load());
  EXPECT_EQ(disk->snippetIndex, disk->index);

  // Moved two lines down, the entity's snippet the same: the snippets are still the disk's.
  OpenFileParses files{{"top.vhd", {"work", parsed("top.vhd", std::string("\n\n") + kTop)}}};
  auto moved = tables.tablesWith(files);
  EXPECT_EQ(scopeRows(moved->scopes->referenceTable).back(), "1 top.vhd 5 leaf");
  EXPECT_EQ(entityRows(moved->index->entityTable).back(), "2 top.vhd work.top@3");
  EXPECT_EQ(moved->snippetIndex, disk->index);
  EXPECT_EQ(tables.tablesWith(files), moved);  // nothing changed: the same tables

  // A port more changes a snippet; a parse that failed leaves the disk file's rows.
  files["leaf.vhd"] = {"work", parsed("leaf.vhd", "entity leaf is port (a, b : in bit); end;\n")};
  files["bad.vhd"] = {"work", parsed("bad.vhd", "/* a comment that never ends\n")};
  auto ported = tables.tablesWith(files);
  EXPECT_EQ(ported->snippetIndex, ported->index);
  EXPECT_EQ(entityRows(ported->index->entityTable), (Rows{"2 top.vhd work.top@3", "3 leaf.vhd work.leaf@1"}));

  // Closed, a file's disk rows are back.
  files.erase("top.vhd");
  files.erase("leaf.vhd");
  auto closed = tables.tablesWith(files);
  EXPECT_EQ(closed->index, project->index.load());
  EXPECT_EQ(closed->scopes, project->scopes.load());
}

// A file that two libraries list belongs to both, whether its rows come from the editor's text or
// from the watcher's parse of the disk file.
TEST(OpenTextTables, AFileOfTwoLibrariesKeepsItsRowsInBoth) {
  const std::string shared = "entity common is end;\n";
  auto project = std::make_shared<ProjectModel>();
  loadProjectModel(*project,
                   {{"work", {{"shared.vhd", parsed("shared.vhd", shared)}}},
                    {"other", {{"shared.vhd", parsed("shared.vhd", shared)}}}},
                   1, buildLibraryPatterns("/nonexistent", {{"work", {"*.vhd"}}, {"other", {"shared.vhd"}}}));
  const Rows both = entityRows(project->index.load()->entityTable);
  ASSERT_EQ(both.size(), 2u);

  OpenTextTables tables(project);
  auto open = tables.tablesWith({{"shared.vhd", {"work", parsed("shared.vhd", "\n" + shared)}}});
  EXPECT_EQ(entityRows(open->index->entityTable), (Rows{"2 shared.vhd work.common@2", "3 shared.vhd other.common@2"}));

  projectModelCallbacks(*project).onFileModified("work", "shared.vhd", parsed("shared.vhd", "\n\n" + shared));
  EXPECT_EQ(entityRows(project->index.load()->entityTable),
            (Rows{"2 shared.vhd work.common@3", "3 shared.vhd other.common@3"}));
}

}  // namespace
}  // namespace corvane::services
