#include <gtest/gtest.h>

#include "parser/statements/loop_statements.h"
#include "parser/statements/statement_list_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(LoopStatements, ReadTheirBodies) {
  const ListCase cases[] = {
      {"loop end loop; end", "loop()", 0, "end"},
      {"LOOP NULL; END LOOP; end", "loop(null)", 0, "end"},
      {"loop loop null; end loop; end loop; end", "loop(loop(null))", 0, "end"},
      {"while c loop end loop; end", "while()", 0, "end"},
      {"WHILE c LOOP NULL; END LOOP; end", "while(null)", 0, "end"},
      {"while(c)loop null; end loop; end", "while(null)", 0, "end"},
      {"while a loop while b loop null; end loop; end loop; end", "while(while(null))", 0, "end"},
      {"for i in 0 to 7 loop null; end loop; end", "for(null)", 0, "end"},
      {"FOR i IN 0 TO 7 LOOP NULL; END LOOP; end", "for(null)", 0, "end"},
      {"for i in 1 to n loop for j in 1 to m loop null; end loop; end loop; end", "for(for(null))", 0, "end"},
      // The closing name is compared with nothing, and a loop without a label may have one.
      {"l1 : while c loop null; end loop L1; end", "l1:while(null)", 0, "end"},
      {"outer : for i in 1 to n loop null; end loop outer; end", "outer:for(null)", 0, "end"},
      {"for i in 1 to n loop null; end loop; x: loop end loop x; end", "for(null) x:loop()", 0, "end"},
      // Statements of the body that begin like "end" are statements.
      {"loop endval := 1; end loop; end", "loop(var)", 0, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(LoopStatements, KeepTheHeadOfAForLoop) {
  Input in("for i in 0 to 7 loop end loop;");
  syntax::Opt<syntax::ForLoop> loop;
  ASSERT_EQ(parseForLoopForm(in.p, StatementStop{StatementListEnd::End}, {}, loop), ConsumedOk);
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->parameter, "i");
  const auto* range = std::get_if<syntax::RangeRange>(&loop->range);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(str(range->range.left), "0");
  EXPECT_EQ(str(range->range.right), "7");
}

TEST(LoopStatements, ErrorsInTheBodyCostOnlyTheStatement) {
  const ListCase cases[] = {
      {"for i in 1 to n loop null; null 1; null; end loop; end", "for(null null)", 1, "end"},
      {"loop x := 1 end loop; end", "loop()", 1, "end"},
      {"loop x := ; y := 1; end loop; end", "loop(var)", 1, "end"},
      {"loop next end loop; end", "loop()", 1, "end"},
      {"loop report \"m\" end loop; end", "loop()", 1, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(LoopStatements, ABrokenLoopIsLostWholeButForABrokenScheme) {
  const ListCase cases[] = {
      {"for i in 1 to n loop null; end; end", "", 1, "end"},
      {"while c loop null; end; end", "", 1, "end"},
      {"loop null; end; end", "", 1, "end"},
      {"while c loop null; end loop 5; end", "", 1, "end"},
      // The closing name is read, then ";" is missing: lost up to the next ";".
      {"for i in 1 to n loop a := 1; end loop x := 1; end", "", 1, "end"},
      // A broken scheme: the loop reads on at "loop" and its closer closes it.
      {"for i 1 to n loop null; end loop; end", "for(null)", 1, "end"},
      {"for i in 0 to (3 - - 1) loop null; end loop; end", "for(null)", 1, "end"},
      {"while c d loop null; end loop; end", "while(null)", 1, "end"},
      // Where no "loop" follows before what no scheme holds, the loop is lost from there.
      {"for i in 1 to ; x := 1; end", "var", 1, "end"},
      // A line that ends lacking its "loop": the body reads on from the next line.
      {"for i in 1 to n\n  x := 1; end loop; end", "for(var)", 1, "end"},
      {"while c\n  x := 1; end loop; end", "while(var)", 1, "end"},
      // A stray "end" of another construct ends the body.
      {"while c loop null; end if; x := 1; end", "var", 2, "end"},
  };
  for (const ListCase& c : cases) expectList(c);
}

TEST(LoopStatements, ErrorsNameWhatWasExpected) {
  const struct {
    std::string_view text;
    std::string_view error;
  } cases[] = {
      // A keyword's unexpected item is as long as the keyword; after white space, comments and
      // white space may follow.
      {"for i in 1 to n loop null; end; end", "1:31 unexpected \"; en\" expecting \"loop\" "},
      {"while c loop null; end if; end", "1:24 unexpected \"if; \" expecting \"--\", \"/*\", \"loop\", or white space "},
      {"for i 1 to n loop null; end loop; end", "1:7 unexpected \"1 \" expecting \"--\", \"/*\", \"in\", or white space "},
  };
  for (const auto& c : cases) {
    const ListRun run = runStatements(c.text);
    ASSERT_FALSE(run.errors.empty()) << c.text;
    EXPECT_EQ(run.errors[0], c.error) << c.text;
  }
}

TEST(LoopStatements, FailWhenTheInputEndsBeforeTheirCloser) {
  for (std::string_view text : {"while c loop x := 1; end loop", "for i in 1 to n loop x := 1; end loop",
                                "loop x := 1;"}) {
    const ListRun run = runStatements(text);
    EXPECT_EQ(run.result, ConsumedError) << text;
    EXPECT_FALSE(run.errors.empty()) << text;
  }
}

}  // namespace
}  // namespace corvane::parser
