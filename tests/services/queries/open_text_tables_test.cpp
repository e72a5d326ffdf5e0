#include "services/queries/open_text_tables.h"

#include <gtest/gtest.h>

#include "services/denotation/scopes/scope_locations.h"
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

// Where a query's parse is the one whose rows the tables hold for its file, the tables' rows are
// read as they stand; any other parse of the file (an earlier or later text, one named otherwise)
// still answers with its own rows in their place.
TEST(OpenTextTables, AQueryReadsTheTablesRowsOnlyOfTheParseTheyWereMadeFrom) {
  auto project = model();
  OpenTextTables tables(project);
  const ParseResultPtr twoDown = parsed("top.vhd", std::string("\n\n") + kTop);
  const ParseResultPtr fourDown = parsed("top.vhd", std::string("\n\n\n\n") + kTop);
  const ParseResultPtr renamed = parsed("./top.vhd", std::string("\n\n\n\n") + kTop);
  auto first = tables.tablesWith({{"top.vhd", {"work", twoDown}}});
  auto second = tables.tablesWith({{"top.vhd", {"work", fourDown}}});
  auto misnamed = OpenTextTables(project).tablesWith({{"top.vhd", {"work", renamed}}});
  auto closed = tables.tablesWith({});
  struct Case {
    const char* what;
    std::shared_ptr<const QueryTables> over;
    ParseResultPtr parse;
    Rows references;  // of `leaf`
    Rows declarations;  // of `top`
  };
  const std::vector<Case> cases = {
      {"its own tables", first, twoDown, {"top.vhd:5"}, {"top.vhd:3"}},
      {"tables made since", second, twoDown, {"top.vhd:5"}, {"top.vhd:3"}},
      {"tables made since, the newer parse", second, fourDown, {"top.vhd:7"}, {"top.vhd:5"}},
      {"earlier tables", first, fourDown, {"top.vhd:7"}, {"top.vhd:5"}},
      {"the disk's tables", closed, fourDown, {"top.vhd:7"}, {"top.vhd:5"}},
      {"none: the disk's rows", closed, nullptr, {"top.vhd:3"}, {"top.vhd:1"}},
      {"a parse named otherwise", misnamed, renamed, {"top.vhd:7", "./top.vhd:7"}, {"top.vhd:5", "./top.vhd:5"}},
  };
  auto places = [](const std::vector<Loc>& locations) {
    Rows out;
    for (const Loc& location : locations) out.push_back(location.locFName + ":" + std::to_string(location.locLine));
    return out;
  };
  for (const Case& c : cases) {
    EXPECT_EQ(places(openTextLocations(*c.over->scopes, "leaf", c.parse, &ScopeFileRows::references)), c.references)
        << c.what;
    EXPECT_EQ(places(openTextLocations(*c.over->scopes, "top", c.parse, &ScopeFileRows::declarations)), c.declarations)
        << c.what;
  }
  EXPECT_EQ(first->scopes->textParses.at("top.vhd").lock(), twoDown);
  EXPECT_TRUE(closed->scopes->textParses.empty());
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
