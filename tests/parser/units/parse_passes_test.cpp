// The quiet first pass keeps no error detail and hands a file with an error to a full pass: the
// result must be the one a full parse gives, tree, main error and recovered errors alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"
#include "syntax/tree_dump.h"

namespace corvane::parser {
namespace {

// The errors of a parse result, as one text.
std::string errors(const ParseResult& r) {
  std::string out;
  auto error = [&](const ParseError& e) {
    out += std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e) + "\n";
  };
  if (r.mainError) {
    out += "main ";
    error(*r.mainError);
  }
  for (const ParseError& e : r.recovered) error(e);
  return out;
}

// A legal architecture body whose statements and expressions take many failed alternatives.
std::string legalBody(int processes) {
  std::string text =
      "library ieee;\nuse ieee.std_logic_1164.all;\n"
      "entity e is\n  generic (w : natural := 8);\n  port (clk : in std_logic; d : in std_logic_vector(w - 1 downto 0);\n"
      "        q : out std_logic_vector(w - 1 downto 0));\nend entity e;\n"
      "architecture rtl of e is\n  type state_t is (idle, run, done);\n  signal s : state_t := idle;\n"
      "  signal r : std_logic_vector(w - 1 downto 0) := (others => '0');\n"
      "  function f(x : integer) return integer is begin return x * 2 + 1; end function;\nbegin\n";
  for (int i = 0; i < processes; ++i) {
    const std::string n = std::to_string(i);
    text += "  p" + n + " : process (clk)\n    variable v : integer range 0 to 15;\n  begin\n"
            "    if rising_edge(clk) then\n      case s is\n        when idle => s <= run; v := f(" + n + ");\n"
            "        when run => r(3 downto 0) <= d(3 downto 0) xor x\"A\"; r(w - 1) <= not r(0);\n"
            "        when others => null;\n      end case;\n"
            "      show(s, v); (r(0), r(1)) <= d(1 downto 0);\n"
            "      for k in r'range loop exit when k = 2; end loop;\n"
            "      v := 16#F# - 2#1010# + 1E1; r <= (d(0), d(1), others => '0') after 1 ns;\n"
            "    elsif clk'event and clk = '0' then\n      r <= (0 => '1', others => d(2));\n    end if;\n"
            "  end process p" + n + ";\n";
  }
  return text + "  q <= r when s = done else (others => 'Z');\nend architecture rtl;\n";
}

TEST(ParsePasses, QuietFirstGivesTheFullParse) {
  struct Case {
    const char* what;
    std::string text;
    bool legal;      // no error at all
    bool failsWhole; // a main error
  };
  std::string lateError = legalBody(12);
  lateError.insert(lateError.rfind("  q <="), "  bad : process begin x <= ; wait; end process;\n");
  const std::vector<Case> cases = {
      {"empty", "", false, false},  // an error at its end: a design file holds a unit
      {"legal", legalBody(3), true, false},
      {"package with a reserved word tried as a name", "package p is\n  constant c : integer := 1;\n  alias a is c;\nend package;\n",
       true, false},
      {"first error late in the file", lateError, false, false},
      {"errors recovered, then a unit", "entity e is\n  port (a : in bit;;);\nend;\nentity f is end;\n", false, false},
      {"fails whole at once", "/* never closed", false, true},
      {"fails whole inside a unit", legalBody(1) + "package p is\n  constant c : integer := (1 + /* open\n", false, true},
  };
  for (const Case& c : cases) {
    const auto quietFirst = runDesignFileParser("f.vhd", c.text);
    const auto full = runDesignFileParserWith(ParsePasses::FullOnly, "f.vhd", c.text);
    // The tree dumps are long: compared without printing them.
    EXPECT_TRUE(syntax::dumpTree(quietFirst->designFile) == syntax::dumpTree(full->designFile)) << c.what;
    EXPECT_EQ(errors(*quietFirst), errors(*full)) << c.what;
    EXPECT_EQ(quietFirst->mainError.has_value(), c.failsWhole) << c.what;
    EXPECT_EQ(quietFirst->mainError.has_value() || !quietFirst->recovered.empty(), !c.legal) << c.what;
    if (!c.failsWhole) { EXPECT_EQ(quietFirst->designFile.empty(), c.text.empty()) << c.what; }
  }
  // The late error is found where it was written, and the units before and after it are kept.
  const auto late = runDesignFileParser("f.vhd", lateError);
  ASSERT_EQ(late->recovered.size(), 1u);
  EXPECT_GT(late->recovered[0].line, 150u);
  EXPECT_EQ(late->designFile.size(), 2u);
}

}  // namespace
}  // namespace corvane::parser
