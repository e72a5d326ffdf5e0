// The region tables of a parse whose words are resolved ahead are let go, but those the index
// holds (a package's own part) and those every request in an architecture reads (its entity's).

#include "services/denotation/scopes/region_tables.h"

#include <gtest/gtest.h>

#include "parser/design_file.h"
#include "services/cursor/entity_items.h"
#include "services/index/kept_declarations.h"

namespace corvane::services {
namespace {

const char* kText =
    "package p is\n"
    "  constant c : bit := '0';\n"
    "end package;\n"
    "entity e is\n"
    "  constant k : bit := '1';\n"
    "end entity;\n"
    "architecture a of e is\n"
    "  signal s : bit;\n"
    "begin\n"
    "end architecture;\n";

TEST(RegionTables, AreLetGoButThoseOfAPackagesPartAndAnEntitysItems) {
  auto parse = parser::runDesignFileParser("f.vhd", kText);
  ASSERT_TRUE(parse->succeeded());
  ASSERT_EQ(parse->designFile.size(), 3u);
  const auto& package = std::get<syntax::PackageTop>(parse->designFile[0].value.designUnit.value).package;
  const auto& entity = std::get<syntax::EntityTop>(parse->designFile[1].value.designUnit.value).entity;
  const auto& architecture = std::get<syntax::ArchTop>(parse->designFile[2].value.designUnit.value).architecture;
  auto packageTable = keptDeclarations(*parse, package.packageDecls).get();
  auto entityTable = keptDeclarations(*parse, entityItems(*parse, entity)->items).get();
  auto architectureTable = keptDeclarations(*parse, architecture.archDecls.value);
  releaseRegionTables(*parse);
  EXPECT_EQ(keptDeclarations(*parse, package.packageDecls).get(), packageTable);
  EXPECT_EQ(keptDeclarations(*parse, entityItems(*parse, entity)->items).get(), entityTable);
  // Made again, with the same names, beside the one still held.
  auto again = keptDeclarations(*parse, architecture.archDecls.value);
  EXPECT_NE(again, architectureTable);
  EXPECT_EQ(again->symbols.size(), architectureTable->symbols.size());
}

}  // namespace
}  // namespace corvane::services
