/*
 * Runs the entity declaration parser and the entity statement parser on short in-memory texts and
 * checks what they fill in, where they stop and which errors they report. Each test builds an
 * Input, passes its parser state to one parse function, and compares the Outcome, the output
 * argument and the unread rest. Failures show up in two ways. A failing outcome leaves its message
 * in the parser state, while a fault the parser reads past is added to the recovered list and the
 * outcome stays ok. Expected places are written as line:column, counted from 1.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/production_fixture.h"
#include "parser/kernel/render.h"
#include "parser/units/entity_declaration.h"
#include "parser/units/entity_statements.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::EntityStatement;

TEST(EntityDeclaration, FieldsAndTheirAdjoiningSpans) {
  Input shortest("e is end;");
  syntax::Entity e{};
  ASSERT_EQ(parseEntityDeclaration(shortest.p, e), ConsumedOk);
  EXPECT_EQ(e.entityName.value, "e");
  // A span runs up to the start of the next token, so it takes in trailing space: the name is
  // column 1 alone, yet its span ends at column 3, where "is" begins.
  EXPECT_EQ(span(e.entityName), "1:1-1:3");
  EXPECT_FALSE(e.entityGenerics.value);
  EXPECT_FALSE(e.entityPorts.value);
  // Absent clauses and an empty declaration list still get a span, of no width, at the token that
  // follows: "end" at column 6.
  EXPECT_EQ(span(e.entityGenerics) + " " + span(e.entityPorts) + " " + span(e.entityDecls), "1:6-1:6 1:6-1:6 1:6-1:6");
  EXPECT_FALSE(e.entityStatements);

  Input full(
      "e -- name\n"
      "is\n"
      "  generic (n : natural := 4);\n"
      "  port (a : in bit; b : out bit);\n"
      "  constant c : integer := 1;\n"
      "  signal broken bit;\n"
      "  signal s : bit;\n"
      "begin\n"
      "end entity E;");
  // The same e is filled a second time, so the checks below also need the second parse to replace
  // the absent clauses left by the first.
  ASSERT_EQ(parseEntityDeclaration(full.p, e), ConsumedOk);
  EXPECT_EQ(span(e.entityName), "1:1-2:1");
  EXPECT_EQ(span(e.entityGenerics), "3:3-4:3");
  EXPECT_EQ(e.entityGenerics.value->size(), 1u);
  EXPECT_EQ(span(e.entityPorts), "4:3-5:3");
  EXPECT_EQ(e.entityPorts.value->size(), 2u);
  // The broken signal declaration is recorded and dropped; its neighbours stay, in order.
  EXPECT_EQ(span(e.entityDecls), "5:3-8:1");
  EXPECT_EQ(e.entityDecls.value.size(), 2u);
  // The single record is the broken signal, so closing "e" with "E" counts as a match and adds no
  // error.
  ASSERT_EQ(full.p.recovered.size(), 1u);
  EXPECT_EQ(full.p.recovered[0].at.line, 6u);
  ASSERT_TRUE(e.entityStatements);
  // A "begin" with nothing after it gives a present but empty list, unlike the first text, where
  // the part is absent.
  EXPECT_TRUE(e.entityStatements->empty());
  EXPECT_EQ(full.rest(), "");
}

TEST(EntityDeclaration, ClosersAndOrder) {
  struct Case {
    std::string text;
    Outcome res;
    // The unread text when the case succeeds, the whole error message when it fails. An empty
    // string on a failing case means its message is not compared.
    std::string restOrError;
  } cases[] = {
      {"e is end; x", ConsumedOk, "x"},
      {"e is end entity; x", ConsumedOk, "x"},
      {"e is end e; x", ConsumedOk, "x"},
      {"E IS END ENTITY other; x", ConsumedOk, "x"},
      {"e is end", ConsumedError, "1:9 unexpected end of input expecting \"entity\", ';', '\\', '_', or letter "},
      {"e is port (a : bit); generic (n : natural); end;", ConsumedError, ""},
      {"e is port (a : bit); port (b : bit); end;", ConsumedError, ""},
      {"e is foo end;", ConsumedError, ""},
  };
  for (const Case& c : cases) {
    Input in(c.text);
    syntax::Entity e{};
    EXPECT_EQ(parseEntityDeclaration(in.p, e), c.res) << c.text;
    if (isOk(c.res)) {
      EXPECT_EQ(in.rest(), c.restOrError) << c.text;
    } else if (!c.restOrError.empty()) {
      EXPECT_EQ(errorAt(in.p), c.restOrError) << c.text;
    }
  }
}

// A broken header is recorded, and the entity reads on from where its clauses, items or "end"
// begin.
TEST(EntityDeclaration, ABrokenHeaderIsRecordedAndTheEntityReadOn) {
  struct Case {
    std::string text, recorded, rest;
  } cases[] = {
      {"e begin end;", "1:3 unexpected \"be\" expecting \"--\", \"/*\", \"is\", or white space ", ""},
      {"is end;", "1:1 unexpected reserved word \"is\" ", ""},
      {"e (is\n  port (a : bit);\nend; x", "1:3 unexpected \"(i\" expecting \"--\", \"/*\", \"is\", or white space ", "x"},
  };
  for (const Case& c : cases) {
    Input in(c.text);
    syntax::Entity e{};
    // The outcome is ok despite the fault. In the last case the rest is "x", so the port clause
    // and the closer after the broken header were both read.
    EXPECT_EQ(parseEntityDeclaration(in.p, e), ConsumedOk) << c.text;
    EXPECT_EQ(lastRecorded(in.p), c.recorded) << c.text;
    EXPECT_EQ(in.rest(), c.rest) << c.text;
  }
}

TEST(EntityDeclaration, WordsThatBeginNoPieceAreExpectedItems) {
  Input in("e is foo end;");
  syntax::Entity e{};
  ASSERT_EQ(parseEntityDeclaration(in.p, e), ConsumedError);
  const std::string error = errorAt(in.p);
  // The quotes belong to the search text, so a longer word containing one of these does not
  // satisfy it. Other expected items may be listed without failing the test.
  for (const char* word : {"\"generic\"", "\"port\"", "\"signal\"", "\"begin\"", "\"end\""})
    EXPECT_NE(error.find(word), std::string::npos) << word << " in " << error;
}

// Joins one word per statement with spaces, so order and count are compared together. A value that
// is neither an assertion nor a call is written as "process", and an empty list gives "".
std::string kinds(const syntax::List<EntityStatement>& statements) {
  std::string out;
  for (EntityStatement s : statements) {
    out += out.empty() ? "" : " ";
    out += s == EntityStatement::EntityStatementAssertion       ? "assert"
           : s == EntityStatement::EntityStatementProcedureCall ? "call"
                                                                 : "process";
  }
  return out;
}

TEST(EntityStatements, KindsLabelsAndRecovery) {
  struct Case {
    std::string text;
    Outcome res;
    std::string kinds;
    // Errors the parser read past. A failing case can have one too: "begin assert x" runs out of
    // text while skipping, so it records one error and still fails.
    size_t recorded;
    std::string rest;
  } cases[] = {
      {"end", EmptyOk, "absent", 0, "end"},
      {"BEGIN end", ConsumedOk, "", 0, "end"},
      {"begin assert x report \"m\" severity note; proc(a); check; l : process (a) begin end process; end", ConsumedOk,
       "assert call call process", 0, "end"},
      {"begin processor_reset; assert_ok; end", ConsumedOk, "call call", 0, "end"},
      // A broken assertion or process skips to its own terminator only, even past the entity's "end".
      {"begin assert ; end", ConsumedOk, "assert", 1, "end"},
      {"begin assert x end entity e; end", ConsumedOk, "assert", 1, "end"},
      {"begin process (a begin end process; end", ConsumedOk, "process", 1, "end"},
      {"begin assert x", ConsumedError, "", 1, ""},
      {"begin proc(a) end", ConsumedError, "", 0, ""},
      {"begin l : end", ConsumedError, "", 0, ""},
      {"begin postponed assert x; l : postponed process begin end postponed process; end", ConsumedOk, "assert process", 0, "end"},
      {"begin postponed end", ConsumedError, "", 0, ""},
  };
  for (const Case& c : cases) {
    Input in(c.text);
    // Declared inside the loop so that a list from an earlier case cannot pass for this one's.
    syntax::Opt<syntax::List<EntityStatement>> statements;
    EXPECT_EQ(parseEntityStatementPart(in.p, statements), c.res) << c.text << "\n" << errorAt(in.p);
    if (isOk(c.res)) {
      // "absent" separates a missing "begin" from a "begin" without statements, which gives "".
      EXPECT_EQ(statements ? kinds(*statements) : "absent", c.kinds) << c.text;
      EXPECT_EQ(in.rest(), c.rest) << c.text;
    }
    // Checked for failing cases as well, unlike the kinds and the rest.
    EXPECT_EQ(in.p.recovered.size(), c.recorded) << c.text;
  }
}

TEST(EntityStatements, AColonThatBeginsAnOperatorIsNoLabel) {
  // "x :" would leave "= 1;" to the statement; without a label, "x" is read as a call.
  Input in("begin x := 1; end");
  syntax::Opt<syntax::List<EntityStatement>> statements;
  ASSERT_EQ(parseEntityStatementPart(in.p, statements), ConsumedError);
  // Column 9 is the colon itself: "begin " takes six columns, "x" is the seventh and a space the
  // eighth.
  EXPECT_EQ(errorAt(in.p), "1:9 unexpected ':' expecting \"--\", \"/*\", '(', '.', ';', or white space ");
}

TEST(EntityStatements, AReservedWordEndsTheListWithItsOwnError) {
  Input in("end");
  EntityStatement s{};
  // EmptyError means nothing was consumed, which lets a statement list stop here and leave "end"
  // to its caller.
  ASSERT_EQ(parseEntityStatement(in.p, {}, s), EmptyError);
  // The place is just after the three letters of the word, not at its start. The "(" below is
  // reported at its own column.
  EXPECT_EQ(errorAt(in.p), "1:4 unexpected reserved word \"end\" ");
  Input paren("(");
  ASSERT_EQ(parseEntityStatement(paren.p, {}, s), EmptyError);
  EXPECT_EQ(errorAt(paren.p), "1:1 unexpected '(' expecting \"assert\", \"process\", '\\', '_', or letter ");
}

}  // namespace
}  // namespace corvane::parser
