// A context reference brings in the use clauses of the context it names, as if they stood there.

#include "services/denotation/scopes/context_uses.h"

#include <gtest/gtest.h>

#include <algorithm>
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

const char* kPackages =
    "package pkg is\n"                         // 0
    "  constant Depth : integer := 8;\n"       // 1
    "end package;\n"                           // 2
    "package other is\n"                       // 3
    "  constant Deep : integer := 1;\n"        // 4
    "end package;\n";
// `ctx` leads to `pkg` alone; `outer` adds `other` and reaches `pkg` only through `ctx`. `loop1`
// and `loop2` reference each other, and `loop2` also itself, so following references without
// remembering the visited ones would not end.
const char* kContexts =
    "context ctx is\n"                         // 0
    "  library ieee;\n"                        // 1
    "  use work.pkg.all;\n"                    // 2
    "end context;\n"                           // 3
    "context outer is\n"                       // 4
    "  context work.ctx;\n"                    // 5
    "  use work.other.all;\n"                  // 6
    "end context ctx;\n"                       // 7
    "context loop1 is\n"                       // 8
    "  context work.loop2;\n"                  // 9
    "end context;\n"                           // 10
    "context loop2 is\n"                       // 11
    "  context work.loop1, work.loop2;\n"      // 12
    "  use work.pkg.all;\n"                    // 13
    "end context;\n";
// A package whose record type's element has a type that its context brings in.
const char* kRecords =
    "context rec_ctx is\n"
    "  use work.inner.all;\n"
    "end context;\n"
    "package inner is\n"
    "  type in_t is record\n"
    "    v : integer;\n"
    "  end record;\n"
    "end package;\n"
    "context work.rec_ctx;\n"
    "package outer_p is\n"
    "  type out_t is record\n"
    "    i : in_t;\n"
    "  end record;\n"
    "end package;\n";
// An entity whose architecture, in the requested file, sees what the entity's context brings in.
const char* kEntity =
    "context work.outer;\n"                    // 0
    "entity e is\n"                            // 1
    "end entity;\n";

// The requested file, with `context` as its entity's context clause on the first line: the
// architecture sees what the entity's context clause makes visible.
std::string unitText(const std::string& context) {
  return context +
         "\n"                                  // 0
         "entity top is\n"                     // 1
         "end entity;\n"                       // 2
         "architecture rtl of top is\n"        // 3
         "begin\n"                             // 4
         "  assert Depth = Deep;\n"            // 5
         "end architecture;\n";
}

// Loads a project of one library and answers requests for an open file that belongs to it. Each
// test gets a fresh fixture, so nothing that one request caches reaches another test.
class ContextUses : public ::testing::Test {
 protected:
  ContextUses() {
    // All four files go into `lib`, so `work` within them means `lib`.
    std::vector<LibraryParse> project = {{"lib", {parsed("a/packages.vhd", kPackages),
                                                  parsed("a/contexts.vhd", kContexts), parsed("a/e.vhd", kEntity),
                                                  parsed("a/records.vhd", kRecords)}}};
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    // The lambda holds its own copy of `keys`, because the local one ends with the constructor
    // while the mapping is used by later queries.
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    // The pattern also matches a/top.vhd, which makes the open text part of `lib`; that is how
    // `work.ctx` in it finds the project's contexts.
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib", {"a/*.vhd"}}});
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  // The name serves both as the file's key and as the name the parser records, and it comes back
  // in expected locations such as "a/contexts.vhd:5".
  static std::pair<std::string, ParseResultPtr> parsed(const std::string& file, const char* text) {
    return {file, parser::runDesignFileParser(file, text)};
  }
  // The text travels with the request, and the fixture writes no such file to disk. Line and
  // column count from 0.
  RequestLocation at(const std::string& text, int64_t line, int64_t column) {
    return RequestLocation{dir_ / "a/top.vhd", text, line, column};
  }
  // An absent hover becomes "none", so that tables can compare plain strings.
  std::string hover(const std::string& text, int64_t line, int64_t column) {
    return testing::servedHover(served_, *model_.index.load(), at(text, line, column)).value_or("none");
  }
  // Gives "file:line" with lines from 1, in the order the query returns them.
  std::vector<std::string> definitions(const std::string& text, int64_t line, int64_t column) {
    std::vector<std::string> out;
    for (const Loc& loc : definitionsAt(ide_, *model_.scopes.load(), *model_.index.load(), at(text, line, column)))
      out.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
    return out;
  }

  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
  // Refers into served_, so the setup done through it also holds for the served hovers and
  // completions. It has to be declared after served_, as members are initialized in that order.
  QueryContext& ide_ = served_.query;
};

// Seen through the entity's context clause, a package is named by its library.
const std::string kDepth = "CONSTANT Depth : integer := 8 (Package: lib.pkg)";
const std::string kDeep = "CONSTANT Deep : integer := 1 (Package: lib.other)";
// Has to equal the word hover() gives for an absent answer.
const std::string kNoDepth = "none";
const std::string kNoDeep = "none";

// Each clause is judged by two hovers: Depth shows whether `pkg` became visible, Deep whether
// `other` did.
TEST_F(ContextUses, HoverSeesThePackagesOfTheContextsReferenced) {
  struct Case {
    std::string context, depth, deep;
  } cases[] = {
      {"context work.ctx;", kDepth, kNoDeep},
      {"context lib.ctx;", kDepth, kNoDeep},  // the library by its name
      {"CONTEXT Work.CTX;", kDepth, kNoDeep},
      // Through the context that the context references, and its own use clause.
      {"context work.outer;", kDepth, kDeep},
      // A cycle of contexts, and a context naming itself, end.
      {"context work.loop1;", kDepth, kNoDeep},
      {"context work.loop2;", kDepth, kNoDeep},
      // A context found nowhere changes nothing else; nor does a name that is no context's.
      {"context work.missing, work.ctx;", kDepth, kNoDeep},
      {"context work.missing;\nuse work.other.all;", kNoDepth, kDeep},
      {"context other.ctx;", kNoDepth, kNoDeep},
      {"context work.pkg;", kNoDepth, kNoDeep},
      {"context work.ctx.x;", kNoDepth, kNoDeep},
      {"", kNoDepth, kNoDeep},
  };
  for (const Case& c : cases) {
    std::string text = unitText(c.context);
    int64_t line = 5 + std::count(c.context.begin(), c.context.end(), '\n');
    EXPECT_EQ(hover(text, line, 10), c.depth) << c.context;
    EXPECT_EQ(hover(text, line, 19), c.deep) << c.context;
  }
}

// The open text has neither the entity nor a context clause. Both names can be seen only by going
// from `e` to the project's a/e.vhd and the `context work.outer;` above the entity there.
TEST_F(ContextUses, AnArchitectureSeesWhatItsEntitysContextBringsIn) {
  std::string text =
      "architecture rtl of e is\n"
      "begin\n"
      "  assert Depth = Deep;\n"
      "end architecture;\n";
  EXPECT_EQ(hover(text, 2, 10), kDepth);
  EXPECT_EQ(hover(text, 2, 19), kDeep);
}

TEST_F(ContextUses, AContextOfTheOpenTextWinsOverTheIndexs) {
  std::string text = "context ctx is\n  use work.other.all;\nend context;\n" + unitText("context work.ctx;");
  EXPECT_EQ(hover(text, 8, 10), kNoDepth);
  EXPECT_EQ(hover(text, 8, 19), kDeep);

}

// The text uses only `outer_p`, so `in_t` is not visible in it. The type of element `i` has to be
// looked up from where `outer_p` is declared, through the `rec_ctx` reference above that package.
// Column 6 is the `v` of `s.i.v`.
TEST_F(ContextUses, APackagesContextServesTheNamesItsDeclarationsReferTo) {
  std::string text =
      "use work.outer_p.all;\n"
      "entity r is\n"
      "end entity;\n"
      "architecture rtl of r is\n"
      "  signal s : out_t;\n"
      "begin\n"
      "  s.i.v <= 1;\n"
      "end architecture;\n";
  EXPECT_EQ(hover(text, 6, 6), "ELEMENT v : integer (Record: in_t)");
}

TEST_F(ContextUses, CompletionOffersThePackagesNamesThroughTheContext) {
  std::string text = unitText("context work.outer;");
  text.insert(text.find("end architecture"), "  De\n");
  std::vector<std::string> offered;
  for (const Completion& c : testing::servedCompletions(served_, model_, at(text, 6, 4))) offered.push_back(c.insertionText);
  // The min keeps resize from padding a shorter answer with empty strings, which would blur a
  // failure.
  offered.resize(std::min<size_t>(offered.size(), 2));  // the keywords follow
  EXPECT_EQ(offered, (std::vector<std::string>{"Deep", "Depth"}));
}

TEST_F(ContextUses, DefinitionsReachThePackagesAndTheContexts) {
  std::string text = unitText("context work.outer;");
  // Depth lies two references away, through `outer` and `ctx`, yet the answer is its declaration
  // in the package and not a clause on the way.
  EXPECT_EQ(definitions(text, 5, 10), (std::vector<std::string>{"a/packages.vhd:2"}));
  EXPECT_EQ(definitions(text, 5, 19), (std::vector<std::string>{"a/packages.vhd:5"}));
  // The context's own name, declared as a design unit.
  EXPECT_EQ(definitions(text, 0, 14), (std::vector<std::string>{"a/contexts.vhd:5"}));
}

TEST_F(ContextUses, ReferencesCountTheUseClausesOfContexts) {
  std::vector<std::string> places;
  std::string text = "use work.pkg.all;\n";
  // Column 10 lies in `pkg`. The package's own declaration is not among the expected places, only
  // the clauses naming it.
  for (const Loc& loc : referencesAt(ide_, QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr}, at(text, 0, 10)))
    places.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
  // The contexts' use clauses, and the text's own.
  EXPECT_EQ(places, (std::vector<std::string>{"a/contexts.vhd:3", "a/contexts.vhd:14", "a/top.vhd:1"}));
}

}  // namespace
}  // namespace corvane::services
