#include "services/queries/editor_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <tuple>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/line_ends.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/queries/served_queries.h"
#include "services/queries/unit_parse_memo.h"
#include "services/queries/unit_text.h"
#include "services/temp_dir.h"
#include "services/denotation/types/record_members.h"

namespace corvane::services {
namespace {

// Two libraries: lib_b holds a package of types; lib_a a package that uses it,
// an entity that uses lib_a's package through "work", and the requested file.
const char* kTypes =
    "package types is\n"                          // 0
    "  type rec_t is record\n"                    // 1
    "    a, b : integer;\n"                       // 2
    "    c : bit;\n"                              // 3
    "  end record;\n"                             // 4
    "  constant Depth : integer := 8;\n"          // 5
    "  constant width : integer := 16;\n"         // 6
    "end package;\n";
const char* kUtil =
    "library lib_b;\n"                            // 0
    "use lib_b.types.all;\n"                      // 1
    "package util is\n"                           // 2
    "  type frame_t is record\n"                  // 3
    "    hdr : rec_t;\n"                          // 4
    "    len : integer;\n"                        // 5
    "  end record;\n"                             // 6
    "  constant Util_Max : integer := 3;\n"       // 7
    "  constant width : integer := 4;\n"          // 8
    "  function \"*\" (l, r : frame_t) return frame_t;\n"    // 9
    "  function \"and\" (l, r : frame_t) return frame_t;\n"  // 10
    "  function twice (f : frame_t) return frame_t;\n"       // 11
    "  procedure show (f : frame_t);\n"                      // 12
    "end package;\n";
const char* kCounter =
    "use work.util.all;\n"                                // 0
    "entity counter is\n"                                 // 1
    "  generic (WIDTH_G : integer := 4);\n"               // 2
    "  port (clk, rst : in bit; q : out integer);\n"      // 3
    "end entity;\n";
const char* kTop =
    "library lib_b;\n"                            // 0
    "use lib_b.types.all;\n"                      // 1
    "entity top is\n"                             // 2
    "  port (Clk : in bit; depth : in integer);\n"  // 3
    "end entity;\n"                               // 4
    "-- between\n"                                // 5
    "use lib_b.types.all, work.util.all;\n"       // 6
    "architecture rtl of counter is\n"            // 7
    "  signal s : rec_t;\n"                       // 8
    "  signal f : frame_t;\n"                     // 9
    "  signal width : bit;\n"                     // 10
    "begin\n"                                     // 11
    "  p : process\n"                             // 12
    "    variable Cnt : integer;\n"               // 13
    "  begin\n"                                   // 14
    "    s.a <= Depth + foo + Util_Max + clk;\n"  // 15
    "    f.hdr.b <= Cnt;\n"                       // 16
    "  end process;\n"                            // 17
    "end architecture;\n";

class EditorQueries : public ::testing::Test {
 protected:
  EditorQueries() {
    std::vector<LibraryParse> project = {
        {"lib_a", {parsed("a/util.vhd", kUtil), parsed("a/counter.vhd", kCounter), parsed("a/top.vhd", kTop)}},
        {"lib_b", {parsed("b/types.vhd", kTypes)}},
    };
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib_a", {"a/*.vhd"}}, {"lib_b", {"b/*.vhd"}}});
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  static std::pair<std::string, ParseResultPtr> parsed(const std::string& file, const char* text) {
    return {file, parser::runDesignFileParser(file, text)};
  }

  RequestLocation at(int64_t line, int64_t column, std::string contents = kTop, std::string file = "a/top.vhd") {
    return RequestLocation{dir_ / file, std::move(contents), line, column};
  }
  std::optional<std::string> hover(const RequestLocation& request) { return testing::servedHover(served_, *model_.index.load(), request); }
  std::vector<std::string> completions(const RequestLocation& request) {
    std::vector<std::string> out;
    for (const Completion& c : testing::servedCompletions(served_, model_, request)) {
      out.push_back(c.kind + ":" + c.insertionText + (c.kind == "M" ? ":" + c.extra : ""));
    }
    return out;
  }
  std::vector<std::string> definitions(const RequestLocation& request) {
    std::vector<std::string> out;
    for (const Loc& loc : definitionsAt(ide_, *model_.scopes.load(), *model_.index.load(), request)) {
      out.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
    }
    return out;
  }

  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
  QueryContext& ide_ = served_.query;
};

TEST_F(EditorQueries, HoverTexts) {
  struct Case {
    int64_t line, column;
    std::optional<std::string> text;
  } cases[] = {
      {2, 2, "Keyword: entity"},
      {15, 21, std::nullopt},  // a name declared nowhere
      {16, 16, "VARIABLE Cnt : integer (This design unit)"},
      // A package's declaration.
      {15, 14, "CONSTANT Depth : integer := 8 (Package: lib_b.types)"},
      // The architecture's own signal hides the packages' constants of that name.
      {10, 10, "SIGNAL width : bit (This design unit)"},
      // The entity's port, and a package its entity's context clause names
      // through "work", which is the entity's own library.
      {15, 37, "PORT clk : IN bit (This design unit)"},
      {15, 28, "CONSTANT Util_Max : integer := 3 (Package: work.util)"},
      // After a dot, the element the path reaches, through the packages that declare the types;
      // on the first name of the path, that name.
      {16, 10, "ELEMENT b : integer (Record: rec_t)"},
      {16, 7, "ELEMENT hdr : rec_t (Record: frame_t)"},
      {15, 6, "ELEMENT a : integer (Record: rec_t)"},
      {16, 4, "SIGNAL f : frame_t (This design unit)"},
      // White space, lines and columns outside the text.
      {12, 1, std::nullopt},
      {15, 9, std::nullopt},
      {19, 0, std::nullopt},
      {-1, 0, std::nullopt},
      {1000, 3, std::nullopt},
      {15, -5, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(hover(at(c.line, c.column)), c.text) << c.line << ":" << c.column;
  // Past the end of its line the cursor stands after the line's last word.
  EXPECT_EQ(hover(at(16, 1000)), std::nullopt);
  EXPECT_EQ(hover(at(8, 1000)), std::nullopt);
  EXPECT_EQ(hover(at(8, 17)), "TYPE rec_t IS RECORD a, b : integer; c : bit; END RECORD (Package: lib_b.types)");
  // A name after an object's dot that is no element of its record is no other declaration of its
  // name; after a package's that does not declare it (here a library the project lacks), the
  // name as written.
  std::string selected = kTop;
  selected.replace(selected.find("f.hdr.b <= Cnt"), 14, "s.Depth <= s.x");
  EXPECT_EQ(hover(at(16, 8, selected)), std::nullopt);
  EXPECT_EQ(hover(at(16, 17, selected)), std::nullopt);
  EXPECT_EQ(definitions(at(16, 8, selected)), std::vector<std::string>{});
  selected.replace(selected.find("s.Depth <= s.x"), 14, "nolib.p.Depth <= s.a");
  EXPECT_EQ(hover(at(16, 14, selected)), "CONSTANT Depth : integer := 8 (Package: lib_b.types)");
  // A name typed in another case is named as declared; a package that only the entity's use
  // clause opens by its library, and as it declares its name.
  std::string shouted = kTop;
  shouted.replace(shouted.find("f.hdr.b <= Cnt"), 14, "f.HDR.B <= CNT");
  EXPECT_EQ(hover(at(16, 16, shouted)), "VARIABLE Cnt : integer (This design unit)");
  EXPECT_EQ(hover(at(16, 10, shouted)), "ELEMENT b : integer (Record: rec_t)");
  const std::string other = "architecture b of counter is\nbegin\n  q <= Util_Max;\nend;\n";
  EXPECT_EQ(hover(at(2, 9, other, "a/b.vhd")), "CONSTANT Util_Max : integer := 3 (Package: lib_a.util)");
}

// A generic function or procedure of the entity is found in its architecture as a function or
// procedure declared there.
TEST_F(EditorQueries, GenericSubprogramsOfTheEntityAreFoundInItsArchitecture) {
  const std::string text =
      "entity sorter is\n"                                                      // 0
      "  generic (type t; function Less(l, r : t) return boolean;\n"            // 1
      "           procedure show(x : t));\n"                                    // 2
      "end entity;\n"                                                           // 3
      "architecture rtl of sorter is\n"                                         // 4
      "begin\n"                                                                 // 5
      "  p : process begin show(1); assert less(1, 2); wait; end process;\n"    // 6
      "end architecture;\n";
  EXPECT_EQ(hover(at(6, 38, text, "a/sorter.vhd")), "FUNCTION Less (l : t; r : t) RETURN boolean (This design unit)");
  EXPECT_EQ(hover(at(6, 23, text, "a/sorter.vhd")), "PROCEDURE show (x : t) (This design unit)");
  EXPECT_EQ(definitions(at(6, 38, text, "a/sorter.vhd")), (std::vector<std::string>{"a/sorter.vhd:2"}));
  EXPECT_EQ(completions(at(6, 37, text, "a/sorter.vhd")), (std::vector<std::string>{"F:Less", "K:library", "K:loop", "K:label", "K:linkage", "K:literal"}));
}

TEST_F(EditorQueries, NoHoverWhereNothingIsFound) {
  // In a comment; in a file that does not parse.
  EXPECT_EQ(hover(at(0, 4, "-- note\n\nentity e is end;\n", "a/e.vhd")), std::nullopt);
  EXPECT_EQ(hover(at(0, 0, "x\nentity e is end;\n", "a/f.vhd")), std::nullopt);
  // In a block comment over lines above a declaration, or in a string that writes "/*", of a file
  // that parses; the names beside them are found.
  const std::string package = "package p is\n  /* the width\n     width */ constant width : integer := 8;\n"
                              "  constant s : string := \"/* width\"; constant t : integer := width;\nend package;\n";
  EXPECT_EQ(hover(at(2, 7, package, "a/p.vhd")), std::nullopt);
  EXPECT_EQ(hover(at(3, 29, package, "a/p.vhd")), std::nullopt);
  EXPECT_NE(hover(at(2, 23, package, "a/p.vhd")), std::nullopt);
  EXPECT_NE(hover(at(3, 62, package, "a/p.vhd")), std::nullopt);
  // A reserved word needs no resolution.
  EXPECT_EQ(hover(at(1, 2, "x\nentity e is end;\n", "a/f.vhd")), "Keyword: entity");
}

TEST_F(EditorQueries, CompletionLists) {
  using V = std::vector<std::string>;
  // The architecture's signal "width", which hides the constants of the used packages; then the
  // entity's generic and the keywords.
  std::string text = kTop;
  auto typed = [&](int64_t line, const std::string& prefix) {
    std::string contents = kTop;
    std::size_t start = 0;
    for (int64_t i = 0; i < line; ++i) start = contents.find('\n', start) + 1;
    contents.insert(start, prefix + "\n");
    return completions(at(line, static_cast<int64_t>(prefix.size()), contents));
  };
  // Inside the process, where a statement begins: what can begin one first.
  const V w = {"S:width", "K:with", "K:wait", "K:while", "C:WIDTH_G", "K:when"};
  EXPECT_EQ(typed(15, "w"), w);
  // The typed text's case is not the names' case; each name comes as declared, from a package or not.
  EXPECT_EQ(typed(15, "W"), w);
  EXPECT_EQ(typed(15, "    Cn"), (V{"V:Cnt"}));
  EXPECT_EQ(typed(15, "    cN"), (V{"V:Cnt"}));
  EXPECT_EQ(typed(15, "dep"), (V{"C:Depth"}));
  EXPECT_EQ(typed(15, "UTIL_m"), (V{"C:Util_Max"}));
  EXPECT_EQ(typed(15, "    E"), (V{"K:elsif", "K:exit", "K:end", "K:else", "K:entity"}));
  EXPECT_EQ(typed(15, "en"), (V{"K:end", "K:entity"}));
  // Where a concurrent statement can begin, snippets close the list, with and without a generic
  // map, but for the unit's own entity; inside the process there are none.
  const std::string counter = "S:counter_inst: entity lib_a.counter(_arch)\ngeneric map (\n\tWIDTH_G => _val\n)\n"
                              "port map (\n\tclk => _val,\n\trst => _val,\n\tq => _val\n);";
  EXPECT_EQ(typed(18, "cou"), V{});
  EXPECT_EQ(typed(18, "  COUNTER_I"), V{});
  std::string ofTop = kTop;
  ofTop.replace(ofTop.find("rtl of counter"), 14, "rtl of top");
  ofTop.insert(ofTop.find("end architecture"), "  COUNTER_I\n");
  EXPECT_EQ(completions(at(18, 11, ofTop)), V{counter});
  // There the instantiations come before the reserved words.
  EXPECT_EQ(typed(18, "to"), (V{"S:top_inst: entity lib_a.top(_arch)\nport map (\n\tClk => _val,\n\tdepth => _val\n);", "K:to"}));
  EXPECT_EQ(typed(15, "cou"), V{});
  EXPECT_EQ(typed(15, "to"), V{"K:to"});
  // Record members through a path, across the packages that declare the types.
  EXPECT_EQ(typed(15, "s."), (V{"M:a:integer", "M:b:integer", "M:c:bit"}));
  EXPECT_EQ(typed(15, "S.b"), (V{"M:b:integer"}));
  // util is opened twice (by the architecture and by its entity), so frame_t is found twice.
  EXPECT_EQ(typed(15, "f."), (V{"M:hdr:rec_t", "M:len:integer", "M:hdr:rec_t", "M:len:integer"}));
  EXPECT_EQ(typed(15, "f.HDR.c"), (V{"M:c:bit", "M:c:bit"}));
  EXPECT_EQ(typed(15, "f.len."), V{});
  EXPECT_EQ(typed(15, "nosuch.a"), V{});
  EXPECT_EQ(typed(15, "Cnt."), V{});
  EXPECT_EQ(typed(15, ".a"), V{});
}

// Where a statement can begin, what can begin one comes first: the instantiations, then the names
// that can be assigned or called, then the reserved words that begin statements; operator symbols
// never. After a package's name its named items come before its operators.
TEST_F(EditorQueries, CompletionListsPutWhatCanStandThereFirst) {
  using V = std::vector<std::string>;
  std::string contents = kTop;
  contents.insert(contents.find("end architecture"), "\n");
  auto entries = testing::servedCompletions(served_, model_, at(18, 0, contents));
  V labels;
  for (const Completion& entry : entries) labels.push_back(entry.insertionText.substr(0, entry.insertionText.find(':')));
  ASSERT_GE(labels.size(), 10u);
  // The unit's signals, ports and variables, then its other names (the entity's generic); then the
  // instantiations by name, without the unit's own entity (counter); then the reserved words that
  // begin a statement, the names of packages that can, the rest. No label.
  const V marked = completions(at(18, 0, contents));
  EXPECT_EQ(V(marked.begin(), marked.begin() + 12),
            (V{"P:clk", "V:Cnt", "S:f", "P:q", "P:rst", "S:s", "S:width", "C:WIDTH_G",
               "S:top_inst: entity lib_a.top(_arch)\nport map (\n\tClk => _val,\n\tdepth => _val\n);", "K:if",
               "K:with", "K:process"}));
  EXPECT_EQ(std::count(marked.begin(), marked.end(), "F:*") + std::count(marked.begin(), marked.end(), "F:and"), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), "K:p"), 0);
  auto place = [&](const std::string& label) { return std::find(labels.begin(), labels.end(), label) - labels.begin(); };
  // The packages' procedures after the reserved words that begin a statement; then constants,
  // functions and types, then the other reserved words.
  for (const char* name : {"show", "twice", "Depth", "rec_t", "downto"}) EXPECT_GT(place(name), place("postponed")) << name;
  EXPECT_LT(place("show"), place("twice"));
  EXPECT_LT(place("twice"), place("downto"));
  // Inside a process the same, without instantiations; in an expression the list keeps its order.
  std::string inProcess = kTop;
  inProcess.insert(inProcess.find("    s.a <="), "\n");
  const V inside = completions(at(15, 0, inProcess));
  EXPECT_EQ(inside.front(), "P:clk");
  EXPECT_EQ(std::count(inside.begin(), inside.end(), "F:*"), 0);
  EXPECT_EQ(std::count_if(inside.begin(), inside.end(), [](const std::string& e) { return e.starts_with("S:counter"); }), 0);
  std::string inExpression = kTop;
  inExpression.insert(inExpression.find("Depth + foo"), "\n");
  EXPECT_EQ(completions(at(16, 0, inExpression)).front(), "F:*");
  // So in a subprogram's body: its parameters and the names around it, then the reserved words.
  std::string inProcedure = kTop;
  inProcedure.insert(inProcedure.find("begin\n  p : process"),
                     "  procedure bump (variable n : inout integer) is\n  begin\n    n := n + 1;\n\n  end procedure;\n");
  const V procedure = completions(at(14, 0, inProcedure));
  auto index = [&](const std::string& entry) { return std::find(procedure.begin(), procedure.end(), entry) - procedure.begin(); };
  EXPECT_EQ(procedure.front(), "P:bump");
  EXPECT_LT(index("V:n"), index("K:if"));
  EXPECT_LT(index("K:return"), index("C:Depth"));
  EXPECT_EQ(std::count(procedure.begin(), procedure.end(), "F:*") + std::count(procedure.begin(), procedure.end(), "F:and"), 0);
  // After the package's name: its named items, then its operators.
  std::string selected = kTop;
  selected.insert(selected.find("end architecture"), "  x <= work.util.\n");
  EXPECT_EQ(completions(at(18, 18, selected)),
            (V{"T:frame_t", "P:show", "F:twice", "C:Util_Max", "C:width", "F:*", "F:and"}));
}

// After an indexed or called prefix, the elements of the record its type leads to, through the
// array's element type, the function's result and the elements selected after it.
TEST_F(EditorQueries, CompletionAfterAnIndexedOrCalledPrefixOffersTheRecordsElements) {
  using V = std::vector<std::string>;
  std::string text = kTop;
  text.insert(text.find("begin\n  p : process"),
              "  type frames_t is array (0 to 3) of frame_t;\n  signal arr : frames_t;\n"
              "  function get (i : integer) return frame_t;\n");
  auto typed = [&](const std::string& prefix) {
    std::string contents = text;
    const std::size_t at = contents.find("    f.hdr.b <= Cnt;");
    contents.insert(at, prefix + "\n");
    const auto line = static_cast<int64_t>(std::count(contents.begin(), contents.begin() + at, '\n'));
    return completions(this->at(line, static_cast<int64_t>(prefix.size()), contents));
  };
  EXPECT_EQ(typed("    arr(0)."), (V{"M:hdr:rec_t", "M:len:integer"}));
  EXPECT_EQ(typed("    x <= arr(Cnt + 1).l"), (V{"M:len:integer"}));
  EXPECT_EQ(typed("    x <= get(f.len).hdr."), (V{"M:a:integer", "M:b:integer", "M:c:bit"}));
  EXPECT_EQ(typed("    x <= arr (\"01\" & ')').hdr.c"), (V{"M:c:bit"}));
  // No record there: an element's scalar type, an unclosed or a lone parenthesis.
  EXPECT_EQ(typed("    arr(0).len."), V{});
  EXPECT_EQ(typed("    arr0)."), V{});
  EXPECT_EQ(typed("    (a)."), V{});
}

// Right after a record's dot before a generate statement, which the text's parse loses the unit
// at, the unit is parsed with a word at the cursor: once for that text, found again by the
// requests after it, which parse nothing.
TEST_F(EditorQueries, CompletionAfterADotBeforeAGenerateParsesTheUnitOnce) {
  std::string contents = kTop;
  const std::string cursorLine = "    f.hdr.b <= Cnt;\n  end process;\n";
  contents.replace(contents.find(cursorLine), cursorLine.size(), "  end process;\n  x <= s.\n  g : if true generate\n  end generate;\n");
  const auto line = static_cast<int64_t>(std::count(contents.begin(), contents.begin() + contents.find("  x <= s."), '\n'));
  const RequestLocation request = at(line, 9, contents);
  const std::vector<std::string> first = completions(request);
  EXPECT_EQ(first, (std::vector<std::string>{"M:a:integer", "M:b:integer", "M:c:bit"}));
  const UnitText unit = unitTextAround(request.contents, line, contents.find("  x <= s.") + 9, "x");
  EXPECT_TRUE(ide_.parses->parseCache().findByKey(ide_.parses->keys().keyOf(request.file), unit.text).has_value())
      << "the unit's parse is not kept for the next request";
  const std::size_t parsed = ide_.parses->parseCache().size();
  EXPECT_EQ(completions(request), first);
  EXPECT_EQ(ide_.parses->parseCache().size(), parsed) << "the second request parsed again";
  // The text's own parse leads to the unit's, without the unit cut out and hashed again.
  const ParseResultPtr textParse = ide_.parses->parsedFileForRequest(request.file, request.contents);
  const std::optional<UnitParseAt> noted = notedUnitParse(*textParse, contents.find("  x <= s.") + 9);
  ASSERT_TRUE(noted.has_value());
  EXPECT_EQ(noted->parse, *ide_.parses->parseCache().findByKey(ide_.parses->keys().keyOf(request.file), unit.text));
}

// Two units of one text, each with a dot before a generate, asked in turn: each request answers
// from its own unit's parse, and one whose unit's parse the cache let go parses that unit again.
TEST_F(EditorQueries, CompletionAfterDotsInTwoUnitsAnswersFromEachUnit) {
  auto unit = [](const char* name, const char* declarations) {
    return std::string("library lib_b;\nuse lib_b.types.all;\narchitecture ") + name + " of counter is\n" +
           declarations + "begin\n  x <= s.\n  g : if true generate\n  end generate;\nend architecture;\n";
  };
  const std::string contents = unit("one", "  signal s : rec_t;\n") +
                               unit("two", "  type own_t is record k : bit; end record;\n  signal s : own_t;\n");
  const std::vector<std::string> record{"M:a:integer", "M:b:integer", "M:c:bit"};
  const std::vector<std::string> own{"M:k:bit"};
  const RequestLocation inOne = at(5, 9, contents);
  const RequestLocation inTwo = at(15, 9, contents);
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(completions(inOne), record) << round;
    EXPECT_EQ(completions(inTwo), own) << round;
    EXPECT_EQ(completions(inTwo), own) << round;
  }
  ide_.parses->parseCache().forgetFile(ide_.parses->keys().keyOf(inTwo.file));
  EXPECT_EQ(completions(inTwo), own);
  EXPECT_EQ(completions(inOne), record);
}

// A record that contains itself (invalid, but it parses) with a duplicated
// element name: a long path neither recurses without bound nor doubles its
// work at every step. The shorter path comes first: a walk that doubles its
// work at every step fails there instead of running for hours at the longer ones.
TEST_F(EditorQueries, SelfContainingRecordPathsStayBounded) {
  for (int steps : {20, 40, 300}) {
    std::string path = "r";
    for (int i = 0; i < steps; ++i) path += ".x";
    std::string contents = "architecture a of e is\n  type t is record x, x : t; end record;\n  signal r : t;\nbegin\n" +
                           path + ".\nend;\n";
    const uint64_t before = recordElementVisitsOnThisThread();
    completions(at(4, static_cast<int64_t>(path.size() + 1), contents, "a/loop.vhd"));
    // One object, one lookup: at most the walk's budget of element visits, whatever the path.
    ASSERT_LE(recordElementVisitsOnThisThread() - before, 100000u) << steps;
  }
  std::string two = "architecture a of e is\n  type t is record x, x : t; end record;\n  signal r : t;\nbegin\nr.x.\nend;\n";
  EXPECT_EQ(completions(at(4, 4, two, "a/loop.vhd")), (std::vector<std::string>{"M:x:t", "M:x:t", "M:x:t", "M:x:t"}));
}

TEST_F(EditorQueries, CompletionEntryFields) {
  auto entries = testing::servedCompletions(served_, model_, at(13, 15, kTop));  // after "variable Cn"
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front(), (Completion{"Cnt", "Cnt", "V", "VARIABLE integer", std::nullopt, CompletionKind::VariableKind}));
  auto keyword = testing::servedCompletions(served_, model_, at(14, 5, kTop));  // after "  beg"
  ASSERT_EQ(keyword.size(), 1u);
  EXPECT_EQ(keyword.front(), (Completion{"begin", "begin", "K", "K", "keyword", CompletionKind::KeywordKind}));
}

TEST_F(EditorQueries, CompletionOutsideTheTextOrScopeIsEmpty) {
  EXPECT_TRUE(completions(at(19, 0)).empty());
  EXPECT_TRUE(completions(at(-3, 0)).empty());
  EXPECT_TRUE(completions(at(0, 0, "", "a/empty.vhd")).empty());
  EXPECT_TRUE(completions(at(0, 4, "-- note\n\nentity e is end;\n", "a/e.vhd")).empty());
}

TEST_F(EditorQueries, DefinitionsPreciseThenImprecise) {
  using V = std::vector<std::string>;
  // Visible at the cursor first, then the design units of the name in the scope tables, each place once.
  EXPECT_EQ(definitions(at(15, 14)), (V{"b/types.vhd:6"}));
  // The unit's own signal hides the packages' constants of its name, and the tables add no namesake.
  EXPECT_EQ(definitions(at(10, 10)), (V{"a/top.vhd:11"}));
  // An entity's name is declared where the entity is, with an architecture or without one.
  EXPECT_EQ(definitions(at(7, 22)), (V{"a/counter.vhd:2"}));
  EXPECT_EQ(definitions(at(2, 8)), (V{"a/top.vhd:3"}));
  // Found in the scope tables, it knows where its name stands: "entity counter".
  EXPECT_EQ(definitionAt(ide_, *model_.scopes.load(), *model_.index.load(), at(7, 22)),
            (Loc{"a/counter.vhd", 2, NamePlace{2, 7, 7}}));
  EXPECT_EQ(definitions(at(16, 16)), (V{"a/top.vhd:14"}));
  // Unresolvable text: only the scope tables answer.
  EXPECT_EQ(definitions(at(0, 2, "/* depth\n", "a/g.vhd")), V{});
  EXPECT_EQ(definitions(at(1, 2, "/* x\nrec_t\n", "a/g.vhd")), (V{"b/types.vhd:2"}));
  EXPECT_EQ(definitions(at(12, 1)), V{});
  EXPECT_EQ(definitions(at(99, 1)), V{});
}

// Classic line ends (a carriage return alone) and CR LF count lines as line feeds do.
TEST_F(EditorQueries, EveryLineEndCountsALine) {
  for (const char* lineEnd : {"\r", "\r\n"}) {
    const std::string top = parser::testing::withLineEnds(kTop, lineEnd);
    EXPECT_EQ(hover(at(16, 16, top)), "VARIABLE Cnt : integer (This design unit)");
    EXPECT_EQ(hover(at(15, 37, top)), "PORT clk : IN bit (This design unit)");
    EXPECT_EQ(definitions(at(16, 16, top)), std::vector<std::string>{"a/top.vhd:14"});
  }
}

// After an edit not yet saved that moves lines, the places in the edited file are those of the
// editor's text, not of the file on disk: the entity's ports and generics used in its
// architecture, the entity named after "of", the entity's use clauses, and references.
TEST_F(EditorQueries, DefinitionsAndReferencesInTheEditedFileFollowItsText) {
  using V = std::vector<std::string>;
  const std::string counter = std::string("-- moved\n-- down\n") + kCounter +
                              "architecture x of counter is\n"      // 7
                              "begin\n"                             // 8
                              "  q <= WIDTH_G + clk + Util_Max;\n"  // 9
                              "end;\n";
  auto inCounter = [&](int64_t line, int64_t column) { return at(line, column, counter, "a/counter.vhd"); };
  EXPECT_EQ(definitions(inCounter(9, 8)), (V{"a/counter.vhd:5"}));
  EXPECT_EQ(definitions(inCounter(9, 18)), (V{"a/counter.vhd:6"}));
  EXPECT_EQ(definitions(inCounter(7, 20)), (V{"a/counter.vhd:4"}));
  // Util_Max through the entity's use clause; the same place once, though util is opened twice.
  EXPECT_EQ(definitions(inCounter(9, 25)), (V{"a/util.vhd:8"}));
  EXPECT_EQ(definitionAt(ide_, *model_.scopes.load(), *model_.index.load(), inCounter(9, 8)),
            (Loc{"a/counter.vhd", 5, NamePlace{5, 11, 7}}));
  // References of a package: the edited file's use clause at its new line, the other file's as on disk.
  const std::string top = std::string("-- moved\n-- down\n") + kTop;
  auto references = [&](const RequestLocation& request) {
    V out;
    for (const Loc& loc : referencesAt(ide_, QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr}, request))
      out.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
    return out;
  };
  EXPECT_EQ(references(at(8, 28, top)), (V{"a/counter.vhd:1", "a/top.vhd:9"}));
  EXPECT_EQ(references(at(6, 28)), (V{"a/counter.vhd:1", "a/top.vhd:7"}));
}

// A references query resolves only the words spelled with the name, not every word of the text,
// and keeps those that resolve to the declaration at the cursor.
TEST_F(EditorQueries, ReferencesResolveOnlyTheWordsSpelledWithTheName) {
  std::string filler;
  for (int i = 0; i < 200; ++i) filler += "    s.a <= Depth + foo + Util_Max + clk;\n";
  const std::string text = std::string(kTop).replace(std::string(kTop).find("    f.hdr.b <= Cnt;\n"), 0,
                                                     filler + "    f.hdr.b <= cnt + CNT; -- cnt\n");
  ReferenceWork work;
  std::vector<Loc> places = referencesAt(ide_, QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr}, at(216, 15, text), &work);
  EXPECT_EQ(work.spelled, 4u);  // the declaration's, two on the line of the cursor, the last line's
  EXPECT_EQ(work.resolved, 4u);
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(places[0].locLine, 217);
  EXPECT_EQ(places[0].name, (NamePlace{217, 15, 3}));
  EXPECT_EQ(places[1].name, (NamePlace{217, 21, 3}));
  EXPECT_EQ(places[2].locLine, 218);
}

// The words of a text are resolved in runs of neighbouring words, side by side: a name that two
// processes declare, used hundreds of times in each, has each process's uses as its own, in text
// order, whichever run resolved them.
TEST_F(EditorQueries, ReferencesResolvedInRunsKeepEachWordsDeclaration) {
  auto process = [](const std::string& label) {
    std::string text = "  " + label + " : process\n    variable Cnt : integer;\n  begin\n";
    for (int i = 0; i < 300; ++i) text += "    Cnt := Cnt + 1;\n";
    return text + "  end process;\n";
  };
  const std::string text = std::string(kTop).replace(std::string(kTop).find("  p : process\n"), 0,
                                                     process("p1") + process("p2"));
  const QueryTables tables{model_.index.load(), model_.scopes.load(), nullptr, nullptr};
  // Lines from 0: p1 declares Cnt on line 13 and uses it on 15..314; p2 on 317 and 319..618.
  for (const auto& [line, first, last] : {std::tuple{15, 15, 314}, std::tuple{618, 319, 618}}) {
    SCOPED_TRACE(line);
    ReferenceWork work;
    const std::vector<Loc> places = referencesAt(ide_, tables, at(line, 4, text), &work);
    // Both processes' words and the fixture's own process's two, once: the second reads them kept.
    EXPECT_EQ(work.resolved, line == 15 ? 1204u : 0u);
    ASSERT_EQ(places.size(), 600u);
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_EQ(places[i].locLine, first + 1 + static_cast<int64_t>(i / 2));
      EXPECT_EQ(places[i].name.character, i % 2 == 0 ? 4u : 11u);
    }
    EXPECT_EQ(places.back().locLine, last + 1);
  }
}

// In a large text, the words' places are found once: a second references query reads no byte of
// the text for its words, and finds the same places.
TEST_F(EditorQueries, ReferencesInALargeTextReadItsWordsOnce) {
  std::string filler;
  while (filler.size() <= (std::size_t{1} << 20)) filler += "    s.a <= Depth + foo + Util_Max + clk;\n";
  const std::string text = std::string(kTop).replace(std::string(kTop).find("    f.hdr.b <= Cnt;\n"), 0,
                                                     filler + "    f.hdr.b <= cnt + CNT; -- cnt\n");
  const auto fillerLines = static_cast<int64_t>(std::count(filler.begin(), filler.end(), '\n'));
  const RequestLocation request = at(16 + fillerLines, 15, text);  // at "cnt", after the filler
  std::vector<std::vector<Loc>> places;
  std::vector<std::size_t> read;
  for (int query = 0; query < 2; ++query) {
    ReferenceWork work;
    places.push_back(referencesAt(ide_, QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr}, request, &work));
    EXPECT_EQ(work.spelled, query == 0 ? 4u : 0u);  // the second reads the words the first resolved
    read.push_back(work.read);
  }
  EXPECT_EQ(read, (std::vector<std::size_t>{text.size(), 0}));
  ASSERT_EQ(places[0].size(), 3u);
  EXPECT_EQ(places[1], places[0]);
  EXPECT_EQ(places[0][2].locLine, 18 + fillerLines);
}

// A request on an edited text whose parse takes long is answered from the
// file's latest good parse; the text is parsed in the background meanwhile.
TEST(EditorQueriesPending, AnsweredFromTheLatestParseWhileTheNewOneIsPending) {
  testing::TempDir dir;
  std::atomic<bool> slow{false};
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ServedProject served(dir.path());
  served.query.parses = std::make_shared<RequestParses>(
      SourceKeys(dir.path()),
      [&](const std::string& key, const std::string& text) {
        if (slow) released.wait();
        return parser::runDesignFileParser(key, text);
      },
      std::chrono::milliseconds(20));
  Database index;
  std::string first = "entity e is\n  port (old_name : in bit);\nend;\n";
  std::string second = "entity e is\n  port (new_name : in bit);\nend;\n";
  EXPECT_EQ(testing::servedHover(served, index, RequestLocation{dir / "e.vhd", first, 1, 10}), "PORT old_name : IN bit (This design unit)");
  slow = true;
  EXPECT_EQ(testing::servedHover(served, index, RequestLocation{dir / "e.vhd", second, 1, 10}), std::nullopt);
  release.set_value();
  std::optional<std::string> answer;
  for (int i = 0; i < 200 && answer != "PORT new_name : IN bit (This design unit)"; ++i) {
    answer = testing::servedHover(served, index, RequestLocation{dir / "e.vhd", second, 1, 10});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(answer, "PORT new_name : IN bit (This design unit)");
}

}  // namespace
}  // namespace corvane::services
