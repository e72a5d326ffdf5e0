/*
 * Feeds parseArchitectureBody texts that begin at the architecture name, with the word
 * "architecture" already left out, and checks outcome, spans, statements and errors. The parser
 * reads through the closing ";" and fills one Architecture node.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/production_fixture.h"
#include "parser/units/architecture_body.h"
#include "parser/statements/concurrent_outline.h"

namespace corvane::parser {
namespace {

using namespace testing;

TEST(ArchitectureBody, FieldsAndSpans) {
  Input empty("a of e is begin end;");
  syntax::Architecture a{};
  ASSERT_EQ(parseArchitectureBody(empty.p, a), ConsumedOk);
  // A span runs to the start of the next token: "a" ends at column 3, behind its blank. An empty
  // region has a zero-width span where its closing word starts, 1:11 for "begin".
  EXPECT_EQ(span(a.archName) + " " + span(a.archEntityName), "1:1-1:3 1:6-1:8");
  EXPECT_EQ(span(a.archDecls) + " " + span(a.archStatements), "1:11-1:11 1:17-1:17");
  EXPECT_TRUE(a.archDecls.value.empty());
  EXPECT_TRUE(a.archStatements.value.empty());

  Input full(
      "rtl /* name */ of e is\n"
      "  signal s : bit;\n"
      "begin\n"
      "  s <= a;\n"
      "  u : c port map (s);\n"
      "END ARCHITECTURE other;");
  // The node of the first parse is filled again, so the old values must be overwritten. The
  // closing name "other" differs from "rtl" and is accepted.
  ASSERT_EQ(parseArchitectureBody(full.p, a), ConsumedOk);
  EXPECT_EQ(span(a.archName), "1:1-1:16");
  EXPECT_EQ(span(a.archDecls), "2:3-3:1");
  EXPECT_EQ(span(a.archStatements), "4:3-6:1");
  EXPECT_EQ(outline(a.archStatements), "{assign, u: inst c port}");
  EXPECT_EQ(full.rest(), "");
}

TEST(ArchitectureBody, ClosersAndErrors) {
  struct Case {
    std::string text;
    Outcome res;
    std::string error;
  } cases[] = {
      {"a of e is begin end;", ConsumedOk, ""},
      {"a of e is begin end architecture;", ConsumedOk, ""},
      {"a of e is begin end a;", ConsumedOk, ""},
      {"a of e is begin end architecture a;", ConsumedOk, ""},
      // Without its "is" the header is recorded, and the body reads on.
      {"a of e begin end;", ConsumedOk, "1:8 unexpected \"be\" expecting \"--\", \"/*\", \"is\", or white space "},
      {"a of e is begin end", ConsumedError, "1:20 unexpected end of input expecting \"architecture\", ';', '\\', '_', or letter "},
      {"a of e is begin s <= a;", ConsumedError, ""},
  };
  for (const Case& c : cases) {
    Input in(c.text);
    syntax::Architecture a{};
    EXPECT_EQ(parseArchitectureBody(in.p, a), c.res) << c.text;
    // A successful parse is compared by its last recorded error, a failed one by the error it
    // stopped with. Where the error text is empty, the outcome alone is checked.
    if (!c.error.empty()) { EXPECT_EQ(isOk(c.res) ? lastRecorded(in.p) : errorAt(in.p), c.error) << c.text; }
  }
}

}  // namespace
}  // namespace corvane::parser
