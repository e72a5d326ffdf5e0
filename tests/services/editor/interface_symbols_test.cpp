/*
 * Runs the design file parser on small VHDL entities and checks the symbol lists made from their
 * generic and port clauses. The parsed clause goes to genericSymbols or portSymbols together with
 * the file name and source text, and each returned pair holds a lookup key and a symbol. The
 * checks read the pairs by index, so they also fix that the lists follow source order.
 */
#include "services/editor/interface_symbols.h"

#include <gtest/gtest.h>

#include "parser/design_file.h"

namespace corvane::services {
namespace {

TEST(InterfaceSymbols, GenericsAndPortsArePairsUnderTheirKeys) {
  const auto parsed = parser::runDesignFileParser("e.vhd", R"(entity e is
  generic (WIDTH, depth : integer := 8; package p is new work.q generic map (<>); Clk : natural);
  port (CLK : in bit; d, Q : out bit);
end;
)");
  // A failed parse must end the test here, since the next lines dereference the text and take the
  // first design unit.
  ASSERT_TRUE(parsed->succeeded());
  const auto& entity = std::get<syntax::EntityTop>(parsed->designFile[0].value.designUnit.value).entity;
  const SymbolList generics = genericSymbols(parsed->fileName, *parsed->text, entity.entityGenerics.value);
  ASSERT_EQ(generics.size(), 4u);
  // The key is lower case while symbolName keeps the source's spelling: WIDTH is found under
  // width.
  EXPECT_EQ(generics[0].first, "width");
  EXPECT_EQ(generics[0].second.symbolName, "WIDTH");
  EXPECT_EQ(generics[1].second.symbolName, "depth");
  // WIDTH and depth stand in one declaration, and both symbols take the same position from it.
  EXPECT_EQ(generics[0].second.symbolPosition, generics[1].second.symbolPosition);
  EXPECT_EQ(generics[0].second.symbolPosition.line, 2u);
  EXPECT_TRUE(std::holds_alternative<Constant>(generics[0].second.symbolKind));
  EXPECT_EQ(generics[2].first, "p");
  ASSERT_TRUE(std::holds_alternative<PackageInstanceS>(generics[2].second.symbolKind));
  EXPECT_EQ(std::get<PackageInstanceS>(generics[2].second.symbolKind).instance->instantiatedPackage, "q");
  EXPECT_EQ(generics[3].second.symbolName, "Clk");
  const SymbolList ports = portSymbols(parsed->fileName, *parsed->text, entity.entityPorts.value);
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[2].first, "q");
  EXPECT_TRUE(std::holds_alternative<PortS>(ports[2].second.symbolKind));
  EXPECT_EQ(ports[0].first, "clk");
  EXPECT_EQ(ports[0].second.symbolName, "CLK");
  EXPECT_TRUE(genericSymbols(parsed->fileName, *parsed->text, {}).empty());
}

// A generic subprogram is a function or procedure of the interface, a generic type a type.
TEST(InterfaceSymbols, GenericSubprogramsAndTypesAreSymbols) {
  const auto parsed = parser::runDesignFileParser("e.vhd", R"(entity e is
  generic (type T; function Less(l, r : T) return boolean; n : natural;
           procedure show(x : T); function "="(l, r : T) return boolean);
end;
)");
  ASSERT_TRUE(parsed->succeeded());
  const auto& entity = std::get<syntax::EntityTop>(parsed->designFile[0].value.designUnit.value).entity;
  const SymbolList generics = genericSymbols(parsed->fileName, *parsed->text, entity.entityGenerics.value);
  ASSERT_EQ(generics.size(), 5u);
  EXPECT_EQ(generics[0].first, "t");
  EXPECT_TRUE(std::holds_alternative<GenericTypeS>(generics[0].second.symbolKind));
  EXPECT_EQ(generics[0].second.namePlace.line, 2u);
  EXPECT_EQ(generics[1].first, "less");
  EXPECT_EQ(generics[1].second.symbolName, "Less");
  ASSERT_TRUE(std::holds_alternative<Function>(generics[1].second.symbolKind));
  // l and r share one interface declaration, so the size is 1: parameters counts declarations, not
  // single names.
  EXPECT_EQ(std::get<Function>(generics[1].second.symbolKind).parameters.size(), 1u);
  EXPECT_EQ(generics[2].second.symbolName, "n");
  EXPECT_EQ(generics[2].second.symbolPosition.line, 2u);
  EXPECT_EQ(generics[3].second.symbolName, "show");
  EXPECT_TRUE(std::holds_alternative<Procedure>(generics[3].second.symbolKind));
  EXPECT_EQ(generics[3].second.symbolPosition.line, 3u);
  // An operator's symbol name drops the quotes it has in the source.
  EXPECT_EQ(generics[4].second.symbolName, "=");
}

}  // namespace
}  // namespace corvane::services
