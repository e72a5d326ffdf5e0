// Every design unit sees std.standard, as its implicit context clause opens it, where the
// project has a library std.

#include "services/denotation/scopes/standard_package.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/queries/editor_queries.h"
#include "services/queries/served_queries.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

const char* kStandard =
    "package STANDARD is\n"                                   // 0
    "  type boolean is (false, true);\n"                      // 1
    "  type integer is range -2147483648 to 2147483647;\n"    // 2
    "  subtype natural is integer range 0 to integer'high;\n" // 3
    "  type bit is ('0', '1');\n"                             // 4
    "end;\n";
// This text reaches the queries only inside a request: load does not put it among the project's
// parses. The tests address its words by line and column, so moving a word here means changing the
// cursor places below; 8:14, for example, falls within Width, which begins at column 12.
const char* kTop =
    "use work.pkg.all;\n"                      // 0
    "entity top is\n"                          // 1
    "  port (n : in natural);\n"               // 2
    "end entity;\n"                            // 3
    "architecture rtl of top is\n"             // 4
    "  signal ok : boolean := true;\n"         // 5
    "  signal bit : integer;\n"                // 6
    "begin\n"                                  // 7
    "  ok <= n = Width;\n"                     // 8
    "end architecture;\n";
const char* kPkg = "package pkg is\n  constant Width : integer := 4;\nend package;\n";

class StandardPackage : public ::testing::Test {
 protected:
  // The library std is added to the parses and to the path patterns alike, so withStd false leaves
  // no trace of it in either. A test calls this before its first query, since the helpers read the
  // model and the query context filled here.
  void load(bool withStd) {
    std::vector<LibraryParse> project = {{"work", {parsed("a/pkg.vhd", kPkg)}}};
    std::vector<LibraryPaths> libraries = {{"work", {"a/*.vhd"}}};
    if (withStd) {
      project.push_back({"std", {parsed("std/standard.vhdl", kStandard)}});
      libraries.push_back({"std", {"std/*.vhdl"}});
    }
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    // Requests name files under the temporary directory, while the model was loaded with relative
    // names. The mapping brings the two together: dir_ / "std/standard.vhdl" becomes
    // std/standard.vhdl.
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", libraries);
    ide_.parses = std::make_shared<RequestParses>(keys);
  }
  static std::pair<std::string, ParseResultPtr> parsed(const std::string& file, const char* text) {
    return {file, parser::runDesignFileParser(file, text)};
  }
  RequestLocation at(int64_t line, int64_t column, std::string text = kTop, std::string file = "a/top.vhd") {
    return RequestLocation{dir_ / file, std::move(text), line, column};
  }
  std::string hover(int64_t line, int64_t column) {
    return testing::servedHover(served_, *model_.index.load(), at(line, column)).value_or("none");
  }
  // Gives each location as file:line in the order found, so a declaration seen twice would show as
  // a second entry.
  std::vector<std::string> definitions(const RequestLocation& request) {
    std::vector<std::string> out;
    for (const Loc& loc : definitionsAt(ide_, *model_.scopes.load(), *model_.index.load(), request))
      out.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
    return out;
  }
  std::vector<std::string> completions(const std::string& typed) {
    std::string text = kTop;
    text.insert(text.find("  ok <="), "  " + typed + "\n");
    std::vector<std::string> out;
    for (const Completion& c : testing::servedCompletions(served_, model_, at(8, 2 + typed.size(), text)))
      if (c.kind != "K") out.push_back(c.kind + ":" + c.insertionText);
    return out;
  }

  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
  // A reference into served_, so what load sets through it also holds for the hover and completion
  // helpers, which take served_ itself. It has to stay declared after served_, as members are
  // initialized in that order.
  QueryContext& ide_ = served_.query;
};

TEST_F(StandardPackage, ItsNamesAreVisibleInEveryUnit) {
  load(true);
  struct Case {
    int64_t line, column;
    std::string text;
  } cases[] = {
      // In the entity and in the architecture, named as the package declares itself.
      {2, 17, "SUBTYPE natural IS integer RANGE 0 TO integer'high (Package: std.STANDARD)"},
      {5, 15, "TYPE boolean IS (false, true) (Package: std.STANDARD)"},
      {5, 27, "ENUM true : boolean (Package: std.STANDARD)"},
      // The unit's own declaration hides the standard one, as it hides a used package's.
      {6, 10, "SIGNAL bit : integer (This design unit)"},
      // The unit's use clauses still count.
      {8, 14, "CONSTANT Width : integer := 4 (Package: work.pkg)"},
  };
  for (const auto& c : cases) EXPECT_EQ(hover(c.line, c.column), c.text) << c.line << ":" << c.column;
  EXPECT_EQ(definitions(at(6, 16)), (std::vector<std::string>{"std/standard.vhdl:3"}));
  EXPECT_EQ(completions("natu"), (std::vector<std::string>{"T:natural"}));
  EXPECT_EQ(completions("tr"), (std::vector<std::string>{"E:true"}));
}

TEST_F(StandardPackage, WithoutALibraryStdNothingIsAdded) {
  load(false);
  // The same place gives the subtype natural when std is loaded; Width, below, comes through the
  // use clause and does not depend on std.
  EXPECT_EQ(hover(2, 17), "none");
  EXPECT_EQ(hover(8, 14), "CONSTANT Width : integer := 4 (Package: work.pkg)");
  EXPECT_EQ(completions("natu"), std::vector<std::string>{});
}

// The package itself, edited, is its own text only: the index's copy is not seen a second time.
TEST_F(StandardPackage, ThePackageItselfIsNotOpenedAgain) {
  load(true);
  const std::string edited = std::string("-- edited\n") + kStandard;
  EXPECT_EQ(definitions(at(3, 8, edited, "std/standard.vhdl")), (std::vector<std::string>{"std/standard.vhdl:4"}));
  // A package of that name in another library is no such package: its own declaration hides std's.
  EXPECT_EQ(definitions(at(3, 8, edited, "a/standard.vhd")), (std::vector<std::string>{"a/standard.vhd:4"}));
}

}  // namespace
}  // namespace corvane::services
