/*
 * Checks the tables that map name keys to symbols: how package and unit tables merge, which value
 * survives when keys collide, how keys are ordered, and what the index returns for a package. Some
 * tests build symbols by hand with symbolNamed, others parse VHDL and turn the interface lists
 * into tables. The precedence rules differ by operation: merging keeps all entries of a key, a
 * union keeps the first table's value, and building a table from a list keeps the last pair.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/editor/interface_symbols.h"
#include "services/editor/name_tables.h"

namespace corvane::services {
namespace {

// A stand-alone symbol for table tests, which look at names and not at kinds; the kind is a type
// with a null pointer, so nothing may follow it.
Symbol symbolNamed(const std::string& name, uint32_t line = 1) {
  return Symbol{name, FilePosition{"f.vhd", line, 1}, TypeS{nullptr}, {}};
}

// Renders entries as text so that order and origin can be compared at once: a symbol X from
// package A of lib becomes "lib.A:X", and one without a package location becomes "unit:X".
std::vector<std::string> describe(const std::vector<ScopeEntry>* entries) {
  std::vector<std::string> out;
  // The lookup gives null for an unknown key. Returning an empty list makes such a miss fail the
  // comparison instead of crashing the test.
  if (entries == nullptr) return out;
  for (const auto& entry : *entries) {
    const auto* package = std::get_if<PackageLoc>(&entry.location);
    out.push_back((package ? package->library + "." + package->package : std::string("unit")) + ":" +
                  entry.symbol.symbolName);
  }
  return out;
}

TEST(NameTables, MergingKeepsEveryDeclarationPackagesFirst) {
  // One key may hold several symbols, as overloaded names need, and the table gives each of them
  // this package's location.
  const NameTable a = packageNameTable({{"x", {symbolNamed("X"), symbolNamed("x")}}, {"only_a", {symbolNamed("a")}}},
                                       PackageLoc{"lib", "A"});
  const NameTable b = packageNameTable({{"x", {symbolNamed("x_b")}}}, PackageLoc{"lib", "B"});
  const NameTable unit = unitNameTable({{"x", symbolNamed("x_unit")}});
  // The order comes from the arguments: a before b as in the list, then the unit's table as the
  // second operand. Within a package the symbols keep their given order.
  const NameTable merged = concatNameTables(mergeNameTables({}, {a, b}), unit);
  EXPECT_EQ(describe(textMapLookup("x", merged)),
            (std::vector<std::string>{"lib.A:X", "lib.A:x", "lib.B:x_b", "unit:x_unit"}));
  EXPECT_EQ(describe(textMapLookup("only_a", merged)), (std::vector<std::string>{"lib.A:a"}));
  EXPECT_EQ(textMapLookup("X", merged), nullptr);  // keys are taken as given
  // Merging with nothing leaves a table as it was, whichever side is empty.
  EXPECT_EQ(mergeNameTables(a, {}).size(), a.size());
  EXPECT_EQ(describe(textMapLookup("x", concatNameTables({}, b))), (std::vector<std::string>{"lib.B:x_b"}));
}

TEST(NameTables, UnionKeepsTheFirstTablesValue) {
  const UnitTable left = {{"k", symbolNamed("left")}};
  const UnitTable right = {{"k", symbolNamed("right")}, {"r", symbolNamed("r")}};
  const UnitTable united = nameTableUnion(left, right);
  EXPECT_EQ(united.at("k").symbolName, "left");
  EXPECT_EQ(united.at("r").symbolName, "r");
  // The list's order decides, not the names of the variables: right comes first here, so its value
  // is kept.
  EXPECT_EQ(nameTableUnions(UnitTable{}, {right, left}).at("k").symbolName, "right");
  EXPECT_TRUE(nameTableUnions(UnitTable{}, {}).empty());
}

TEST(NameTables, KeysOrderByCodePoint) {
  // The last two names are U+10428 and U+FFFD. By code point U+FFFD sorts first, which plain UTF-8
  // byte order also gives (ef before f0). UTF-16 units would reverse them, since U+10428 starts
  // with the surrogate D801. The repeated "ab" collapses into one.
  const NameSet set = nameSetFromList({"b", "ab", "a", "ab", "\xf0\x90\x90\xa8", "\xef\xbf\xbd"});
  EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()),
            (std::vector<std::string>{"a", "ab", "b", "\xef\xbf\xbd", "\xf0\x90\x90\xa8"}));
  // Case is folded before comparing, so the libraries are equal and the package decides:
  // numeric_std comes before std_logic_1164.
  EXPECT_LT(toPackageKey("IEEE", "Numeric_Std"), toPackageKey("ieee", "std_logic_1164"));
  // The library outranks the package, so a with z still sorts before b with a.
  EXPECT_LT(toPackageKey("a", "z"), toPackageKey("b", "a"));
  EXPECT_EQ(toPackageKey("Ieee", "Std_logic_1164"), toPackageKey("IEEE", "STD_LOGIC_1164"));
  // The pairs are ordered: (a, b) and (b, a) are different members, and only the exact repeat is
  // dropped.
  EXPECT_EQ(textPairSetFromList({{"b", "a"}, {"a", "b"}, {"b", "a"}}),
            (std::set<std::pair<std::string, std::string>>{{"a", "b"}, {"b", "a"}}));
}

TEST(InterfaceSymbols, GenericsAndPortsBecomeTablesUnderTheirKeys) {
  const auto parsed = parser::runDesignFileParser("e.vhd", R"(entity e is
  generic (WIDTH, depth : integer := 8; package p is new work.q generic map (<>); Clk : natural);
  port (CLK : in bit; d, Q : out bit);
end;
)");
  ASSERT_TRUE(parsed->succeeded());
  const auto& entity = std::get<syntax::EntityTop>(parsed->designFile[0].value.designUnit.value).entity;
  const SymbolList generics = genericSymbols(parsed->fileName, *parsed->text, entity.entityGenerics.value);
  ASSERT_EQ(generics.size(), 3u);
  EXPECT_EQ(generics[0].first, "width");
  EXPECT_EQ(generics[0].second.symbolName, "WIDTH");
  EXPECT_EQ(generics[1].second.symbolName, "depth");
  // Both names come from one declaration and share its position.
  EXPECT_EQ(generics[0].second.symbolPosition, generics[1].second.symbolPosition);
  EXPECT_EQ(generics[0].second.symbolPosition.line, 2u);
  EXPECT_TRUE(std::holds_alternative<Constant>(generics[0].second.symbolKind));
  const SymbolList ports = portSymbols(parsed->fileName, *parsed->text, entity.entityPorts.value);
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[2].first, "q");
  EXPECT_TRUE(std::holds_alternative<PortS>(ports[2].second.symbolKind));
  // The port hides the generic of the same key.
  const UnitTable interface = nameTableUnion(symbolTableFromList(ports), symbolTableFromList(generics));
  EXPECT_EQ(interface.size(), 5u);
  // Clk and CLK meet under the key clk. The ports are the left operand of the union, so the port's
  // spelling is the one found.
  EXPECT_EQ(interface.at("clk").symbolName, "CLK");
  EXPECT_TRUE(genericSymbols(parsed->fileName, *parsed->text, {}).empty());
  // Of two pairs with one key the later wins.
  EXPECT_EQ(symbolTableFromList({{"k", symbolNamed("first")}, {"k", symbolNamed("second")}}).at("k").symbolName,
            "second");
}

// A generic subprogram is a function or procedure of the interface; a generic type, like an
// incomplete type declaration, declares no symbol.
TEST(InterfaceSymbols, GenericSubprogramsAreSymbolsAndGenericTypesAreNot) {
  const auto parsed = parser::runDesignFileParser("e.vhd", R"(entity e is
  generic (type T; function Less(l, r : T) return boolean; n : natural;
           procedure show(x : T); function "="(l, r : T) return boolean);
end;
)");
  ASSERT_TRUE(parsed->succeeded());
  const auto& entity = std::get<syntax::EntityTop>(parsed->designFile[0].value.designUnit.value).entity;
  const SymbolList generics = genericSymbols(parsed->fileName, *parsed->text, entity.entityGenerics.value);
  ASSERT_EQ(generics.size(), 4u);
  EXPECT_EQ(generics[0].first, "less");
  EXPECT_EQ(generics[0].second.symbolName, "Less");
  ASSERT_TRUE(std::holds_alternative<Function>(generics[0].second.symbolKind));
  // Counts interface declarations: l and r are declared together and make one.
  EXPECT_EQ(std::get<Function>(generics[0].second.symbolKind).parameters.size(), 1u);
  EXPECT_EQ(generics[1].second.symbolName, "n");
  EXPECT_EQ(generics[1].second.symbolPosition.line, 2u);
  EXPECT_EQ(generics[2].second.symbolName, "show");
  EXPECT_TRUE(std::holds_alternative<Procedure>(generics[2].second.symbolKind));
  EXPECT_EQ(generics[2].second.symbolPosition.line, 3u);
  // The quotes around the operator in the source are not part of its name.
  EXPECT_EQ(generics[3].second.symbolName, "=");
}

// The body of P stands before its declaration in the source, so the declaration can't win merely
// by being met first.
TEST(InterfaceSymbols, APackageShowsItsDeclarationsOverItsBodys) {
  const auto parsed = parser::runDesignFileParser("p.vhd", R"(package body P is
  constant c : integer := 2;
  function g return integer is begin return 1; end;
end;
package P is
  constant c : integer;
  constant d : integer := 1;
end;
package body Only_Body is
  constant b : integer := 3;
end;
)");
  ASSERT_TRUE(parsed->succeeded());
  // Starts from an empty Database and files the units under the library Lib. The lookups below
  // spell library and package in other cases and must still find them.
  const Database index = indexDesignUnitsWorker("p.vhd", "Lib", parsed, Database{});
  const PackageSymbolTable names = lookupScopedNames(index, "LIB", "p");
  ASSERT_EQ(names.count("c"), 1u);
  EXPECT_EQ(names.at("c").front().symbolPosition.line, 6u);  // the declaration's, not the body's
  EXPECT_EQ(names.count("d"), 1u);
  // g exists in the body alone and is still listed, so the body adds names that the declaration
  // lacks.
  EXPECT_EQ(names.count("g"), 1u);
  // A body without a package declaration still gives its names.
  EXPECT_EQ(lookupScopedNames(index, "lib", "only_body").count("b"), 1u);
  // An unknown package or library yields an empty table, not an error.
  EXPECT_TRUE(lookupScopedNames(index, "lib", "missing").empty());
  EXPECT_TRUE(lookupScopedNames(index, "other", "p").empty());
}

}  // namespace
}  // namespace corvane::services
