/*
 * Checks, one at a time and without a project, the small pieces that completion and cursor queries
 * are built from: the keyword order, the match of a typed prefix, the unit or item at a line, an
 * entity's snippet and label, and a package's scope. The tests that need a tree parse a short VHDL
 * text and hand the tree, or the index made from it, straight to the function under test. Small
 * helpers turn an answer into one string or number, so that a failure shows all of it. Cursor
 * lines count from 0, while the lines in spans and positions count from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/lexical/reserved_words.h"
#include "services/queries/instantiation_snippet_text.h"
#include "services/queries/keyword_candidates.h"
#include "services/denotation/tree/located_at_line.h"
#include "services/denotation/site/typed_prefix.h"
#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {
namespace {

TEST(KeywordCompletionOrder, HoldsEachReservedWordOnce) {
  std::set<std::string_view> ordered(kKeywordCompletionOrder.begin(), kKeywordCompletionOrder.end());
  auto reserved = parser::reservedWords();
  std::set<std::string_view> parserWords(reserved.begin(), reserved.end());
  // A set drops repeats, so a word listed twice leaves the set smaller than the list.
  EXPECT_EQ(ordered.size(), kKeywordCompletionOrder.size());
  // Equality fails both ways: on a reserved word missing from the order and on a listed word that
  // is not reserved.
  EXPECT_EQ(ordered, parserWords);
}

// VHDL names compare without regard to letter case, beyond ASCII too.
TEST(TypedPrefix, ComparesFromTheStartWithoutRegardToCase) {
  struct Case {
    std::string typed, candidate;
    // True where the typed text is a prefix once case is set aside. "ends" is longer than "end"
    // and "nt" starts inside "Cnt", so neither is offered.
    bool offered;
  } cases[] = {
      {"", "anything", true},   {"en", "entity", true},    {"E", "entity", true},
      {"end", "end", true},     {"ends", "end", false},    {"Cn", "Cnt", true},
      {"cn", "Cnt", true},      {"CLO", "clock_hz", true}, {"clock_f", "CLOCK_FREQUENCY", true},
      {"nt", "Cnt", false},     {"\xC3\xA9", "\xC3\xA9t\xC3\xA9", true},
      {"\xC3\x89T", "\xC3\xA9t\xC3\xA9", true},  // E with acute, upper against lower
      {"\xC3\xA9", "et", false},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedPrefix(c.typed).matches(c.candidate), c.offered) << c.typed << " " << c.candidate;
  std::vector<std::string_view> a;
  for (auto word : kKeywordCompletionOrder) {
    if (TypedPrefix("a").matches(word)) a.push_back(word);
  }
  // The words come in the order of the list, not of the alphabet, so a change to that order has to
  // be made here too.
  EXPECT_EQ(a, (std::vector<std::string_view>{"attribute", "after", "access", "abs", "and", "alias", "array", "assert",
                                              "architecture"}));
}

const char* kThreeUnits =
    "library ieee;\n"                      // 1
    "use ieee.std_logic_1164.all, a.b;\n"  // 2
    "use e.f;\n"                           // 3
    "entity e is\n"                        // 4
    "end;\n"                               // 5
    "architecture rtl of e is\n"           // 6
    "begin\n"                              // 7
    "end;\n"                               // 8
    "\n"                                   // 9
    "library x;\n"                         // 10
    "package p is\n"                       // 11
    "end;\n";                              // 12

// Gives the variant index of the unit, a colon, then " library.package" for each use clause in its
// context clause. A library clause is another alternative of the item, for which get_if gives
// null, so it adds nothing.
std::string described(const std::optional<UnitAtLine>& found) {
  if (!found) return "none";
  std::string out = std::to_string(found->unit->index()) + ":";
  for (const auto& item : found->contextClause) {
    const auto* clauses = std::get_if<syntax::UseTop>(&item.value);
    for (const auto& use : clauses ? clauses->useClauses : syntax::UseClauses{}) {
      out += " " + std::string(use.value.useLibrary.value) + "." + std::string(use.value.usePackage.value);
    }
  }
  return out;
}

TEST(DesignUnitAtLine, FindsTheFirstItemHoldingTheCursorLine) {
  auto parse = parser::runDesignFileParser("f.vhd", kThreeUnits);
  ASSERT_TRUE(parse->succeeded());
  const auto& file = parse->designFile;
  // Variant index: 0 entity, 1 architecture, 3 package.
  EXPECT_EQ(described(designUnitAtLine(0, file)), "0: ieee.std_logic_1164 a.b e.f");
  EXPECT_EQ(described(designUnitAtLine(4, file)), "0: ieee.std_logic_1164 a.b e.f");
  // The entity's span reaches the line where the architecture begins: the earlier item wins.
  EXPECT_EQ(described(designUnitAtLine(5, file)), "0: ieee.std_logic_1164 a.b e.f");
  // The entity's use clauses are not the architecture's: a context clause belongs to the unit it
  // is written before.
  EXPECT_EQ(described(designUnitAtLine(6, file)), "1:");
  // The "library x;" before the package is in its context clause, but has no use clause to show.
  EXPECT_EQ(described(designUnitAtLine(10, file)), "3:");
  EXPECT_EQ(described(designUnitAtLine(11, file)), "3:");
  // The last item reaches the end of the input, the line after the final line feed.
  EXPECT_EQ(described(designUnitAtLine(12, file)), "3:");
  EXPECT_EQ(described(designUnitAtLine(13, file)), "none");
  EXPECT_EQ(described(designUnitAtLine(-1, file)), "none");
  // The largest line number has no successor, so a step from lines counted from 0 to lines counted
  // from 1 must not overflow on it.
  EXPECT_EQ(described(designUnitAtLine(INT64_MAX, file)), "none");
  EXPECT_EQ(described(designUnitAtLine(0, syntax::DesignFile{})), "none");
}

// A context declaration is no scope: the line after it is its next unit's, and its own lines are none's.
TEST(DesignUnitAtLine, AContextDeclarationHoldsNoLine) {
  auto parse = parser::runDesignFileParser("f.vhd",
                                           "context c is\n"        // 0
                                           "  use a.b.all;\n"      // 1
                                           "end context;\n"        // 2
                                           "entity e is\n"         // 3
                                           "end;\n");              // 4
  ASSERT_TRUE(parse->succeeded());
  EXPECT_EQ(described(designUnitAtLine(1, parse->designFile)), "none");
  // The entity is found with an empty context clause: the use clause inside the context
  // declaration is not passed on to the unit after it.
  EXPECT_EQ(described(designUnitAtLine(3, parse->designFile)), "0:");
}

TEST(LocatedAtLine, SpanBoundsAreInclusiveAndColumnsIgnored) {
  std::vector<syntax::Spanned<int>> located = {
      {{0, 3, 9}, {0, 7, 1}, 1},  // lines 3..7
      {{0, 7, 1}, {0, 9, 1}, 2},  // lines 7..9
      {{0, 1, 1}, {0, 1, 1}, 3},
  };
  // The values in the list start at 1, which leaves 0 free to mean that no item holds the line.
  auto at = [&](std::int64_t line) {
    const auto* found = locatedAtLine(line, located);
    return found ? found->value : 0;
  };
  EXPECT_EQ(at(1), 0);
  EXPECT_EQ(at(2), 1);
  EXPECT_EQ(at(6), 1);
  EXPECT_EQ(at(7), 2);
  EXPECT_EQ(at(9), 0);
  // The item for the first line stands last in the list, so the items need not be sorted by line.
  EXPECT_EQ(at(0), 3);
}

// The source has to begin with an entity: the first design unit is taken, and std::get throws on
// another kind of unit.
std::string snippetOf(const std::string& source) {
  auto parse = parser::runDesignFileParser("f.vhd", source);
  EXPECT_TRUE(parse->succeeded()) << source;
  const auto& unit = parse->designFile[0].value.designUnit.value;
  return entitySnippetText("work", std::get<syntax::EntityTop>(unit).entity);
}

TEST(EntitySnippet, GenericAndPortSectionsAsDeclared) {
  // Names declared together, as "clk, rst", get an association each, and the default of WIDTH
  // plays no part. The semicolon follows the port map directly, but stands on a line of its own
  // where there are no ports.
  EXPECT_EQ(snippetOf("entity counter is generic (WIDTH : integer := 4);\n"
                      "port (clk, rst : in bit; q : out bit);\nend;"),
            "counter_inst: entity work.counter(_arch)\ngeneric map (\n\tWIDTH => _val\n)\n"
            "port map (\n\tclk => _val,\n\trst => _val,\n\tq => _val\n);");
  EXPECT_EQ(snippetOf("entity E is end;"), "E_inst: entity work.E(_arch)\n;");
  EXPECT_EQ(snippetOf("entity e is port (a : bit); end;"), "e_inst: entity work.e(_arch)\nport map (\n\ta => _val\n);");
  EXPECT_EQ(snippetOf("entity e is generic (a, b : integer); end;"),
            "e_inst: entity work.e(_arch)\ngeneric map (\n\ta => _val,\n\tb => _val\n)\n;");
}

// The label is one line, whatever the snippet holds.
TEST(EntitySnippet, LabelIsTheInstanceAndTheEntity) {
  // The label stops before the "(_arch)" of the snippet's first line.
  EXPECT_EQ(entitySnippetLabel(snippetOf("entity counter is port (clk : in bit); end;")),
            "counter_inst: entity work.counter");
  EXPECT_EQ(entitySnippetLabel(snippetOf("entity E is end;")), "E_inst: entity work.E");
  EXPECT_EQ(entitySnippetLabel(snippetOf("entity e is generic (g : bit); port (a : bit); end;")), "e_inst: entity work.e");
}

TEST(EntitySnippet, PackageGenericIsLeftOut) {
  // The package stands between A and B, so this also shows that leaving it out leaves no stray
  // comma or empty line.
  EXPECT_EQ(snippetOf("entity e is generic (A : integer; package p is new work.q generic map (N => 1); B : bit); end;"),
            "e_inst: entity work.e(_arch)\ngeneric map (\n\tA => _val,\n\tB => _val\n)\n;");
}

TEST(PackageScope, APackageShowsItsDeclarationsOverItsBodysAndHidesWhatOnlyItsBodyDeclares) {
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
  // The library goes in as "Lib" and the packages as "P" and "Only_Body", yet the lookups below
  // spell them in lower case: the keys hold names without regard to case.
  const Database index = indexDesignUnitsWorker("p.vhd", "Lib", parsed, Database{});
  auto scope = [&](const std::string& library, const std::string& package) {
    return packageScope(index, PackageLoc{library, package}, UnitKey{library, package});
  };
  const PackageScope p = scope("lib", "p");
  ASSERT_FALSE(p.find("c").empty());
  EXPECT_EQ(p.find("c").front().symbolPosition.line, 6u);  // the declaration's, not the body's
  EXPECT_FALSE(p.find("d").empty());
  // What only the body declares is the package's own, hidden from its users.
  EXPECT_TRUE(p.find("g").empty());
  // The Own view adds what the body alone declares, so g, missing from the users' view above, is
  // found.
  EXPECT_FALSE(packageScope(index, PackageLoc{"lib", "p"}, UnitKey{"lib", "p"}, PackageView::Own).find("g").empty());
  // A body whose package is missing stands for it.
  EXPECT_FALSE(scope("lib", "only_body").find("b").empty());
  EXPECT_TRUE(scope("lib", "missing").find("c").empty());
  // The library is part of the key: a package of the same name in another library is not found
  // instead.
  EXPECT_TRUE(scope("other", "p").find("c").empty());
}

}  // namespace
}  // namespace corvane::services
