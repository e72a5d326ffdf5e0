#include "services/queries/statement_start.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/design_file.h"

namespace corvane::services {
namespace {

// Each text marks with "@" the place asked about; the mark is taken out before the parse.
struct Case {
  const char* text;
  bool canBegin;
};

template <std::size_t N, class CanBegin>
void expectEach(const Case (&cases)[N], CanBegin canBegin) {
  for (const Case& c : cases) {
    std::string text = c.text;
    const std::size_t at = text.find('@');
    text.erase(at, 1);
    auto parse = parser::runDesignFileParser("t.vhd", text);
    ASSERT_TRUE(parse->succeeded()) << c.text;
    EXPECT_EQ(canBegin(parse->designFile, text, at), c.canBegin) << c.text;
  }
}

TEST(ConcurrentStatementStart, OnlyWhereAStatementOfItsOwnCouldStand) {
  const Case cases[] = {
      // After the architecture's begin, after a statement, after comments and blank lines.
      {"architecture a of e is\nbegin\n  @cou\nend;\n", true},
      {"architecture a of e is\nbegin\n  x <= y; -- note\n\n  -- more\n  @cou\n  z <= y;\nend;\n", true},
      {"architecture a of e is\nbegin\n  p: process begin wait; end process;\n  @cou\nend;\n", true},
      // With nothing typed: on an empty line after begin, right after a statement's ";", between
      // statements, in an empty generate body or block.
      {"architecture a of e is\nbegin\n  @\nend;\n", true},
      {"architecture a of e is\nbegin\n@\nend;\n", true},
      {"architecture a of e is\nbegin\n  x <= y;@\nend;\n", true},
      {"architecture a of e is\nbegin\n  x <= y;\n  @\n  z <= y;\nend;\n", true},
      {"architecture a of e is\nbegin\n  g: for i in 0 to 1 generate\n    @\n  end generate;\nend;\n", true},
      {"architecture a of e is\nbegin\n  g: if c generate\n  @\n  end generate;\nend;\n", true},
      {"architecture a of e is\nbegin\n  b: block\n  begin\n  @\n  end block;\nend;\n", true},
      {"architecture a of e is\nbegin\n  x <= y; @ z <= y;\nend;\n", true},
      // Where the word typed already begins a statement of its own.
      {"architecture a of e is\nbegin\n  x <= y;\n  @cou;\nend;\n", true},
      // In the bodies of generate statements and blocks.
      {"architecture a of e is\nbegin\n  g: for i in 0 to 1 generate\n    @cou\n  end generate;\nend;\n", true},
      {"architecture a of e is\nbegin\n  g: if c generate\n  begin\n    @cou\n  end generate;\nend;\n", true},
      {"architecture a of e is\nbegin\n  b: block\n  begin\n    x <= y;\n    @cou\n  end block;\nend;\n", true},
      // In the declarative part, inside a process, an assignment, a map, after a label.
      {"architecture a of e is\n  @cou\nbegin\nend;\n", false},
      {"architecture a of e is\nbegin\n  p: process\n  begin\n    @cou\n  end process;\nend;\n", false},
      {"architecture a of e is\nbegin\n  x <= y and @cou;\nend;\n", false},
      {"architecture a of e is\nbegin\n  u: entity work.c port map (a => @cou);\nend;\n", false},
      {"architecture a of e is\nbegin\n  u: @cou\nend;\n", false},
      {"architecture a of e is\nbegin\n  x <= y; -- @\nend;\n", false},
      // Between use clauses and a package, in a package, in an entity.
      {"use work.p.all;\n@cou\npackage q is\nend;\n", false},
      {"package q is\n  constant c : integer := 1;\n  @cou\nend;\n", false},
      {"entity e is\nport (a : bit);\n  @cou\nend;\n", false},
  };
  expectEach(cases, concurrentStatementCanBeginAt);
}

TEST(SequentialStatementStart, InAProcessPastItsBeginWhereAStatementEndsOrAListOpens) {
  const Case cases[] = {
      {"architecture a of e is\nbegin\n  p: process\n  begin\n    @\n  end process;\nend;\n", true},
      {"architecture a of e is\nbegin\n  process is\n    variable v : bit;\n  begin\n    v := '0';\n    @v\n"
       "  end process;\nend;\n",
       true},
      {"architecture a of e is\nbegin\n  process begin\n    if c then\n      @\n    end if;\n  end process;\nend;\n",
       true},
      {"architecture a of e is\nbegin\n  process begin\n    case s is\n      when others=>\n        @\n    end case;\n"
       "  end process;\nend;\n",
       true},
      {"architecture a of e is\nbegin\n  g: for i in 0 to 1 generate\n    process begin\n      wait;\n      @\n"
       "    end process;\n  end generate;\nend;\n",
       true},
      // In the declarations, inside a statement, in a comment, outside every process.
      {"architecture a of e is\nbegin\n  process\n    variable v : bit;\n    @\n  begin\n  end process;\nend;\n",
       false},
      {"architecture a of e is\nbegin\n  process begin\n    v := a and @\n  end process;\nend;\n", false},
      {"architecture a of e is\nbegin\n  process begin\n    wait; -- @\n  end process;\nend;\n", false},
      {"architecture a of e is\nbegin\n  @\nend;\n", false},
  };
  expectEach(cases, sequentialStatementCanBeginAt);
}

TEST(SequentialStatementStart, InASubprogramBodyWhereverTheBodyStands) {
  const Case cases[] = {
      // A function of a package body, a procedure of an architecture's part and of a process's,
      // a procedure inside a function, a protected body's method.
      {"package body p is\n  function f return bit is\n  begin\n    @\n  end function;\nend;\n", true},
      {"architecture a of e is\n  procedure q is\n  begin\n    null;\n    @\n  end procedure;\nbegin\nend;\n", true},
      {"architecture a of e is\nbegin\n  process\n    procedure q is begin\n      if c then\n        @\n      end if;\n"
       "    end;\n  begin\n  end process;\nend;\n",
       true},
      {"package body p is\n  function f return bit is\n    procedure q is\n    begin\n      @\n    end;\n  begin\n"
       "    return '0';\n  end;\nend;\n",
       true},
      {"package body p is\n  type t is protected body\n    procedure m is\n    begin\n      @\n    end;\n"
       "  end protected body;\nend;\n",
       true},
      // Its declarations and parameters, an expression, and the part around it after its end.
      {"package body p is\n  function f return bit is\n    variable v : bit;\n    @\n  begin\n  end;\nend;\n", false},
      {"package body p is\n  procedure q (@x : bit) is\n  begin\n  end;\nend;\n", false},
      {"package body p is\n  function f return bit is\n  begin\n    return @x;\n  end;\nend;\n", false},
      {"architecture a of e is\n  procedure q is\n  begin\n    null;\n  end procedure;\n  @\nbegin\nend;\n", false},
  };
  expectEach(cases, sequentialStatementCanBeginAt);
}

TEST(DeclarationStart, InADeclarativePartAfterAnItemsSemicolonOrTheWordThatOpensIt) {
  const Case cases[] = {
      {"package body p is\n  @\nend;\n", true},
      {"package body p is\n  constant c : integer := 1;\n  @\nend;\n", true},
      {"package p is\n  constant c : integer := 1; @\nend;\n", true},
      {"package body p is\n  procedure q is\n    @\n  begin\n  end;\nend;\n", true},
      {"package body p is\n  procedure q is\n    variable v : bit;\n    @\n  begin\n  end;\nend;\n", true},
      {"package body p is\n  type t is protected body\n    @\n  end protected body;\nend;\n", true},
      {"architecture a of e is\n  signal s : bit;\n  @\nbegin\nend;\n", true},
      {"architecture a of e is\nbegin\n  p : process\n    @\n  begin\n  end process;\nend;\n", true},
      {"architecture a of e is\nbegin\n  g : for i in 0 to 1 generate\n    @\n  begin\n  end generate;\nend;\n", true},
      {"architecture a of e is\nbegin\n  p : process (clk)\n    @\n  begin\n  end process;\nend;\n", true},
      // In a unit's head, inside an item, in the statements, after a `begin`, in a comment.
      {"package body @p is\n  constant c : integer := 1;\nend;\n", false},
      {"package body p is\n  type t is protected body\n  end protected body;\n  constant c : integer := @1;\nend;\n",
       false},
      {"package body p is\n  constant c : integer := @1;\nend;\n", false},
      {"package body p is\n  procedure q is\n  begin\n    @\n  end;\nend;\n", false},
      {"architecture a of e is\n  signal s : bit;\nbegin\n  @\nend;\n", false},
      {"architecture a of e is\nbegin\n  p : process begin\n    case x is\n      when others => null;\n      @\n    end case;\n  end process;\nend;\n",
       false},
      {"package body p is\n  constant c : integer := 1; -- @\nend;\n", false},
      {"entity e is\n  port (a : bit;\n  @b : bit);\nend;\n", false},
  };
  expectEach(cases, declarationCanBeginAt);
}

}  // namespace
}  // namespace corvane::services
