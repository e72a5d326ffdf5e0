/*
 * Parses one fixture of VHDL declarations and checks the texts an editor shows for them: hover
 * lines, completion documents and details, kinds and their letters. The fixture class turns the
 * parse tree into symbols and files them by name key; each test then takes a symbol's kind from
 * that map and renders it on a wide page, so that a text stays on one line unless it is very long.
 * The renderers are given the name to print apart from the kind. The last test needs no parse and
 * covers the note that says where a declaration stands.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "parser/design_file.h"
#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/parameter_symbols.h"
#include "services/editor/interface_symbols.h"
#include "services/project/project_parse_result.h"
#include "services/rendering/declaration_docs.h"
#include "services/rendering/location_note.h"
#include "services/symbols/item_symbols.h"
#include "syntax/printer/layout.h"

namespace corvane::services {
namespace {

using syntax::printer::render;
using syntax::printer::widePage;

// SetUp finds its parts by position: the entity is the first design unit, the architecture the
// second, and the process the architecture's first statement. Keep that order when adding
// declarations, and keep names distinct across the whole text, as the symbols share one map.
const char* const kDeclarations = R"(entity e is
  generic (WIDTH : integer := 8);
  port (clk : in std_logic; d : std_logic := '0'; q : out std_logic_vector(7 downto 0));
end entity;
architecture a of e is
  signal clk_s : std_logic;
  signal r : resolved std_ulogic := '0';
  constant width_c : integer := 8;
  constant top_c : signed(WIDTH-1 downto 0) := to_signed(WIDTH,WIDTH+1) & (others=>'0');
  type state_t is (idle, run);
  subtype nibble is integer range 0 to 15;
  subtype word is resolved std_ulogic_vector;
  type rec_t is record a, b : bit; c : std_logic_vector(3 downto 0); end record;
  type mem_t is array (0 to 3, natural range 0 to 1) of bit;
  type ptr_t is access rec_t;
  type file_t is file of integer;
  type dist_t is range 0 to 9 units fs; ps = 1000 fs; end units;
  type chars_t is ('a', lf);
  function f return integer;
  function add(a, b : integer; c : natural := 1) return integer;
  procedure p(signal x : in bit; y : out integer) is begin end;
  function pick(v : bit_vector(0 to 3); i : integer range 0 to 3) return bit;
  function edge(signal s : bit_vector(0 to 1); n : natural) return boolean;
begin
  process
    variable v : natural range 0 to 7;
  begin
    wait;
  end process;
end architecture;
)";

// Every symbol of the fixture by its name as written.
class Declarations : public ::testing::Test {
 protected:
  // The two assertions come before the indexing below, so that a fixture that does not parse ends
  // the test here and not in a read of missing units.
  void SetUp() override {
    parsed_ = parser::runDesignFileParser("decls.vhd", kDeclarations);
    ASSERT_TRUE(parsed_->succeeded());
    ASSERT_TRUE(parsed_->recovered.empty());
    // std::get throws if the unit is of another sort, so a reordered fixture fails the test at
    // once.
    const auto& entity = std::get<syntax::EntityTop>(parsed_->designFile[0].value.designUnit.value).entity;
    for (auto& [key, symbol] : genericSymbols("decls.vhd", *parsed_->text, entity.entityGenerics.value)) add(symbol);
    for (auto& [key, symbol] : portSymbols("decls.vhd", *parsed_->text, entity.entityPorts.value)) add(symbol);
    const auto& arch = std::get<syntax::ArchTop>(parsed_->designFile[1].value.designUnit.value).architecture;
    for (const auto& item : arch.archDecls.value)
      for (auto& [key, symbol] : itemSymbols(DeclarationSite{"decls.vhd", nullptr, item.start}, item.value))
        add(symbol);
    // The variable v is declared in the process and not in the architecture, so its symbol has to
    // be gathered from the process's own declarations.
    const auto& process = std::get<syntax::ArchProcess>(arch.archStatements.value[0].value).labelled.statement;
    for (const auto& item : process.processDecls)
      for (auto& [key, symbol] : itemSymbols(DeclarationSite{"decls.vhd", nullptr, item.start}, item.value))
        add(symbol);
  }

  // The key folds letter case, so the generic written WIDTH is found as "width". A later symbol
  // with the same key replaces the earlier one.
  void add(const Symbol& symbol) { symbols_.insert_or_assign(parser::nameKey(symbol.symbolName), symbol); }
  // An unknown key throws with its name, where indexing the map would add an empty symbol and let
  // the test go on. The reference points into the map and holds as long as that entry is not
  // replaced.
  const SymbolKind& kind(const std::string& key) {
    const auto found = symbols_.find(key);
    if (found == symbols_.end()) throw std::out_of_range("no symbol " + key);
    return found->second.symbolKind;
  }

  ParseResultPtr parsed_;
  std::map<std::string, Symbol> symbols_;
};

// One space between the words, whichever optional parts a declaration leaves out.
TEST_F(Declarations, HoverDocumentsPerKind) {
  // The key serves as the printed name too, so WIDTH shows as width in its own hover, while in the
  // expressions of top_c it keeps the capitals of the source. Some parts are left out on purpose:
  // the port d is written with the default '0', which its hover omits, and dist_t ends at UNITS
  // without listing the units.
  const std::map<std::string, std::string> golden = {
      {"clk_s", "SIGNAL clk_s : std_logic"},
      {"r", "SIGNAL r : resolved std_ulogic := '0'"},
      {"width_c", "CONSTANT width_c : integer := 8"},
      // Expressions spaced as code is written, whatever the spacing of the source.
      {"top_c", "CONSTANT top_c : signed (WIDTH - 1 DOWNTO 0) := to_signed(WIDTH, WIDTH + 1) & (OTHERS => '0')"},
      {"width", "GENERIC width : integer := 8"},
      {"idle", "ENUM idle : state_t"},
      // Types and subtypes: their declaration after the name, on one line.
      {"state_t", "TYPE state_t IS (idle, run)"},
      {"nibble", "SUBTYPE nibble IS integer RANGE 0 TO 15"},
      {"word", "SUBTYPE word IS resolved std_ulogic_vector"},
      {"rec_t", "TYPE rec_t IS RECORD a, b : bit; c : std_logic_vector (3 DOWNTO 0); END RECORD"},
      {"mem_t", "TYPE mem_t IS ARRAY (0 TO 3, natural RANGE 0 TO 1) OF bit"},
      {"ptr_t", "TYPE ptr_t IS ACCESS rec_t"},
      {"file_t", "TYPE file_t IS FILE OF integer"},
      {"dist_t", "TYPE dist_t IS RANGE 0 TO 9 UNITS"},
      {"chars_t", "TYPE chars_t IS ('a', lf)"},
      {"f", "FUNCTION f RETURN integer"},
      {"add", "FUNCTION add (a : integer; b : integer; c : natural := 1) RETURN integer"},
      {"p", "PROCEDURE p (SIGNAL x : IN bit; y : OUT integer)"},
      {"clk", "PORT clk : IN std_logic"},
      {"d", "PORT d : std_logic"},
      {"q", "PORT q : OUT std_logic_vector (7 DOWNTO 0)"},
      {"v", "VARIABLE v : natural RANGE 0 TO 7"},
  };
  for (const auto& [key, text] : golden) EXPECT_EQ(render(renderHoverDecl(key, kind(key)), widePage), text) << key;
}

// A subprogram's parameters, each of its class: a signal parameter shows the subtype its
// declaration writes, which the tree keeps without a resolution function.
TEST_F(Declarations, ParameterHoverDocuments) {
  // A parameter written without a mode shows IN here, as s and n of edge do, though the
  // subprogram's own hover leaves the mode out: add lists "a : integer". The class is shown just
  // where it is written, so y has none.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"p", "x", "PARAMETER SIGNAL x : IN bit"},
      {"p", "y", "PARAMETER y : OUT integer"},
      {"edge", "s", "PARAMETER SIGNAL s : IN bit_vector (0 TO 1)"},
      {"edge", "n", "PARAMETER n : IN natural"},
  };
  for (const auto& [subprogram, parameter, text] : cases) {
    // Stays empty if no parameter of that name is visited, which makes the comparison below fail.
    std::string rendered;
    forEachParameter(kind(subprogram), [&](std::string_view name, const SymbolKind& parameterKind) {
      if (name == parameter) rendered = render(renderHoverDecl(parameter, parameterKind), widePage);
    });
    EXPECT_EQ(rendered, text) << subprogram << " " << parameter;
  }
}

// Completion texts are single spaced too: no padding, no space where a part is absent.
TEST_F(Declarations, SymbolDocumentsPerKind) {
  // These texts leave out the declared name, since a completion entry already shows it. A port's
  // mode comes before the word PORT, and the range of v keeps its small letters, unlike in the
  // hover, where RANGE and TO are capitals.
  const std::map<std::string, std::string> golden = {
      {"clk_s", "SIGNAL std_logic"},
      {"r", "SIGNAL resolved std_ulogic := '0'"},
      {"width_c", "CONSTANT integer := 8"},
      {"idle", "ENUM state_t"},
      {"state_t", "TYPE"},
      {"nibble", "SUBTYPE"},
      {"f", "FUNCTION RETURN integer"},
      {"add", "FUNCTION (a : integer; b : integer; c : natural := 1) RETURN integer"},
      {"p", "PROCEDURE (SIGNAL x : IN bit; y : OUT integer)"},
      {"clk", "IN PORT std_logic"},
      {"width", "GENERIC integer := 8"},
      {"d", "PORT std_logic"},
      {"v", "VARIABLE natural range 0 to 7"},
  };
  for (const auto& [key, text] : golden) EXPECT_EQ(render(renderSymbolDoc(kind(key)), widePage), text) << key;
}

TEST_F(Declarations, CompletionDetailKindAndLetter) {
  // The name is printed as the caller gives it: "Add" keeps its capital although the fixture
  // declares add.
  EXPECT_EQ(render(*renderDeclDetail("Add", kind("add")), widePage),
            "FUNCTION Add (a : integer; b : integer; c : natural := 1) RETURN integer");
  EXPECT_EQ(render(*renderDeclDetail("p", kind("p")), widePage), "PROCEDURE p (SIGNAL x : IN bit; y : OUT integer)");
  // Kinds other than subprograms have no detail, so a caller must test the optional before reading
  // it.
  for (const char* key : {"clk_s", "width", "idle", "v", "clk", "state_t", "nibble"})
    EXPECT_FALSE(renderDeclDetail(key, kind(key)).has_value()) << key;
  // The letters are not unique: generics share C with constants, procedures share P with ports,
  // and subtypes share T with types. Code that has to tell these apart needs the completion kind.
  const std::vector<std::tuple<std::string, CompletionKind, std::string>> kinds = {
      {"clk_s", CompletionKind::SignalKind, "S"},    {"width_c", CompletionKind::ConstantKind, "C"},
      {"width", CompletionKind::GenericKind, "C"},
      {"idle", CompletionKind::EnumKind, "E"},       {"v", CompletionKind::VariableKind, "V"},
      {"f", CompletionKind::FunctionKind, "F"},      {"p", CompletionKind::ProcedureKind, "P"},
      {"clk", CompletionKind::PortKind, "P"},        {"state_t", CompletionKind::TypeKind, "T"},
      {"nibble", CompletionKind::SubtypeKind, "T"}};
  for (const auto& [key, completionKind, letter] : kinds) {
    EXPECT_EQ(completionKindOf(kind(key)), completionKind) << key;
    EXPECT_EQ(symbolKindLetter(kind(key)), letter) << key;
  }
}

// A subprogram's completion detail is its hover text, reserved words and all.
TEST_F(Declarations, ASubprogramsCompletionDetailIsItsHoverText) {
  EXPECT_EQ(render(*renderDeclDetail("pick", kind("pick")), widePage),
            "FUNCTION pick (v : bit_vector (0 TO 3); i : integer RANGE 0 TO 3) RETURN bit");
  for (const char* key : {"f", "add", "p", "pick"})
    EXPECT_EQ(render(*renderDeclDetail(key, kind(key)), widePage), render(renderHoverDecl(key, kind(key)), widePage))
        << key;
}

TEST_F(Declarations, ParameterListsTooLongForThePageBreakOnePerLine) {
  // On one line this text would take 1059 characters, 990 of them the name, which is more than the
  // page holds. The list then breaks after each semicolon, where the space that parts the
  // parameters stays before the line break, and RETURN follows the closing parenthesis on the last
  // line.
  const std::string text = render(renderHoverDecl(std::string(990, 'n'), kind("add")), widePage);
  EXPECT_EQ(text, "FUNCTION " + std::string(990, 'n') + " (a : integer; \nb : integer; \nc : natural := 1) RETURN integer");
}

// An empty library name is not treated apart: its dot is still written, which gives ".p".
TEST(LocationNote, NamesThisUnitOrThePackage) {
  EXPECT_EQ(render(declLocationDoc(ThisUnit{}), widePage), "This design unit");
  EXPECT_EQ(render(declLocationDoc(PackageLoc{"ieee", "std_logic_1164"}), widePage), "Package: ieee.std_logic_1164");
  EXPECT_EQ(render(declLocationDoc(PackageLoc{"", "p"}), widePage), "Package: .p");
}

}  // namespace
}  // namespace corvane::services
