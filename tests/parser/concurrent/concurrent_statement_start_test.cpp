/*
 * Checks parseConcurrentStatementStart, which tells whether a concurrent statement begins at the
 * parser's position, with three tables: texts that match, positions of the word "process" inside a
 * longer text, and texts that fail with an exact error. A fresh Input is built for each case, so
 * no case sees another's state.
 */
#include <gtest/gtest.h>

#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"
#include "parser/concurrent/concurrent_statement_start.h"

namespace corvane::parser {
namespace {

using namespace testing;

// The comment openers that errors list where white space could begin or go on. It ends in a comma
// and a space so that the next expectation can be appended directly.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// A match consumes the words or target that show the statement's kind, and the white space behind
// them: "s(3 downto 0) <= x;" leaves "x;", as a target counts only with its "<=".
TEST(ConcurrentStatementStart, Matches) {
  struct Case {
    std::string input;
    std::string rest;
  } cases[] = {
      {"end;", ";"},
      {"END block;", "block;"},
      {"end x", "x"},
      {"Process (clk)", "(clk)"},
      {"WITH s select", "s select"},
      {"s <= '1';", "'1';"},
      {"s(3 downto 0) <= x;", "x;"},
      {"r.f <= x;", "x;"},
      {"(a, b) <= x;", "x;"},
      {"ending <= x;", "x;"},
      {"g1 : for i in 0 to 3 generate", "i in 0 to 3 generate"},
      {"lbl:FOR i", "i"},
      {"g2 -- c\n : If c generate", "c generate"},
      {"b1 : BLOCK is", "is"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    EXPECT_EQ(parseConcurrentStatementStart(in.p), ConsumedOk) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// A "process" inside a line after a name or an operand's delimiter is a fault's own: a skip passes
// it.
TEST(ConcurrentStatementStart, AProcessInsideALineBeginsNoStatement) {
  const struct {
    std::string text;
    bool begins;
  } cases[] = {
      {"u : entity work.e port map (a => process b);", false},
      {"x <= a process;", false},
      {"x <= a;process", true},
      {"p : process", true},
      {"postponed process", true},
      {"x <= a -- c\n  process", true},
      {"x <= a; . process", true},
      {"g : if c generate process", true},
      {"f(0 process)", false},
      {"x <= a;\n  main process", true},
      {"l: proce process", true},
      {"rstn => rstn process ,", false},
  };
  for (const auto& c : cases) {
    Input in(c.text);
    // Moves to the first "process", 7 characters in for "x <= a;process"; the text before it stays
    // in the input and can decide the answer. Each text must hold the word in lower case, or find
    // returns npos and the count is meaningless.
    advance(in.p.s, in.p.text, static_cast<uint32_t>(c.text.find("process")));
    EXPECT_EQ(isOk(parseConcurrentStatementStart(in.p)), c.begins) << c.text;
  }
}

TEST(ConcurrentStatementStart, NoMatch) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      // A longer word is no keyword, and the text rules out a target followed by "<=" without
      // reading one: only the label forms report.
      {"ending;", "1:7 unexpected ';' expecting ':' "},
      {"processor;", "1:10 unexpected ';' expecting ':' "},
      {"with_x;", "1:7 unexpected ';' expecting ':' "},
      {"l : format", std::string("1:8 unexpected 'm' expecting ") + kAfterSpace + "or white space "},
      {"l : iffy", std::string("1:7 unexpected 'f' expecting ") + kAfterSpace + "or white space "},
      {"l : blocks", std::string("1:10 unexpected 's' expecting ") + kAfterSpace + "or white space "},
      {"l : process", std::string("1:5 unexpected \"proce\" expecting ") + kAfterSpace + "\"block\", \"for\", \"if\", or white space "},
      {"u1 : entity work.e;", std::string("1:6 unexpected \"entit\" expecting ") + kAfterSpace + "\"block\", \"for\", \"if\", or white space "},
      {"assert x;", "1:7 unexpected reserved word \"assert\" "},
      {"f(x);", "1:2 unexpected '(' expecting ':' "},
      {"f(x) ;", "1:2 unexpected '(' expecting ':' "},
      {"f(x) -- <=\n;", "2:1 unexpected ';' expecting \"--\", \"/*\", \"<=\", '(', '.', or white space "},
      {"v := 1;", "1:4 unexpected \"= 1;\" expecting \"block\", \"for\", or \"if\" "},
      {"if : block", "1:3 unexpected reserved word \"if\" "},
      {"(a, b;", "1:1 unexpected \"(a, b;\" expecting \"end\", \"process\", \"with\", '\\', '_', or letter "},
      {"(a, b) \"<=\";", "1:1 unexpected \"(a, b) \" expecting \"end\", \"process\", \"with\", '\\', '_', or letter "},
      {"", "1:1 unexpected end of input expecting \"end\", \"process\", \"with\", '(', '\\', '_', or letter "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    EXPECT_EQ(parseConcurrentStatementStart(in.p), EmptyError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    // The offset stays at 0 even when the error lies further on: "l : format" reports column 8,
    // behind "for", yet counts as nothing consumed.
    EXPECT_EQ(in.p.s.off, 0u) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
