/*
 * Runs parseArchitectureNames over the "rtl of e" part of an architecture header, first for names
 * and spans, then for errors.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/units/architecture_names.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Start of the expected list where white space was already read and more of it, or a comment, may
// follow.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

TEST(ArchitectureNames, NamesAndSpans) {
  // "architecture" is the caller's; the names start at column 14.
  Input in("architecture rtl  of e is");
  // Offset 13 counts from 0 and column 14 from 1; both stand for the "r" of "rtl".
  in.p.s = State{13, 1, 14};
  syntax::Architecture arch{};
  ASSERT_EQ(parseArchitectureNames(in.p, arch), ConsumedOk);
  EXPECT_EQ(arch.archName.value, "rtl");
  EXPECT_EQ(span(arch.archName), "1:14-1:19");
  EXPECT_EQ(arch.archEntityName.value, "e");
  EXPECT_EQ(span(arch.archEntityName), "1:22-1:24");

  Input comment("Rtl -- c\nOF Cpu.x");
  ASSERT_EQ(parseArchitectureNames(comment.p, arch), ConsumedOk);
  EXPECT_EQ(arch.archName.value, "Rtl");
  EXPECT_EQ(span(arch.archName), "1:1-2:1");
  EXPECT_EQ(arch.archEntityName.value, "Cpu");
  EXPECT_EQ(comment.rest(), ".x");
}

TEST(ArchitectureNames, Errors) {
  struct Case {
    std::string input;
    Outcome result;
    std::string error;
  } cases[] = {
      {"of e is", EmptyError, "1:3 unexpected reserved word \"of\" "},
      {"rtl is", ConsumedError, std::string("1:5 unexpected \"is\" expecting ") + kAfterSpace + "\"of\", or white space "},
      {"rtl of is", ConsumedError, std::string("1:10 unexpected reserved word \"is\" expecting ") + kAfterSpace + "or white space "},
  };
  // A reserved word in place of a name is reported behind the word: "of" fills columns 1 and 2 and
  // the error is at 3, though the outcome is EmptyError. A wrong word where "of" belongs is
  // reported at its start.
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Architecture arch{};
    EXPECT_EQ(parseArchitectureNames(in.p, arch), c.result) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
