/*
 * Checks how a use clause is split into library, package and item, which source range each part
 * gets, and in which declarative part of a design file it ends up. The first two tests call
 * parseUseKeywordClause on a single clause. The last one parses a complete design file and walks
 * the resulting tree. Both describe functions turn a clause into text for the comparisons.
 */
#include <gtest/gtest.h>

#include "parser/declarations/use_clause.h"
#include "parser/design_file.h"
#include "parser/parse_fixture.h"
#include "syntax/tree.h"

namespace corvane::parser {
namespace {

using namespace testing;

// A null root means that the clause named no third part and prints as "-". An operator such as "+"
// keeps its double quotes and a character its single ones, so the three kinds stay distinct in the
// text. The last return is reached for a character only because the other kinds are tested first.
std::string describe(const syntax::NameRoot* root) {
  if (!root) return "-";
  if (root->isIdentifier()) return std::string(root->text());
  if (root->isString()) return "\"" + std::string(root->text()) + "\"";
  return "'" + std::string(1, static_cast<char>(root->character())) + "'";
}

// For "use work.all;" the word "all" sits in the package position and the item is empty, which
// gives "work.all.-".
std::string describe(const syntax::Spanned<syntax::Use>& item) {
  const syntax::Use& u = item.value;
  return std::string(u.useLibrary.value) + "." + std::string(u.usePackage.value) + "." +
         describe(u.useItem.value);
}

// A clause item has two or three parts: "use a;" fails for want of a dot, and the fourth part of
// "use a.b.c.d;" is left as ".d;". Words that merely begin with "use", such as "user" and "use_x",
// give EmptyError.
TEST(UseClauses, ItemsWithTheirParts) {
  struct Case {
    std::string input;
    Outcome result;
    std::string itemsOrError;  // items separated by " | "
    std::string rest;
  } cases[] = {
      {"use ieee.std_logic_1164.all;", ConsumedOk, "ieee.std_logic_1164.all", ";"},
      {"use work.all;", ConsumedOk, "work.all.-", ";"},
      {"use a.b.\"+\";", ConsumedOk, "a.b.\"+\"", ";"},
      {"use a.b.'x';", ConsumedOk, "a.b.'x'", ";"},
      {"use a.b, c.d.e;", ConsumedOk, "a.b.- | c.d.e", ";"},
      {"USE Ieee . Std_Logic_1164 -- c\n. ALL ;", ConsumedOk, "Ieee.Std_Logic_1164.ALL", ";"},
      {"use;", ConsumedError, "1:4 unexpected ';' expecting '\\', '_', or letter ", ""},
      {"use ;", ConsumedError, "1:5 unexpected ';' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", ""},
      {"use a.b.c.d;", ConsumedOk, "a.b.c", ".d;"},
      {"use a;", ConsumedError, "1:6 unexpected ';' expecting '.' ", ""},
      {"use a.;", ConsumedError, "1:7 unexpected ';' expecting '\\', '_', or letter ", ""},
      {"use a.b.;", ConsumedError, "1:9 unexpected ';' expecting Name root ", ""},
      {"use a.b,;", ConsumedError, "1:9 unexpected ';' expecting '\\', '_', or letter ", ""},
      {"user.pkg", EmptyError, "1:4 unexpected 'r' ", ""},
      {"use_x", EmptyError, "1:4 unexpected '_' ", ""},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::UseClauses items;
    EXPECT_EQ(parseUseKeywordClause(in.p, items), c.result) << c.input;
    // The third field holds items on success and the message on failure. The rest is compared only
    // on success, which is why the failing rows leave it blank.
    if (isOk(c.result)) {
      std::string got;
      // The separator depends on got being empty, which works because a described item contains at
      // least its two dots.
      for (const auto& item : items) got += (got.empty() ? "" : " | ") + describe(item);
      EXPECT_EQ(got, c.itemsOrError) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.itemsOrError) << c.input;
    }
  }
}

// End columns are exclusive: "a" in column 5 spans 1:5 to 1:6. A missing item gets the empty range
// 1:8-1:8, at the place where it would have begun.
TEST(UseClauses, EveryPartIsLocated) {
  Input in("use a.b;");
  syntax::UseClauses items;
  EXPECT_EQ(parseUseKeywordClause(in.p, items), ConsumedOk);
  ASSERT_EQ(items.size(), 1u);
  const syntax::Use& u = items[0].value;
  EXPECT_EQ(span(items[0]), "1:5-1:8");
  EXPECT_EQ(span(u.useLibrary), "1:5-1:6");
  EXPECT_EQ(span(u.usePackage), "1:7-1:8");
  EXPECT_EQ(span(u.useItem), "1:8-1:8");

  // White space after a part belongs to its range, so "ieee " ends at column 10. The item's range
  // starts at the dot before it, in column 16, and not at "all" in column 18.
  Input three("use ieee . std . all ;");
  // The same vector is passed again and items[0] must now be the new clause, so appending to the
  // old contents would fail here. The reference u points into those old contents and must not be
  // used after this call.
  EXPECT_EQ(parseUseKeywordClause(three.p, items), ConsumedOk);
  const syntax::Use& v = items[0].value;
  EXPECT_EQ(span(items[0]), "1:5-1:22");
  EXPECT_EQ(span(v.useLibrary), "1:5-1:10");
  EXPECT_EQ(span(v.usePackage), "1:12-1:16");
  EXPECT_EQ(span(v.useItem), "1:16-1:22");
}


// Every declarative part keeps its use clauses where they stand, nested regions included.
TEST(UseClauses, EveryDeclarativePartKeepsItsOwn) {
  const char* text =
      "package body pb is\n"
      "  use work.in_body.all;\n"
      "  type counter_t is protected\n"
      "    use work.in_protected.all;\n"
      "  end protected;\n"
      "  procedure bump is\n"
      "    use work.in_procedure.all;\n"
      "  begin end;\n"
      "end package body;\n"
      "architecture a of e is\n"
      "  use work.in_architecture.all;\n"
      "  function f return integer is\n"
      "    use work.in_function.all;\n"
      "  begin return 0; end;\n"
      "begin\n"
      "  process\n"
      "    use work.in_process.x, work.in_process.y;\n"
      "  begin wait; end process;\n"
      "end architecture;\n";
  const auto parsed = runDesignFileParser("uses.vhd", text);
  ASSERT_TRUE(parsed->succeeded());
  // A declaration skipped during recovery would move the fixed indexes used below, so the test
  // stops here if anything was recorded.
  ASSERT_TRUE(parsed->recovered.empty());
  std::vector<std::string> found;
  const auto collect = [&](const auto& items) {
    syntax::forEachUseClause(items, [&](const syntax::Spanned<syntax::Use>& clause) {
      found.push_back(std::to_string(clause.start.line) + " " + describe(clause));
    });
  };
  const auto& body = std::get<syntax::PackageBodyTop>(parsed->designFile[0].value.designUnit.value).packageBody;
  collect(body.packageBodyDecls);
  // Index 0 is the use clause itself, so the protected type is declaration 1 and the procedure is
  // declaration 2. std::get throws if the order in the text no longer matches.
  collect(std::get<syntax::TypeDecl>(body.packageBodyDecls[1].value).protectedDecls);
  collect(std::get<syntax::ProcedureDef>(body.packageBodyDecls[2].value).declarations);
  const auto& arch = std::get<syntax::ArchTop>(parsed->designFile[1].value.designUnit.value).architecture;
  collect(arch.archDecls.value);
  collect(std::get<syntax::FunctionDef>(arch.archDecls.value[1].value).body->declarations);
  collect(std::get<syntax::ArchProcess>(arch.archStatements.value[0].value).labelled.statement.processDecls);
  EXPECT_EQ(found, (std::vector<std::string>{"2 work.in_body.all", "4 work.in_protected.all",
                                             "7 work.in_procedure.all", "11 work.in_architecture.all",
                                             "13 work.in_function.all", "17 work.in_process.x",
                                             "17 work.in_process.y"}));
}

}  // namespace
}  // namespace corvane::parser
