// Whole bodies with several broken statements and items: every error is recorded where it lies,
// and everything after each broken piece is still read.

#include <gtest/gtest.h>

#include "parser/declarations/declarative_item_fixture.h"
#include "parser/declarations/package_body.h"
#include "parser/concurrent/process_statement_head.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/statements/sequential_statement_list.h"

namespace corvane::parser {
namespace {

using namespace testing;
using namespace syntax;

// What follows "process": the head, "begin", the statements and the closer.
Outcome parseProcessAfterKeyword(Parser& p, Process& out) {
  // Each outcome passes through seq, and the first step that fails ends the run with seq.fail().
  // The steps stand in the order of the text, which starts after the word "process".
  Seq seq(p);
  if (!seq(parseProcessStatementHead(p, out))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Begin))) return seq.fail();
  if (!seq(parseSequentialStatements(p, StatementListEnd::End, out.processStatements))) return seq.fail();
  if (!seq(parseEndStatementFor<Construct::Process>(p))) return seq.fail();
  return seq.ok();
}

// Each broken piece sits at a different depth: an item, a statement in a branch, a case
// alternative, a statement in a loop and a top-level wait. Recovery must therefore happen in the
// innermost list, or the constructs around the piece would be lost with it.
TEST(BrokenBodies, AProcessKeepsEverythingAroundItsBrokenPieces) {
  const char* text =
      "(clk, rst) is\n"
      "  variable count : integer := ;\n"          // 2: broken item
      "  constant limit : integer := 10;\n"
      "begin\n"
      "  if rst = '1' then\n"
      "    count := 0;\n"
      "  elsif rising_edge(clk) then\n"
      "    count := count + ;\n"                   // 8: broken statement in a branch
      "    case count is\n"
      "      when '1' x <= '1';\n"                 // 10: broken alternative
      "      when others => null;\n"
      "    end case;\n"
      "  end if;\n"
      "  for i in 0 to 3 loop\n"
      "    report \"i\" severity ;\n"              // 15: broken statement in a loop
      "  end loop;\n"
      "  wait until clk = '1' x;\n"                // 17: broken wait
      "  done <= '1';\n"
      "end process;";
  Input in(text);
  Process process{};
  // The outcome is a success in spite of five errors, because recovered errors are recorded in the
  // parser and not returned.
  ASSERT_EQ(parseProcessAfterKeyword(in.p, process), ConsumedOk) << errorAt(in.p);
  // The broken variable is dropped and the constant after it is kept.
  EXPECT_EQ(kinds(process.processDecls), "constant");
  // The elsif branch loses its assignment but keeps the case, the case keeps its "others"
  // alternative, the loop stays with an empty body, and the wait is gone while the signal
  // assignment after it is read.
  EXPECT_EQ(shape(process.processStatements), "if(var|case(1:null)) for() sig");
  const std::vector<std::string> errors = recordedErrorLines(in.p);
  // Must be an ASSERT, since the lines below index five elements.
  ASSERT_EQ(errors.size(), 5u);
  // The compared prefix includes the blank after the column, so 2:31 cannot match a longer number
  // such as 2:310. The wording of the message is left open here.
  EXPECT_EQ(errors[0].substr(0, 5), "2:31 ");
  EXPECT_EQ(errors[1].substr(0, 5), "8:22 ");
  EXPECT_EQ(errors[2].substr(0, 6), "10:16 ");
  EXPECT_EQ(errors[3].substr(0, 6), "15:25 ");
  EXPECT_EQ(errors[4].substr(0, 6), "17:24 ");
  EXPECT_TRUE(in.rest().empty());
}

TEST(BrokenBodies, APackageBodyKeepsEverythingAroundItsBrokenPieces) {
  const char* text =
      "util is\n"
      "  constant width : natural := ;\n"              // 2: broken declaration
      "  function f (x : bit) return bit is\n"
      "    variable v : ;\n"                            // 4: broken item of the function
      "  begin\n"
      "    v := x +;\n"                                 // 6: broken statement of the function
      "    return v;\n"
      "  end function f;\n"
      "  signal s : bit\n"                              // 9: no ";", resumes at "type"
      "  type state is (idle, run);\n"
      "  procedure p is begin null; end procedure p\n"  // 11: no ";", resumes at "subtype"
      "  subtype small is natural range 0 to 3;\n"
      "end package body util;";
  Input in(text);
  PackageBody body{};
  ASSERT_EQ(parsePackageBody(in.p, body), ConsumedOk) << errorAt(in.p);
  // The constant, the signal and the procedure are missing: the first has no value, the other two
  // lack their ";". The function is kept although two pieces inside it are broken.
  EXPECT_EQ(kinds(body.packageBodyDecls), "function type subtype");
  const auto& function = std::get<FunctionDef>(body.packageBodyDecls[0].value);
  // The body is held by pointer and is dereferenced on the next line, so a null must stop the test
  // here.
  ASSERT_NE(function.body, nullptr);
  // The broken assignment to v leaves no statement behind.
  EXPECT_EQ(shape(function.body->statements), "return e");
  const std::vector<std::string> errors = recordedErrorLines(in.p);
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0].substr(0, 5), "2:31 ");
  EXPECT_EQ(errors[1].substr(0, 5), "4:18 ");
  EXPECT_EQ(errors[2].substr(0, 5), "6:13 ");
  EXPECT_EQ(errors[3].substr(0, 5), "10:3 ");
  EXPECT_EQ(errors[4].substr(0, 5), "12:3 ");
  EXPECT_TRUE(in.rest().empty());
}

// The text closes every level it opens: 400 procedures, 400 "begin end;" and a last "end;" for the
// package body. What stops the parser is thus the depth, not a syntax error.
TEST(BrokenBodies, DeeplyNestedSubprogramsFailWithAMessageInsteadOfExhaustingTheStack) {
  std::string text = "p is\n";
  for (int i = 0; i < 400; ++i) text += "procedure q is\n";
  for (int i = 0; i < 400; ++i) text += "begin end;\n";
  text += "end;";
  Input in(text);
  PackageBody body{};
  // The outcome is not checked, because the message may arrive either as a recorded error or as
  // the final failure; both places are searched below.
  parsePackageBody(in.p, body);
  bool tooDeep = false;
  for (const std::string& e : recordedErrorLines(in.p)) tooDeep |= e.find("nesting too deep") != std::string::npos;
  tooDeep |= errorAt(in.p).find("nesting too deep") != std::string::npos;
  EXPECT_TRUE(tooDeep);
}

}  // namespace
}  // namespace corvane::parser
