#include <gtest/gtest.h>

#include "parser/concurrent/process_head.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

TEST(ProcessHead, SensitivityLists) {
  const Case cases[] = {
      {"is", EmptyOk, "()", "is"},
      {"(ALL) is", ConsumedOk, "all", "is"},
      {"(allx) is", ConsumedOk, "(allx)", "is"},
      {"(clk, r.f, v(3)) is", ConsumedOk, "(clk, r.f, v(3))", "is"},
  };
  for (const Case& c : cases) check<syntax::Sensitivity>(c, parseProcessHead);
}

// A broken list costs the process nothing but its error: the input is skipped to the list's ")",
// and what read of the list is kept. Where what no list holds comes first, the failure stands.
TEST(ProcessHead, ABrokenListIsRecordedAndReadToItsParenthesis) {
  const struct {
    std::string_view text, value, recorded, rest;
  } cases[] = {
      {"(1) is", "()", "1:2 unexpected \"1) \" expecting \"all\", '\\', '_', or letter ", "is"},
      {"(all, a)", "all", "1:5 unexpected ',' expecting ')' ", ""},
      {"(a,)", "()", "1:4 unexpected ')' expecting '\\', '_', or letter ", ""},
      {"(, a) is", "()", "1:2 unexpected ',' expecting \"all\", '\\', '_', or letter ", "is"},
      {"(a, , b) is", "()", "1:5 unexpected ',' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "is"},
      {"(a, b\n is", "(a, b)", "2:2 unexpected 'i' expecting \"--\", \"/*\", '(', ')', ',', '.', or white space ", "is"},
      // A word that no list holds, where the list broke inside its line, is the fault itself.
      {"(a, ; b) is", "()", "1:5 unexpected ';' expecting \"--\", \"/*\", '\\', '_', letter, or white space ", "is"},
      {"(a b) is", "(a)", "1:4 unexpected 'b' expecting \"--\", \"/*\", '(', ')', ',', '.', or white space ", "is"},
  };
  for (const auto& c : cases) {
    Input in(c.text);
    syntax::Sensitivity s;
    EXPECT_EQ(parseProcessHead(in.p, s), ConsumedOk) << c.text;
    EXPECT_EQ(str(s), c.value) << c.text;
    EXPECT_EQ(lastRecorded(in.p), c.recorded) << c.text;
    EXPECT_EQ(in.rest(), c.rest) << c.text;
  }
  Input in("(a, b begin");
  syntax::Sensitivity s;
  EXPECT_EQ(parseProcessHead(in.p, s), ConsumedError);
  EXPECT_EQ(in.p.recovered.size(), 0u);
}

TEST(ProcessHead, AnEmptyListIsRecordedAndReadAsEmpty) {
  Input in("() is");
  syntax::Sensitivity s;
  EXPECT_EQ(parseProcessHead(in.p, s), ConsumedOk);
  EXPECT_EQ(str(s), "()");
  EXPECT_EQ(in.rest(), "is");
  EXPECT_EQ(lastRecorded(in.p), "1:2 unexpected ')' expecting \"all\", '\\', '_', or letter ");
}

TEST(ProcessHead, WithoutParenthesesHintsTheOpeningOne) {
  Input in("is");
  syntax::Sensitivity s;
  ASSERT_EQ(parseProcessHead(in.p, s), EmptyOk);
  EXPECT_EQ(firstHint(in.p), "'('");
}

}  // namespace
}  // namespace corvane::parser::testing
