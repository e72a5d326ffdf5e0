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
      {"(1) is", ConsumedError, "1:2 unexpected \"1) \" expecting \"all\", '\\', '_', or letter ", "1) is"},
      {"(all, a)", ConsumedError, "1:5 unexpected ',' expecting ')' ", ", a)"},
      {"(a,)", ConsumedError, "1:4 unexpected ')' expecting '\\', '_', or letter ", ")"},
      {"(, a) is", ConsumedError, "1:2 unexpected ',' expecting \"all\", '\\', '_', or letter ", ", a) is"},
  };
  for (const Case& c : cases) check<syntax::Sensitivity>(c, parseProcessHead);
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
