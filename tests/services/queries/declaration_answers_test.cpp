// The name under the cursor answered by what declares it: the formals of maps by the instantiated
// unit's generics and ports, the unit of an instantiation by its declaration, a package name by its
// declaration, a package instantiation as a package, record elements and the names only the file
// declares (loop parameters, labels, unit names) by their declarations.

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

const char* kPkg =
    "package pkg is\n"                                      // 1
    "  component comp is\n"                                 // 2
    "    generic (DEPTH : natural := 2);\n"                 // 3
    "    port (din : in bit; dout : out bit);\n"            // 4
    "  end component;\n"                                    // 5
    "  type pair_t is record\n"                             // 6
    "    first : integer;\n"                                // 7
    "    second : bit;\n"                                   // 8
    "  end record;\n"                                       // 9
    "end package;\n"                                        // 10
    "package body pkg is\n"                                 // 11
    "end package body;\n";                                  // 12
const char* kGeneric =
    "package gen_pkg is\n"                                  // 1
    "  generic (W : natural);\n"                            // 2
    "  constant Size : natural := W;\n"                     // 3
    "end package;\n"                                        // 4
    "package inst_pkg is new work.gen_pkg generic map (W => 8);\n";  // 5
const char* kCounter =
    "entity counter is\n"                                   // 1
    "  generic (PERIOD : natural := 4);\n"                  // 2
    "  port (clk : in bit; tick : out bit);\n"              // 3
    "end entity;\n"                                         // 4
    "architecture rtl of counter is\n"                      // 5
    "begin\n"                                               // 6
    "  blk : block begin end block;\n"                      // 7
    "end architecture;\n"                                   // 8
    "configuration blk of counter is\n"                     // 9
    "  for rtl\n"                                           // 10
    "    for blk\n"                                         // 11
    "    end for;\n"                                        // 12
    "  end for;\n"                                          // 13
    "end configuration blk;\n";                             // 14
const char* kTop =
    "use work.pkg.all;\n"                                   // line 0
    "use work.inst_pkg.all;\n"                              // 1
    "entity top is\n"                                       // 2
    "  port (clk : in bit; PERIOD : in integer);\n"         // 3
    "end entity;\n"                                         // 4
    "architecture rtl of top is\n"                          // 5
    "  signal p : pair_t;\n"                                // 6
    "  signal t, d : bit;\n"                                // 7
    "begin\n"                                               // 8
    "  u1 : entity work.counter\n"                          // 9
    "    generic map (PERIOD => 2)\n"                       // 10
    "    port map (clk => clk, tick => t);\n"               // 11
    "  u2 : comp port map (din => t, dout => d);\n"         // 12
    "  u3 : entity work.missing port map (clk => clk);\n"   // 13
    "  g : for i in 0 to 3 generate\n"                      // 14
    "  begin\n"                                             // 15
    "    t <= p.second when i = Size else '0';\n"           // 16
    "  end generate;\n"                                     // 17
    "  proc : process\n"                                    // 18
    "  begin\n"                                             // 19
    "    for j in 1 to 2 loop p <= (first => j, second => '1'); end loop;\n"  // 20
    "    wait;\n"                                           // 21
    "  end process proc;\n"                                 // 22
    "end architecture rtl;\n";                              // 23

// Physical units, a context declaration and a configuration, and a unit that uses them.
const char* kUnits =
    "package units_pkg is\n"                             // 1
    "  type dist is range 0 to 1000 units\n"             // 2
    "    um;\n"                                          // 3
    "    mm = 1000 um;\n"                                // 4
    "  end units;\n"                                     // 5
    "end package;\n"                                     // 6
    "context units_ctx is\n"                             // 7
    "  library lib_a;\n"                                 // 8
    "  use lib_a.units_pkg.all;\n"                       // 9
    "end context;\n"                                     // 10
    "configuration counter_cfg of counter is\n"          // 11
    "  for rtl\n"                                        // 12
    "  end for;\n"                                       // 13
    "end configuration;\n";                              // 14
const char* kUser =
    "context work.units_ctx;\n"                          // line 0
    "entity user is\n"                                   // 1
    "  port (p : in bit);\n"                             // 2
    "end entity user;\n"                                 // 3
    "architecture a of user is\n"                        // 4
    "  signal d : dist := 3 mm;\n"                       // 5
    "  signal c, t : bit;\n"                             // 6
    "begin\n"                                            // 7
    "  u : configuration work.counter_cfg generic map (PERIOD => 2) port map (clk => c, tick => t);\n"  // 8
    "  process\n"                                        // 9
    "  begin\n"                                          // 10
    "    outer : for i in 0 to 3 loop\n"                 // 11
    "      exit outer when d > 1 um;\n"                  // 12
    "    end loop outer;\n"                              // 13
    "    wait;\n"                                        // 14
    "  end process;\n"                                   // 15
    "end architecture;\n";                               // 16

// What is declared without being written: the operations of types, the labels of sequential
// statements; and a package body's own subprogram, which the package's users do not see. Lines
// from 0.
const char* kImp =
    "package imp_pkg is\n"  // 0
    "  type cell_t is record\n"  // 1
    "    v : integer;\n"  // 2
    "  end record;\n"  // 3
    "  type cell_ptr is access cell_t;\n"  // 4
    "  type num_file is file of integer;\n"  // 5
    "  type mode_t is (off, run);\n"  // 6
    "  type code_t is array (natural range <>) of mode_t;\n"  // 7
    "  function helper(x : integer) return integer;\n"  // 8
    "end package;\n"  // 9
    "package body imp_pkg is\n"  // 10
    "  function hidden(x : integer) return integer is begin return x; end function;\n"  // 11
    "  function helper(x : integer) return integer is begin return hidden(x); end function;\n"  // 12
    "end package body;\n";  // 13
const char* kImpUse =
    "use work.imp_pkg.all;\n"  // 0
    "entity imp_use is\n"  // 1
    "end entity;\n"  // 2
    "architecture a of imp_use is\n"  // 3
    "  function hidden(b : bit) return bit is begin return b; end function;\n"  // 4
    "begin\n"  // 5
    "  process\n"  // 6
    "    variable p : cell_ptr;\n"  // 7
    "    file f : num_file;\n"  // 8
    "    variable n : integer;\n"  // 9
    "    variable m : mode_t;\n"  // 10
    "    variable c : code_t(0 to 1);\n"  // 11
    "  begin\n"  // 12
    "    p := new cell_t;\n"  // 13
    "    deallocate(p);\n"  // 14
    "    file_open(f, \"n.bin\");\n"  // 15
    "    outer : while not endfile(f) loop\n"  // 16
    "      read(f, n);\n"  // 17
    "      next outer when n = 0;\n"  // 18
    "    end loop outer;\n"  // 19
    "    file_close(f);\n"  // 20
    "    chk : if hidden('1') = '1' then\n"  // 21
    "      report to_string(m);\n"  // 22
    "    end if chk;\n"  // 23
    "    m := minimum(c);\n"  // 24
    "    wait;\n"  // 25
    "  end process;\n"  // 26
    "end architecture;\n"  // 27
    "configuration imp_cfg of imp_use is\n"  // 28
    "  for a end for;\n"  // 29
    "end configuration imp_cfg;\n";  // 30
const char* kImpContext =
    "context imp_ctx is\n"  // 0
    "  library lib_a;\n"  // 1
    "  use lib_a.imp_pkg.helper;\n"  // 2
    "end context;\n";  // 3
const char* kPsl =
    "entity psl_use is\n"  // 0
    "  port (clk, a, b : in bit);\n"  // 1
    "end entity;\n"  // 2
    "architecture rtl of psl_use is\n"  // 3
    "  default clock is clk'event and clk = '1';\n"  // 4
    "begin\n"  // 5
    "  a_then_b : assert always {a; b} |=> a;  -- x : assert\n"  // 6
    "  g : if true generate\n"  // 7
    "  begin\n"  // 8
    "    both : cover {a; b};\n"  // 9
    "  end generate;\n"  // 10
    "end architecture;\n";  // 11

// Names written again after `end`, each on a line of its own.
const char* kEnds =
    "package epkg is\n"                                     // 0
    "  component ecomp is\n"                                // 1
    "  end component\n"                                     // 2
    "    ecomp;\n"                                          // 3
    "  type ept is protected\n"                             // 4
    "    procedure ebump;\n"                                // 5
    "  end protected;\n"                                    // 6
    "end package;\n"                                        // 7
    "package body epkg is\n"                                // 8
    "  type ept is protected body\n"                        // 9
    "    procedure ebump is begin end procedure ebump;\n"   // 10
    "  end protected body\n"                                // 11
    "    ept;\n"                                            // 12
    "end package body\n"                                    // 13
    "  epkg;\n";                                            // 14
// A function of its package's name.
const char* kNamesake =
    "package npkg is\n"                                            // 0
    "  function npkg return integer;\n"                            // 1
    "end package;\n"                                               // 2
    "package body npkg is\n"                                       // 3
    "  function npkg return integer is begin return 1; end npkg;\n"  // 4
    "end package body;\n";                                         // 5

using V = std::vector<std::string>;

class DeclaredNames : public ::testing::Test {
 protected:
  DeclaredNames() {
    std::vector<LibraryParse> project = {{"lib_a",
                                          {parsed("a/pkg.vhd", kPkg), parsed("a/gen.vhd", kGeneric),
                                           parsed("a/counter.vhd", kCounter), parsed("a/top.vhd", kTop),
                                           parsed("a/units.vhd", kUnits), parsed("a/user.vhd", kUser),
                                           parsed("a/imp.vhd", kImp), parsed("a/imp_use.vhd", kImpUse),
                                           parsed("a/imp_ctx.vhd", kImpContext), parsed("a/psl.vhd", kPsl),
                                           parsed("a/ends.vhd", kEnds), parsed("a/namesake.vhd", kNamesake)}}};
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib_a", {"a/*.vhd"}}});
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  static std::pair<std::string, ParseResultPtr> parsed(const std::string& file, const char* text) {
    return {file, parser::runDesignFileParser(file, text)};
  }

  // The cursor inside the `occurrence`th `needle` of the line (from 0), one character in.
  static RequestLocation at(int64_t line, const std::string& needle, int occurrence = 0,
                            const std::string& contents = kTop, const std::string& file = "a/top.vhd") {
    std::size_t start = 0;
    for (int64_t i = 0; i < line; ++i) start = contents.find('\n', start) + 1;
    const std::string text = contents.substr(start, contents.find('\n', start) - start);
    std::size_t column = text.find(needle);
    for (int i = 0; i < occurrence; ++i) column = text.find(needle, column + 1);
    EXPECT_NE(column, std::string::npos) << needle;
    return RequestLocation{file, contents, line, static_cast<int64_t>(column) + 1};
  }
  RequestLocation located(RequestLocation request) {
    request.file = dir_ / request.file;
    return request;
  }

  std::optional<std::string> hover(const RequestLocation& request) {
    return testing::servedHover(served_, *model_.index.load(), located(request));
  }
  V definitions(const RequestLocation& request) {
    V out;
    for (const Loc& loc : definitionsAt(ide_, *model_.scopes.load(), *model_.index.load(), located(request)))
      out.push_back(loc.locFName + ":" + std::to_string(loc.locLine));
    return out;
  }
  std::optional<std::string> definition(const RequestLocation& request) {
    auto loc = definitionAt(ide_, *model_.scopes.load(), *model_.index.load(), located(request));
    if (!loc) return std::nullopt;
    return loc->locFName + ":" + std::to_string(loc->locLine);
  }
  // The completions with `before` replaced by `after`, whose "|" marks the cursor.
  V completions(const std::string& before, std::string after, const std::string& text = kTop,
                const std::string& file = "a/top.vhd") {
    std::string contents = text;
    const std::size_t start = contents.find(before);
    const std::size_t cursor = start + after.find('|');
    after.erase(after.find('|'), 1);
    contents.replace(start, before.size(), after);
    const std::size_t lineStart = contents.rfind('\n', cursor - 1) + 1;
    int64_t line = std::count(contents.begin(), contents.begin() + static_cast<std::ptrdiff_t>(cursor), '\n');
    RequestLocation request{file, contents, line, static_cast<int64_t>(cursor - lineStart)};
    V out;
    for (const Completion& c : testing::servedCompletions(served_, model_, located(request)))
      out.push_back(c.kind + ":" + c.insertionText);
    return out;
  }

  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
  QueryContext& ide_ = served_.query;
};

TEST_F(DeclaredNames, FormalsNameTheInstantiatedUnitsGenericsAndPorts) {
  struct Case {
    RequestLocation request;
    V places;
  } cases[] = {
      {at(10, "PERIOD"), {"a/counter.vhd:2"}},
      {at(11, "clk"), {"a/counter.vhd:3"}},
      {at(11, "tick"), {"a/counter.vhd:3"}},
      // The actual keeps its own answer: the instantiating entity's port.
      {at(11, "clk", 1), {"a/top.vhd:4"}},
      // A component's ports are those of its declaration, in the package that declares it.
      {at(12, "din"), {"a/pkg.vhd:4"}},
      // The unit is nowhere: nothing, never the namesake.
      {at(13, "clk"), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(definitions(c.request), c.places) << c.request.line << ":" << c.request.column;
    EXPECT_EQ(definition(c.request), c.places.empty() ? std::nullopt : std::optional(c.places.front()));
  }
  EXPECT_EQ(hover(at(11, "tick")), "PORT tick : OUT bit (Entity: counter)");
  EXPECT_EQ(hover(at(10, "PERIOD")), "GENERIC PERIOD : natural := 4 (Entity: counter)");
  EXPECT_EQ(hover(at(12, "dout")), "PORT dout : OUT bit (Component: comp)");
  EXPECT_EQ(hover(at(13, "clk")), "Port name: clk");  // the formal describes itself
}

TEST_F(DeclaredNames, TheUnitOfAnInstantiationHoversAsItsDeclaration) {
  const std::string counter =
      "ENTITY counter\n  GENERIC PERIOD : natural := 4\n  PORT clk : IN bit\n  PORT tick : OUT bit";
  EXPECT_EQ(hover(at(9, "counter")), counter);
  EXPECT_EQ(hover(at(12, "comp")), "COMPONENT comp\n  GENERIC DEPTH : natural := 2\n  PORT din : IN bit\n"
                                   "  PORT dout : OUT bit");
  // Elsewhere in the statement the query has nothing to add to the place's own text.
  EXPECT_EQ(hover(at(9, "u1")), "Instantiation label: u1");
  EXPECT_EQ(hover(at(13, "missing")), "Instantiation entity: missing");
}

TEST_F(DeclaredNames, FormalsAreCompletedFromTheInstantiatedUnit) {
  // Typed into a map that no longer parses, on a line of its own or after the others.
  EXPECT_EQ(completions("clk => clk, tick => t);", "clk => clk,\n      ti|\n    );"), (V{"P:tick"}));
  // Comments and strings in the map hold no parenthesis or ";" of its own.
  EXPECT_EQ(completions("clk => clk, tick => t);", "clk => clk  -- the clock; (rising\n      , ti|\n    );"),
            (V{"P:tick"}));
  EXPECT_EQ(completions("clk => clk, tick => t);", "clk => clk, /* ; */ x => \";(\",\n      ti|\n    );"),
            (V{"P:tick"}));
  EXPECT_EQ(completions("(din => t, dout => d);", "(d|"), (V{"P:din", "P:dout", "S:d", "K:downto", "K:disconnect"}));
  // A map that parses: the unit's generics first, then what is visible.
  EXPECT_EQ(completions("(PERIOD => 2)", "(PER|)"), (V{"C:PERIOD", "P:PERIOD"}));
  // Where an actual is typed, only what is visible there.
  EXPECT_EQ(completions("tick => t", "tick => ti|"), V{});
  EXPECT_EQ(completions("(clk => clk);", "(clk => clk, cl|"), V{"P:clk"});
}

TEST_F(DeclaredNames, APackageNameLandsOnItsDeclarationAndItsBodyOnItsOwnName) {
  EXPECT_EQ(definitions(at(0, "pkg")), (V{"a/pkg.vhd:1"}));
  EXPECT_EQ(definition(at(0, "pkg")), "a/pkg.vhd:1");
  EXPECT_EQ(definition(at(10, "pkg", 0, kPkg, "a/pkg.vhd")), "a/pkg.vhd:11");
  // Each name hovers as its own unit's declaration, the body's as the body's.
  EXPECT_EQ(hover(at(0, "pkg", 0, kPkg, "a/pkg.vhd")), "PACKAGE pkg");
  EXPECT_EQ(hover(at(10, "pkg", 0, kPkg, "a/pkg.vhd")), "PACKAGE BODY pkg");
}

TEST_F(DeclaredNames, APackageInstantiationIsAPackageOfItsGenericPackagesDeclarations) {
  EXPECT_EQ(definitions(at(1, "inst_pkg")), (V{"a/gen.vhd:5"}));
  EXPECT_EQ(hover(at(16, "Size")), "CONSTANT Size : natural := W (Package: lib_a.inst_pkg)");
  EXPECT_EQ(definitions(at(16, "Size")), (V{"a/gen.vhd:3"}));
  EXPECT_EQ(completions("i = Size", "i = Si|"), (V{"C:Size", "K:signal"}));
  EXPECT_EQ(hover(at(4, "inst_pkg", 0, kGeneric, "a/gen.vhd")), "PACKAGE inst_pkg IS NEW work.gen_pkg");
}

TEST_F(DeclaredNames, AnOverloadedNameAnswersTheOneTheCallFitsAloneElseItsCandidatesTheFittingFirst) {
  const std::string text =
      "entity ov is\nend entity;\narchitecture a of ov is\n"     // 0-2
      "  type mode_t is (idle, busy);\n"                            // 3
      "  function f(n : integer) return integer is begin return n; end function f;\n"  // 4
      "  function f(m : mode_t; k : integer := 0) return integer is begin return k; end function;\n"  // 5
      "  signal s : integer;\nbegin\n"                               // 6-7
      "  s <= f(busy, k => 1);\n  s <= f(7);\n  s <= f(idle);\n"  // 8-10
      "  s <= f(1, 2, 3);\n  s <= f(q => 1);\n  s <= f;\n"        // 11-13
      "  f(1);\n"                                                    // 14
      "end architecture;\n";
  // A procedure of the name, which only a call statement may call.
  const std::string withProcedure =
      std::string(text).insert(text.find("  signal s"), "  procedure f(n : integer) is begin end procedure;\n");
  const V declaredOrder{"a/ov.vhd:5", "a/ov.vhd:6"};
  const V secondFirst{"a/ov.vhd:6", "a/ov.vhd:5"};
  const V first{"a/ov.vhd:5"};
  const V second{"a/ov.vhd:6"};
  const struct {
    int line;
    const V& expected;
  } cases[] = {
      {8, second},          // a named formal only the second has
      {9, first},           // an integer literal cannot be a mode_t
      {10, secondFirst},    // a literal of mode_t (the project has no std.standard to tell `integer`)
      {11, declaredOrder},  // too many arguments for both: the order of the declarations
      {12, declaredOrder},  // a formal neither has
      {13, declaredOrder},  // no arguments, which neither takes
  };
  for (const auto& c : cases)
    EXPECT_EQ(definitions(at(c.line, "f", 0, text, "a/ov.vhd")), c.expected) << "line " << c.line;
  // A function in an expression, the procedure where a statement begins.
  EXPECT_EQ(definitions(at(10, "f", 0, withProcedure, "a/ov.vhd")), (V{"a/ov.vhd:5"}));
  EXPECT_EQ(definitions(at(15, "f", 0, withProcedure, "a/ov.vhd")), (V{"a/ov.vhd:7"}));
  // On its own name, in its declaration and after its `end`, a subprogram is itself.
  EXPECT_EQ(definitions(at(5, "f(m", 0, text, "a/ov.vhd")), (V{"a/ov.vhd:6"}));
  EXPECT_EQ(definitions(at(4, "f;", 0, text, "a/ov.vhd")), (V{"a/ov.vhd:5"}));
}

TEST_F(DeclaredNames, RecordElementsAndNamesOnlyTheFileDeclares) {
  struct Case {
    RequestLocation request;
    std::string hover;
    std::string place;
  } cases[] = {
      {at(16, "second"), "ELEMENT second : bit (Record: pair_t)", "a/pkg.vhd:8"},
      {at(20, "first"), "ELEMENT first : integer (Record: pair_t)", "a/pkg.vhd:7"},
      {at(6, "first", 0, kPkg, "a/pkg.vhd"), "ELEMENT first : integer (Record: pair_t)", "a/pkg.vhd:7"},
      {at(16, "i ="), "FOR i IN 0 TO 3 (This design unit)", "a/top.vhd:15"},
      {at(20, "j,"), "FOR j IN 1 TO 2 (This design unit)", "a/top.vhd:21"},
      {at(22, "proc;"), "Process label: proc", "a/top.vhd:19"},
      {at(17, "generate"), "Keyword: generate", ""},
      {at(23, "rtl"), "ARCHITECTURE rtl OF top", "a/top.vhd:6"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hover(c.request), c.hover) << c.request.line << ":" << c.request.column;
    if (!c.place.empty()) { EXPECT_EQ(definition(c.request), c.place) << c.request.line << ":" << c.request.column; }
  }
  // An element is seen at its declaration, but offered only after its record's prefix.
  EXPECT_EQ(completions("    first : integer;", "    fir|st : integer;", kPkg, "a/pkg.vhd"), V{});
}

// A label is declared in the region of the statements it labels: a generate's statements' labels
// hide the architecture's namesake inside the generate and only there.
TEST_F(DeclaredNames, LabelsBelongToTheRegionOfTheirStatements) {
  const std::string text =
      "entity lab is\nend entity;\narchitecture rtl of lab is\n"                // 0-2
      "  signal dup : bit;\nbegin\n"                                             // 3-4
      "  g : if true generate\n"                                                  // 5
      "    dup : process begin wait; end process dup;\n"                          // 6
      "    b : block begin end block b;\n"                                        // 7
      "  end generate g;\n"                                                       // 8
      "  dup <= '1';\n"                                                           // 9
      "  chk : process begin report dup'path_name; wait; end process chk;\n"     // 10
      "end architecture rtl;\n";                                                  // 11
  const auto lab = [&](int64_t line, const std::string& needle, int occurrence = 0) {
    return at(line, needle, occurrence, text, "a/lab.vhd");
  };
  struct Case {
    RequestLocation request;
    std::string hover;
    std::string place;
  } cases[] = {
      {lab(6, "dup"), "Process label: dup", "a/lab.vhd:7"},
      {lab(6, "dup", 1), "Process label: dup", "a/lab.vhd:7"},
      {lab(7, "b;"), "Block label: b", "a/lab.vhd:8"},
      {lab(8, "g;"), "If generate label: g", "a/lab.vhd:6"},
      {lab(9, "dup"), "SIGNAL dup : bit (This design unit)", "a/lab.vhd:4"},
      {lab(10, "dup"), "SIGNAL dup : bit (This design unit)", "a/lab.vhd:4"},
      {lab(10, "chk;"), "Process label: chk", "a/lab.vhd:11"},
      {lab(11, "rtl"), "ARCHITECTURE rtl OF lab", "a/lab.vhd:3"},
      // At its head too, the unit is described by its declaration.
      {lab(2, "rtl"), "ARCHITECTURE rtl OF lab", "a/lab.vhd:3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hover(c.request), c.hover) << c.request.line << ":" << c.request.column;
    EXPECT_EQ(definition(c.request), c.place) << c.request.line << ":" << c.request.column;
  }
  // Labels are offered where a label is named, those of the regions around the cursor only; not at
  // a statement's start nor in an expression.
  EXPECT_EQ(completions("report dup'", "report d|up'", text, "a/lab.vhd"), (V{"S:dup", "K:downto", "K:disconnect"}));
  EXPECT_EQ(completions("block begin", "block begin d|", text, "a/lab.vhd"), (V{"K:downto", "K:disconnect"}));
  EXPECT_EQ(completions("report dup'", "report c|dup'", text, "a/lab.vhd"),
            (V{"K:component", "K:case", "K:configuration", "K:constant"}));
  EXPECT_EQ(completions("end block b;", "end block |b;", text, "a/lab.vhd").front(), "K:b");
}

TEST_F(DeclaredNames, PhysicalUnitsAreSymbolsOfTheirType) {
  const auto user = [](int64_t line, const std::string& needle, int occurrence = 0) {
    return at(line, needle, occurrence, kUser, "a/user.vhd");
  };
  struct Case {
    RequestLocation request;
    std::string hover;
    std::string place;  // each unit on its own line
  } cases[] = {
      {user(5, "mm"), "UNIT mm : dist (Package: lib_a.units_pkg)", "a/units.vhd:4"},
      {user(12, "um"), "UNIT um : dist (Package: lib_a.units_pkg)", "a/units.vhd:3"},
      {at(3, "um", 0, kUnits, "a/units.vhd"), "UNIT um : dist (This design unit)", "a/units.vhd:3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hover(c.request), c.hover) << c.request.line << ":" << c.request.column;
    EXPECT_EQ(definitions(c.request), V{c.place}) << c.request.line << ":" << c.request.column;
  }
  EXPECT_EQ(completions("3 mm", "3 m|", kUser, "a/user.vhd"), (V{"E:mm", "K:mod", "K:map"}));
}

TEST_F(DeclaredNames, FormalsOfAConfigurationInstantiationNameTheConfiguredEntitys) {
  const auto user = [](const std::string& needle) { return at(8, needle, 0, kUser, "a/user.vhd"); };
  EXPECT_EQ(definitions(user("PERIOD")), V{"a/counter.vhd:2"});
  EXPECT_EQ(definitions(user("tick")), V{"a/counter.vhd:3"});
  EXPECT_EQ(hover(user("clk")), "PORT clk : IN bit (Entity: counter)");
  // The actual keeps its own answer.
  EXPECT_EQ(definitions(user("c,")), V{"a/user.vhd:7"});
  EXPECT_EQ(completions("(clk => c,", "(cl|", kUser, "a/user.vhd"), V{"P:clk"});
}

// The maps are read from the tree: comments holding "(" or ";" and formals on lines of their own
// change nothing.
TEST_F(DeclaredNames, FormalsOfAConfigurationInstantiationReadPastComments) {
  std::string commented = kUser;
  const std::string statement =
      "  u : configuration work.counter_cfg generic map (PERIOD => 2) port map (clk => c, tick => t);\n";
  commented.replace(commented.find(statement), statement.size(),
                    "  u : configuration work.counter_cfg  -- (see the counter\n"
                    "    generic map (PERIOD => 2)\n"
                    "    port map (  -- clk; the clock\n"
                    "      clk => c,  -- (x\n"
                    "      tick => t);\n");
  const auto user = [&](int64_t line, const std::string& needle) {
    return at(line, needle, 0, commented, "a/user.vhd");
  };
  EXPECT_EQ(definitions(user(9, "PERIOD")), V{"a/counter.vhd:2"});
  EXPECT_EQ(hover(user(11, "clk")), "PORT clk : IN bit (Entity: counter)");
  EXPECT_EQ(definitions(user(12, "tick")), V{"a/counter.vhd:3"});
  EXPECT_EQ(hover(user(12, "tick")), "PORT tick : OUT bit (Entity: counter)");
  // The words of the comments and the configuration's name are no formals.
  EXPECT_EQ(hover(user(10, "clk")), std::nullopt);
  EXPECT_EQ(hover(user(8, "counter_cfg")), std::nullopt);
}

TEST_F(DeclaredNames, LoopLabelsAndTheEntitysOwnName) {
  const auto user = [](int64_t line, const std::string& needle) { return at(line, needle, 0, kUser, "a/user.vhd"); };
  for (const RequestLocation& request : {user(11, "outer"), user(12, "outer"), user(13, "outer")}) {
    EXPECT_EQ(hover(request), "Loop label: outer") << request.line;
    EXPECT_EQ(definition(request), "a/user.vhd:12") << request.line;
  }
  // On the entity's own name, at its head and after its end, the entity with its interface.
  for (const RequestLocation& request : {user(1, "user"), user(3, "user")}) {
    EXPECT_EQ(hover(request), "ENTITY user\n  PORT p : IN bit") << request.line;
  }
  // The architecture's entity name, on the line after the entity's end, keeps its own text.
  EXPECT_EQ(hover(user(4, "user")), "Architecture entity: user");
  EXPECT_EQ(hover(at(0, "counter", 0, kCounter, "a/counter.vhd")),
            "ENTITY counter\n  GENERIC PERIOD : natural := 4\n  PORT clk : IN bit\n  PORT tick : OUT bit");
}

// A name after `end` is its declaration's own wherever the line breaks: a component's is that
// component, a protected body's that body first, a package body's that body, a function's that
// function.
TEST_F(DeclaredNames, ANameAfterEndOnALineOfItsOwnIsTheDeclarationsOwn) {
  const auto ends = [](int64_t line, const std::string& needle) { return at(line, needle, 0, kEnds, "a/ends.vhd"); };
  EXPECT_EQ(hover(ends(3, "ecomp")), "COMPONENT ecomp");
  EXPECT_EQ(definition(ends(3, "ecomp")), "a/ends.vhd:2");
  EXPECT_EQ(definitions(ends(12, "ept")), (V{"a/ends.vhd:10", "a/ends.vhd:5"}));
  EXPECT_EQ(definition(ends(14, "epkg")), "a/ends.vhd:9");
  // After a function's end, in a package body of its name, the function.
  const RequestLocation functionEnd = at(4, "npkg", 1, kNamesake, "a/namesake.vhd");
  EXPECT_EQ(definition(functionEnd), "a/namesake.vhd:5");
  EXPECT_EQ(hover(functionEnd), "FUNCTION npkg RETURN integer (This design unit)");
}

// The architecture an entity instantiation names is the instantiated entity's, not the namesake
// that the file declares.
TEST_F(DeclaredNames, AnEntityInstantiationsArchitectureIsTheEntitys) {
  std::string text = kTop;
  text.replace(text.find("entity work.counter\n"), 20, "entity work.counter(rtl)\n");
  const RequestLocation request = at(9, "rtl", 0, text);
  EXPECT_EQ(definitions(request), V{"a/counter.vhd:5"});
  text.replace(text.find("counter(rtl)"), 12, "counter(gate)");
  EXPECT_EQ(definitions(at(9, "gate", 0, text)), V{});
}

// An entity's declarations are completed in the entity, in its subprograms with their parameters,
// and in its architectures, which its use clauses open their packages in too.
TEST_F(DeclaredNames, AnEntitysDeclarationsAreCompletedWhereTheyAreVisible) {
  std::string text = kTop;
  const std::string ports = "  port (clk : in bit; PERIOD : in integer);\n";
  text.replace(text.find(ports), ports.size(),
               ports + "  use work.units_pkg.all;\n"
                       "  constant LIMIT : natural := 3;\n"
                       "  function clip(level : natural) return natural is begin return level; end;\n");
  EXPECT_EQ(completions("return level;", "return le|;", text), (V{"C:level"}));
  EXPECT_EQ(completions("constant LIMIT : natural := 3;",
                        "constant LIMIT : natural := 3;\n  constant x : natural := LIM|;", text),
            (V{"C:LIMIT"}));
  EXPECT_EQ(completions("signal p : pair_t;", "signal p : pair_t := cl|;", text), (V{"F:clip", "P:clk"}));
  // The part's use clause opens its package in the architecture too.
  EXPECT_EQ(completions("signal p : pair_t;", "signal p : dist|;", text), (V{"T:dist"}));
}

// Every row's text is accepted by `ghdl -a --std=08`.
TEST_F(DeclaredNames, WhatIsDeclaredWithoutBeingWrittenAnswersWhereItsDeclarationStands) {
  const auto use = [](int64_t line, const std::string& needle, int occurrence = 0) {
    return at(line, needle, occurrence, kImpUse, "a/imp_use.vhd");
  };
  struct Case {
    RequestLocation request;
    std::string hover;
    V places;
  } cases[] = {
      {use(14, "deallocate"), "PROCEDURE deallocate (P : INOUT cell_ptr) (Package: lib_a.imp_pkg)", {"a/imp.vhd:5"}},
      {use(15, "file_open"),
       "PROCEDURE file_open (FILE F : num_file; External_Name : IN string; Open_Kind : IN file_open_kind := read_mode) "
       "(Package: lib_a.imp_pkg)",
       {"a/imp.vhd:6"}},
      {use(16, "endfile"), "FUNCTION endfile (FILE F : num_file) RETURN boolean (Package: lib_a.imp_pkg)", {"a/imp.vhd:6"}},
      {use(17, "read"), "PROCEDURE read (FILE F : num_file; VALUE : OUT integer) (Package: lib_a.imp_pkg)", {"a/imp.vhd:6"}},
      {use(20, "file_close"), "PROCEDURE file_close (FILE F : num_file) (Package: lib_a.imp_pkg)", {"a/imp.vhd:6"}},
      {use(22, "to_string"), "FUNCTION to_string (VALUE : mode_t) RETURN string (Package: lib_a.imp_pkg)", {"a/imp.vhd:7"}},
      // Of an array of enumeration literals: the lexical order of two arrays, the least element of one.
      {use(24, "minimum"), "FUNCTION minimum (L : code_t) RETURN mode_t (Package: lib_a.imp_pkg)", {"a/imp.vhd:8"}},
      // Labels of sequential statements are the process's, seen inside and after their statement.
      {use(18, "outer"), "Loop label: outer", {"a/imp_use.vhd:17"}},
      {use(19, "outer"), "Loop label: outer", {"a/imp_use.vhd:17"}},
      {use(23, "chk"), "Statement label: chk", {"a/imp_use.vhd:22"}},
      // Only the unit's own function of the name: the package body's is not visible here.
      {use(21, "hidden"), "FUNCTION hidden (b : bit) RETURN bit (This design unit)", {"a/imp_use.vhd:5"}},
      {at(12, "hidden", 0, kImp, "a/imp.vhd"), "FUNCTION hidden (x : integer) RETURN integer (This design unit)",
       {"a/imp.vhd:12"}},
      // PSL directives' labels are their region's.
      {at(6, "a_then_b", 0, kPsl, "a/psl.vhd"), "Statement label: a_then_b", {"a/psl.vhd:7"}},
      {at(9, "both", 0, kPsl, "a/psl.vhd"), "Statement label: both", {"a/psl.vhd:10"}},
      {at(6, "x :", 0, kPsl, "a/psl.vhd"), "", {}},  // a comment
      // A configuration's own name, at its head and after its end, is that configuration.
      {use(28, "imp_cfg"), "CONFIGURATION imp_cfg OF imp_use", {"a/imp_use.vhd:29"}},
      {use(30, "imp_cfg"), "CONFIGURATION imp_cfg OF imp_use", {"a/imp_use.vhd:29"}},
      // The architecture its block configuration names: of this file, of another file.
      {use(29, "a end"), "", {"a/imp_use.vhd:4"}},
      {at(11, "rtl", 0, kUnits, "a/units.vhd"), "", {"a/counter.vhd:5"}},
      // Inside it, a namesake of the configuration is not the configuration.
      {at(10, "blk", 0, kCounter, "a/counter.vhd"), "", {}},
      {at(13, "blk", 0, kCounter, "a/counter.vhd"), "CONFIGURATION blk OF counter", {"a/counter.vhd:9"}},
      // A use clause of a context declaration names the package's declaration, not its body.
      {at(2, "helper", 0, kImpContext, "a/imp_ctx.vhd"), "Symbols: helper", {"a/imp.vhd:9"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hover(c.request), c.hover.empty() ? std::nullopt : std::optional(c.hover)) << c.request.line << ":" << c.request.column;
    EXPECT_EQ(definitions(c.request), c.places) << c.request.line << ":" << c.request.column;
  }
}

}  // namespace
}  // namespace corvane::services
