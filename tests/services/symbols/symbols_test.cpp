/*
 * Parses small VHDL texts and checks the symbols that `regionSymbols` gathers from one declarative
 * region at a time: package, package body, architecture and process. `parse` produces the result,
 * `unit` picks a design unit out of it, and the tests hand that unit's declarations to
 * `regionSymbols` along with the source text. `symbolsText` and `kindText` flatten the list to one
 * string, so a single comparison covers keys, names, lines, kinds and order. The last test
 * compares the position fields directly, since the flattened form shows only a line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/symbols/declaration_symbols.h"
#include "services/symbols/item_symbols.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The name is looked up by the variant's index, so the array must follow the order of
// `SymbolKind`'s alternatives. The lookup has no bounds check: a kind passed here needs an entry
// at its own index.
std::string kindText(const SymbolKind& kind) {
  static const char* const names[] = {"Signal",    "Constant",  "EnumConstant", "Variable", "Function",
                                      "Procedure", "PortS",     "TypeS",        "SubTypeS", "PhysicalUnit",
                                      "AliasS",    "FileS"};
  std::string text = names[kind.index()];
  if (const auto* literal = std::get_if<EnumConstant>(&kind)) text += "(" + std::string(literal->typeName) + ")";
  // A trailing "=" records that a default value is present: `Width : integer := 4` gives
  // "Constant=", the deferred constant plain "Constant".
  if (const auto* constant = std::get_if<Constant>(&kind)) text += constant->defaultValue ? "=" : "";
  if (const auto* signal = std::get_if<Signal>(&kind)) text += signal->defaultValue ? "=" : "";
  if (const auto* variable = std::get_if<Variable>(&kind)) text += variable->defaultValue ? "=" : "";
  return text;
}

// "key:name@line Kind" per pair, joined by ", ".
std::string symbolsText(const SymbolList& symbols) {
  std::string out;
  for (const auto& [key, symbol] : symbols) {
    if (!out.empty()) out += ", ";
    // The line is that of the whole declaration, not of the name within it.
    out += key + ":" + std::string(symbol.symbolName) + "@" + std::to_string(symbol.symbolPosition.line) + " " +
           kindText(symbol.symbolKind);
  }
  return out;
}

std::shared_ptr<const parser::ParseResult> parse(const std::string& text) {
  auto result = parser::runDesignFileParser("f.vhd", text);
  // These checks are non-fatal, as gtest's ASSERT macros cannot be used in a function that returns
  // a value. A failed parse is reported and the caller still goes on.
  EXPECT_TRUE(result->succeeded());
  EXPECT_TRUE(result->recovered.empty());
  return result;
}

// The reference points into the parse result, so the caller must keep its `result` alive while
// using it.
const DesignUnit& unit(const parser::ParseResult& result, std::size_t i) {
  return result.designFile[i].value.designUnit.value;
}

TEST(Symbols, PackageItemsInOrderWithTheirKinds) {
  auto result = parse(
      "package P is\n"
      "  constant Width, Depth : integer := 4;\n"
      "  function F(a : integer) return integer;\n"
      "  procedure P2(x : in bit);\n"
      "  component C end component;\n"
      "  use work.q.all;\n"
      "  type State_T is (Idle, '0', RUN);\n"
      "  type Word is range 0 to 7;\n"
      "  type Incomplete;\n"
      "  subtype Byte_\xC4\xB0 is integer;\n"
      "  signal S1, s2 : bit;\n"
      "  constant Deferred : integer;\n"
      "  function Max(a, b : integer) return integer;\n"
      "  function MAX(a, b : real) return real;\n"
      "  function \"+\"(a, b : bit) return bit;\n"
      "  alias A2 is S1;\n"
      "  type Phys is range 0 to 9 units fs; ps = 1000 fs; end units;\n"
      "  shared variable Shared_Count : natural;\n"
      "end;\n");
  const Package& package = std::get<PackageTop>(unit(*result, 0)).package;
  // The component, the use clause, the incomplete type and the character literal '0' give no
  // symbol. Literals and physical units follow their type. Keys are lower-cased beyond ASCII too,
  // U+0130 becoming i and U+0307, and `Max` and `MAX` both stay under the key "max".
  EXPECT_EQ(symbolsText(regionSymbols("f.vhd", *result->text, package.packageDecls)),
            "width:Width@2 Constant=, depth:Depth@2 Constant=, f:F@3 Function, p2:P2@4 Procedure, "
            "state_t:State_T@7 TypeS, idle:Idle@7 EnumConstant(State_T), run:RUN@7 EnumConstant(State_T), "
            "word:Word@8 TypeS, byte_i\xCC\x87:Byte_\xC4\xB0@10 SubTypeS, s1:S1@11 Signal, s2:s2@11 Signal, "
            "deferred:Deferred@12 Constant, max:Max@13 Function, max:MAX@14 Function, +:+@15 Function, "
            "a2:A2@16 AliasS, phys:Phys@17 TypeS, fs:fs@17 PhysicalUnit, ps:ps@17 PhysicalUnit, shared_count:Shared_Count@18 Variable");
}

TEST(Symbols, BodiesAreNotEnteredAndOtherPartsGiveTheirOwnKinds) {
  auto result = parse(
      "package body P is\n"
      "  function F return integer is\n"
      "    variable Inner : integer;\n"
      "  begin return 0; end;\n"
      "  procedure Clear is constant k : integer := 1; begin end;\n"
      "  alias A is x;\n"
      "  constant C : integer := 1;\n"
      "  shared variable Body_Count : natural;\n"
      "end;\n"
      "architecture rtl of e is\n"
      "  signal Clk, Rst_N : bit;\n"
      "  component C end component;\n"
      "  constant Width : integer := 8;\n"
      "  shared variable Counter : integer;\n"
      "  subtype Word_T is bit_vector(7 downto 0);\n"
      "  attribute keep of Clk : signal is true;\n"
      "  use work.p.all;\n"
      "begin\n"
      "  process\n"
      "    variable Count, idx : integer := 0;\n"
      "    constant Limit : integer := 3;\n"
      "    alias L2 is Limit;\n"
      "    file fh : text;\n"
      "  begin wait; end process;\n"
      "end;\n");
  const PackageBody& body = std::get<PackageBodyTop>(unit(*result, 0)).packageBody;
  // `Inner` and `k` are missing because they belong to the subprograms' own bodies.
  EXPECT_EQ(symbolsText(regionSymbols("f.vhd", *result->text, body.packageBodyDecls)),
            "f:F@2 Function, clear:Clear@5 Procedure, a:A@6 AliasS, c:C@7 Constant=, body_count:Body_Count@8 Variable");
  const Architecture& architecture = std::get<ArchTop>(unit(*result, 1)).architecture;
  // The component, attribute specification and use clause add nothing, and the process's
  // declarations appear only when its own region is asked for.
  EXPECT_EQ(symbolsText(regionSymbols("f.vhd", *result->text, architecture.archDecls.value)),
            "clk:Clk@11 Signal, rst_n:Rst_N@11 Signal, width:Width@13 Constant=, counter:Counter@14 Variable, "
            "word_t:Word_T@15 SubTypeS");
  const auto& statement = architecture.archStatements.value[0].value;
  // `std::get` throws if the first statement is not a process, so the process must stay first in
  // the fixture.
  const Process& process = std::get<ArchProcess>(statement).labelled.statement;
  EXPECT_EQ(symbolsText(regionSymbols("f.vhd", *result->text, process.processDecls)),
            "count:Count@20 Variable=, idx:idx@20 Variable=, limit:Limit@21 Constant=, l2:L2@22 AliasS, fh:fh@23 FileS");
}

TEST(Symbols, NamesOfOneDeclarationShareTheItemsPositionAndStandWhereTheyAreWritten) {
  auto result = parse("package P is\n  signal A,\n    b : bit := '0';\n"
                      "  type t is (x,\n\ty);\n  function \"+\"(a : t) return t;\nend;\n");
  const Package& package = std::get<PackageTop>(unit(*result, 0)).package;
  SymbolList symbols = regionSymbols("f.vhd", *result->text, package.packageDecls);
  // Fatal on a mismatch, because the lines below index up to element 5.
  ASSERT_EQ(symbols.size(), 6u);
  // The item starts at `signal`, column 3 counted from 1, whereas name places count columns from
  // 0: `A` stands at 9.
  EXPECT_EQ(symbols[1].second.symbolPosition, (FilePosition{"f.vhd", 2, 3}));
  EXPECT_EQ(symbols[0].second.symbolPosition, symbols[1].second.symbolPosition);
  // Line from 1, then the UTF-16 column and length: a tab is one unit, an operator's quotes are left out.
  const std::vector<NamePlace> places = {{2, 9, 1}, {3, 4, 1}, {4, 7, 1}, {4, 13, 1}, {5, 1, 1}, {6, 12, 1}};
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(symbols[i].second.namePlace, places[i]) << symbols[i].first;
  // Without the text, where a name stands is not known.
  EXPECT_EQ(regionSymbols("f.vhd", {}, package.packageDecls)[0].second.namePlace, NamePlace{});
  // Empty arguments yield an empty list.
  EXPECT_EQ(symbolsText(constantDeclSymbols(DeclarationSite{"f.vhd", {}, {}}, {}, {}, nullptr)), "");
}

}  // namespace
}  // namespace corvane::services
