/*
 * Checks the source spans that the for, if and case generate parsers and the block parser give to
 * declarations and statements, and where each parser stops. The inputs begin behind the opening
 * keyword, as these parsers take over once it has been read. The for, case and block parsers
 * consume their own "end ...;", while the if parser leaves it to its caller.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/concurrent/block_statement.h"
#include "parser/concurrent/case_generate.h"
#include "parser/concurrent/for_generate.h"
#include "parser/concurrent/if_generate.h"

namespace corvane::parser {
namespace {

using namespace testing;

// The spans of a body: the body itself, its declarations and its statements.
std::string spans(const syntax::Spanned<syntax::GenerateBody>& body) {
  // Printing all three spans together shows whether a "begin" lies between the declarations and
  // the statements.
  return span(body) + " decls " + span(body.value.bodyDecls) + " statements " + span(body.value.bodyStatements);
}

TEST(GenerateStatements, ForGenerateSpans) {
  // Each literal is one source line, so the numbers at the right are the line numbers in the
  // spans. The declarations end at 3:1, where "begin" stands, and the statements start behind it
  // at 4:3. Both the statements and the body run on over the line break to "end" at 5:1.
  Input in(
      "i in 0 to 1 generate\n"   // 1
      "  signal t : bit;\n"      // 2
      "begin\n"                  // 3
      "  t <= a;\n"              // 4
      "end generate;");          // 5
  syntax::ForGenerate g{};
  ASSERT_EQ(parseForGenerate(in.p, {}, g), ConsumedOk);
  EXPECT_EQ(g.generateParameter, "i");
  EXPECT_EQ(spans(g.generateBody), "2:3-5:1 decls 2:3-3:1 statements 4:3-5:1");
  ASSERT_EQ(g.generateBody.value.bodyDecls.value.size(), 1u);
  EXPECT_EQ(span(g.generateBody.value.bodyDecls.value[0]), "2:3-3:1");
  EXPECT_EQ(in.rest(), "");

  Input empty("i in 0 to 1 generate end generate;");
  ASSERT_EQ(parseForGenerate(empty.p, {}, g), ConsumedOk);
  // An empty body still has a position: all three spans are empty at column 22, where "end"
  // starts. As g is reused, this also shows that the spans of the parse before are replaced.
  EXPECT_EQ(spans(g.generateBody), "1:22-1:22 decls 1:22-1:22 statements 1:22-1:22");

  // Declarations without "begin": the statements start where the declarations end.
  Input noBegin("i in 0 to 1 generate signal t : bit; t <= a; end generate;");
  ASSERT_EQ(parseForGenerate(noBegin.p, {}, g), ConsumedOk);
  EXPECT_EQ(spans(g.generateBody), "1:22-1:46 decls 1:22-1:38 statements 1:38-1:46");
}

TEST(GenerateStatements, IfGenerateBranches) {
  Input in("c generate a <= b; elsif d generate begin a <= c; else generate a <= d; end generate;");
  syntax::IfGenerate g{};
  ASSERT_EQ(parseIfGenerate(in.p, g), ConsumedOk);
  EXPECT_EQ(spans(g.ifBody), "1:12-1:20 decls 1:12-1:12 statements 1:12-1:20");
  ASSERT_EQ(g.elsifBodies.size(), 1u);
  // The body starts at "begin" in column 37 and the statements six columns later at 43. The other
  // two branches have no "begin", so there both start together.
  EXPECT_EQ(spans(g.elsifBodies[0]), "1:37-1:51 decls 1:37-1:37 statements 1:43-1:51");
  ASSERT_NE(g.elseBody, nullptr);
  EXPECT_EQ(spans(*g.elseBody), "1:65-1:73 decls 1:65-1:65 statements 1:65-1:73");
  EXPECT_EQ(in.rest(), "end generate;");

  // "else" must be followed by "generate"; an "elsif" after the else branch is the closer's problem.
  Input noGenerate("c generate else a <= b;");
  EXPECT_EQ(parseIfGenerate(noGenerate.p, g), ConsumedError);
  // The quoted text is as long as the keyword tried, if the input reaches that far: up to eight
  // characters for "generate", and four, "foo ", for "when" in the case generate test.
  EXPECT_EQ(errorAt(noGenerate.p), "1:17 unexpected \"a <= b;\" expecting \"--\", \"/*\", \"generate\", or white space ");
  Input late("c generate else generate elsif d generate end generate;");
  EXPECT_EQ(parseIfGenerate(late.p, g), ConsumedOk);
  EXPECT_EQ(late.rest(), "elsif d generate end generate;");
}

TEST(GenerateStatements, CaseGenerateAlternatives) {
  Input in("s generate\n  when a => x <= y;\n  when others =>\nend generate;");
  syntax::CaseGenerate g{};
  ASSERT_EQ(parseCaseGenerateRest(in.p, {}, g), ConsumedOk);
  ASSERT_EQ(g.caseAlternatives.size(), 2u);
  EXPECT_EQ(g.caseAlternatives[0].whenChoices.size(), 1u);
  // The body starts behind "=>" and ends at the next "when" in 3:3. The last alternative has no
  // statements, so its spans are empty at "end" in 4:1.
  EXPECT_EQ(spans(g.caseAlternatives[0].whenBody), "2:13-3:3 decls 2:13-2:13 statements 2:13-3:3");
  EXPECT_EQ(spans(g.caseAlternatives[1].whenBody), "4:1-4:1 decls 4:1-4:1 statements 4:1-4:1");
  EXPECT_EQ(in.rest(), "");

  // A statement where the first alternative belongs: "when" is expected there (a case generate
  // has at least one alternative).
  Input stray("s generate foo <= bar; end generate;");
  EXPECT_EQ(parseCaseGenerateRest(stray.p, {}, g), ConsumedError);
  EXPECT_EQ(errorAt(stray.p), "1:12 unexpected \"foo \" expecting \"--\", \"/*\", \"when\", or white space ");
}

TEST(GenerateStatements, BlockSpans) {
  Input in("is\n  port (a : in bit);\n  port map (a => x);\n  signal t : bit;\nbegin\n  t <= a;\nend block b;");
  syntax::Block b{};
  // The label is cut from the parser's own text. The first "b;" there is the one in "end block
  // b;", so the label given and the closing label agree.
  const OwnName label = in.p.text.substr(in.p.text.find("b;"), 1);
  ASSERT_EQ(parseBlockRest(in.p, label, b), ConsumedOk);
  // ConsumedOk alone would not prove a clean read, since parsers that recover return it after
  // recording an error.
  EXPECT_TRUE(in.p.recovered.empty());
  EXPECT_TRUE(b.blockHeader.headerPorts);
  EXPECT_NE(b.blockHeader.headerPortMap, nullptr);
  EXPECT_EQ(span(b.blockDecls), "4:3-5:1");
  EXPECT_EQ(span(b.blockStatements), "6:3-7:1");
  EXPECT_EQ(in.rest(), "");
}

}  // namespace
}  // namespace corvane::parser
