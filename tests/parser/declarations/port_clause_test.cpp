#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/port_clause.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

TEST(PortClause, Declarations) {
  struct Case {
    std::string input;
    std::string ports;
  } cases[] = {
      {"port (a, b : in bit);", "(a, b : in bit)"},
      {"port (signal s : out bit := '0');", "(s : out bit := '0')"},
      {"PORT (Clk : IN Bit);", "(Clk : in Bit)"},
      {"port (d : std_logic);", "(d : std_logic)"},
      {"port (x : inout std_logic bus);", "(x : inout std_logic)"},
      {"port (signals : in bit; signal_in : in bit);", "(signals : in bit; signal_in : in bit)"},
      {"port (a : out_t);", "(a : out_t)"},
      {"port (q : buffer std_logic_vector(7 downto 0) := (others => '0'));",
       "(q : buffer std_logic_vector (7 downto 0) := (others=>'0'))"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
    EXPECT_EQ(parsePortClause(in.p, ports), ConsumedOk) << c.input;
    EXPECT_EQ(str(ports), c.ports) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
  }
}

TEST(PortClause, SpansRunFromTheFirstTokenToTheNext) {
  Input in("port (a : in bit; b : out bit);");
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
  ASSERT_EQ(parsePortClause(in.p, ports), ConsumedOk);
  ASSERT_EQ(ports->size(), 2u);
  EXPECT_EQ(span((*ports)[0]), "1:7-1:17");
  EXPECT_EQ(span((*ports)[1]), "1:19-1:30");
}

TEST(PortClause, AbsentWithoutPortKeyword) {
  for (const char* input : {"begin", "end", "ports (a : bit);"}) {
    Input in(input);
    syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
    EXPECT_EQ(parsePortClause(in.p, ports), EmptyOk) << input;
    EXPECT_FALSE(ports) << input;
    EXPECT_EQ(in.p.s.off, 0u) << input;
  }
  Input in("end");
  syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
  ASSERT_EQ(parsePortClause(in.p, ports), EmptyOk);
  EXPECT_EQ(hintsLine(in.p), "unexpected 'e' expecting \"port\" ");
}

TEST(PortClause, Errors) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"port (a : in bit;);", "1:18 unexpected ')' expecting \"signal\", '\\', '_', or letter "},
      {"port (a : in bit) end", std::string("1:19 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
      {"port (a : in bit foo bar);",
       std::string("1:18 unexpected 'f' expecting ") + kAfterSpace + "\":=\", \"bus\", \"range\", ''', '(', ')', '.', ';', or white space "},
      {"port (a in bit);", std::string("1:9 unexpected 'i' expecting ") + kAfterSpace + "',', ':', or white space "},
      {"port (a : linkage);", "1:18 unexpected ')' expecting '\\', '_', or letter "},  // the mode read, its type missing
      {"port a : in bit;", std::string("1:6 unexpected 'a' expecting ") + kAfterSpace + "'(', or white space "},
      {"port map (a => x);", std::string("1:6 unexpected 'm' expecting ") + kAfterSpace + "'(', or white space "},
      {"port (end : in bit);", "1:10 unexpected reserved word \"end\" expecting \"signal\" "},
      {"port ( ) ;", std::string("1:8 unexpected ')' expecting ") + kAfterSpace + "\"signal\", '\\', '_', letter, or white space "},
      {"port (signal : bit);", std::string("1:14 unexpected ':' expecting ") + kAfterSpace + "'\\', '_', letter, or white space "},
      {"port (a : := 1);", std::string("1:11 unexpected ':' expecting ") + kAfterSpace +
                                  "\"buffer\", \"in\", \"inout\", \"out\", '\\', '_', letter, or white space "},
      {"port (a : bit :=);", "1:17 unexpected \");\" expecting \"??\", '+', '-', '_', letter, or term "},
  };
  // A fault inside the parentheses costs the list its error alone: the list goes on at the next
  // ";" and ends at its own ")".
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
    const Outcome r = parsePortClause(in.p, ports);
    if (r == ConsumedOk) {
      EXPECT_EQ(recordedErrors(in.p), c.error + "|") << c.input;
    } else {
      EXPECT_EQ(r, ConsumedError) << c.input;
      EXPECT_EQ(errorAt(in.p), c.error) << c.input;
    }
  }
}

TEST(PortClause, ABrokenItemKeepsTheOthers) {
  struct Case {
    std::string input;
    std::string ports;
    std::string error;
  } cases[] = {
      {"port (a : in bit; b : out = bit; c : in bit);", "(a : in bit; c : in bit)",
       std::string("1:27 unexpected '=' expecting ") + kAfterSpace + "'\\', '_', letter, or white space |"},
      // A word no list holds, beginning a line that a port then fills, is the fault's alone.
      {"port (a : in bit;\n  begin b : out bit;\n  c : in bit);", "(a : in bit; b : out bit; c : in bit)",
       std::string("2:3 unexpected reserved word \"begin\" expecting ") + kAfterSpace + "\"signal\", or white space |"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::List<syntax::Spanned<syntax::Port>>> ports;
    EXPECT_EQ(parsePortClause(in.p, ports), ConsumedOk) << c.input;
    EXPECT_EQ(str(ports), c.ports) << c.input;
    EXPECT_EQ(recordedErrors(in.p), c.error) << c.input;
    EXPECT_EQ(in.rest(), "") << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
