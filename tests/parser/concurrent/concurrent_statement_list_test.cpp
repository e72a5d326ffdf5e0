#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/kernel/render.h"
#include "parser/concurrent/concurrent_statement.h"
#include "parser/concurrent/concurrent_statement_list.h"
#include "parser/statements/concurrent_outline.h"
#include "parser/recovered_errors.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::ArchConcurrentStatement;
using syntax::Spanned;
using syntax::List;

struct Listed {
  Outcome res;
  std::vector<std::string> statements;  // outline and span of each kept statement
  std::string error;
  std::vector<std::string> recorded;
  std::string rest;
};

Listed list(std::string_view text, ConcurrentListEnd end) {
  Input in(text);
  List<Spanned<ArchConcurrentStatement>> statements;
  Listed out;
  out.res = parseConcurrentStatementList(in.p, end, statements);
  for (const auto& s : statements) out.statements.push_back(outline(s.value) + " " + span(s));
  if (!isOk(out.res)) out.error = errorAt(in.p);
  for (const ParseError& e : recoveredErrors(in.p))
    out.recorded.push_back(std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e));
  out.rest = in.rest();
  return out;
}

using Strings = std::vector<std::string>;

TEST(ConcurrentStatementList, EndsAtItsEndWords) {
  struct Case {
    std::string text;
    ConcurrentListEnd end;
    Outcome res;
    Strings statements;
    std::string rest;
  } cases[] = {
      {"end", ConcurrentListEnd::End, EmptyOk, {}, "end"},
      {"END", ConcurrentListEnd::WhenEndElsifElse, EmptyOk, {}, "END"},
      {"when", ConcurrentListEnd::WhenEndElsifElse, EmptyOk, {}, "when"},
      {"a <= b;\nc <= d;\nend", ConcurrentListEnd::End, ConsumedOk, {"assign 1:1-2:1", "assign 2:1-3:1"}, "end"},
      {"a <= b; Elsif", ConcurrentListEnd::WhenEndElsifElse, ConsumedOk, {"assign 1:1-1:9"}, "Elsif"},
      {"a <= b; else", ConcurrentListEnd::WhenEndElsifElse, ConsumedOk, {"assign 1:1-1:9"}, "else"},
      {"endpoint <= a; elsewhere <= b; whenever <= c; end", ConcurrentListEnd::WhenEndElsifElse, ConsumedOk,
       {"assign 1:1-1:16", "assign 1:16-1:32", "assign 1:32-1:47"}, "end"},
      {"a <= b; -- c\n/* d */ end", ConcurrentListEnd::End, ConsumedOk, {"assign 1:1-2:9"}, "end"},
  };
  for (const Case& c : cases) {
    const Listed l = list(c.text, c.end);
    EXPECT_EQ(l.res, c.res) << c.text << "\n" << l.error;
    EXPECT_EQ(l.statements, c.statements) << c.text;
    EXPECT_TRUE(l.recorded.empty()) << c.text;
    EXPECT_EQ(l.rest, c.rest) << c.text;
  }
}

TEST(ConcurrentStatementList, BrokenStatementsAreRecordedAndSkipped) {
  // The broken statement costs one recorded error and no entry; its neighbours keep theirs.
  Listed l = list("a <= b;\nx <= ;\nc <= d;\nend", ConcurrentListEnd::End);
  EXPECT_EQ(l.res, ConsumedOk);
  EXPECT_EQ(l.statements, (Strings{"assign 1:1-2:1", "assign 3:1-4:1"}));
  ASSERT_EQ(l.recorded.size(), 1u);
  EXPECT_EQ(l.recorded[0].substr(0, 4), "2:6 ");

  // Without a ";" the skip stops where the next statement (or "end") begins; a label before
  // "process" is not such a place, so the skip passes over it.
  l = list("x <= a b\np : process begin end process;\ny <= c d\nend", ConcurrentListEnd::End);
  EXPECT_EQ(l.res, ConsumedOk);
  EXPECT_EQ(l.statements, (Strings{"process 2:5-3:1"}));
  EXPECT_EQ(l.recorded.size(), 2u);
  EXPECT_EQ(l.rest, "end");

  // In lists that end only at "end", the other end words are broken statements.
  l = list("when x; elsif y; a <= b; end", ConcurrentListEnd::End);
  EXPECT_EQ(l.res, ConsumedOk);
  EXPECT_EQ(l.statements, (Strings{"assign 1:18-1:26"}));
  EXPECT_EQ(l.recorded.size(), 2u);
}

TEST(ConcurrentStatementList, TheEndOfTheInputFailsTheList) {
  // The end words were looked for where the statement failed: they join the reported error and
  // the recorded one (a misspelt end word is answered with a list that holds it).
  Listed l = list("a <= b;", ConcurrentListEnd::WhenEndElsifElse);
  EXPECT_EQ(l.res, ConsumedError);
  EXPECT_EQ(l.error,
            "1:8 unexpected end of input expecting \"else\", \"elsif\", \"end\", \"when\", '\\', '_', "
            "Architecture body statement, or letter ");
  ASSERT_EQ(l.recorded.size(), 1u);
  EXPECT_EQ(l.recorded[0],
            "1:8 unexpected end of input expecting \"else\", \"elsif\", \"end\", \"when\", '\\', '_', "
            "Architecture body statement, or letter ");

  l = list("", ConcurrentListEnd::End);
  EXPECT_EQ(l.res, EmptyError);
  EXPECT_EQ(l.error, "1:1 unexpected end of input expecting \"end\", '\\', '_', Architecture body statement, or letter ");
}

}  // namespace
}  // namespace corvane::parser
