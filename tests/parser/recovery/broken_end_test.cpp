#include "parser/recovery/broken_end.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "parser/design_file.h"
#include "parser/parse_result.h"
#include "parser/recovery/open_constructs.h"

namespace corvane::parser {
namespace {

// A statement that failed is a broken "end" only where its words up to the ";" of its line join
// to "end", then the closed construct's word, then at most its name.
TEST(BrokenEnd, WordsThatJoinToEndBeforeAClosedConstructsWord) {
  const struct {
    std::string_view text;
    bool broken;
    Construct closing = Construct::Process;  // whose statements are read
    bool body = false;
  } cases[] = {
      {"e - nd process;\nx", true},
      {"e-nd if;", true, Construct::If},
      {"E - ND LOOP outer;", true, Construct::Loop},
      {"e - nd case;", true, Construct::MatchingCase},
      {"en'd case;", false, Construct::Case},  // a tick may begin a literal: not read past
      {"end if;", false, Construct::If},       // whole: the closer reads it
      {"e - nd;", false},
      {"e - nd process p q;", false},
      {"e - nd process", false},
      {"e - nx process;", false},
      {"e - nd\n  process;", false},
      {"e - nd process -- ;", false},
      // Another construct's "end" closes not the statements read: the fault stays where it is.
      {"e - nd process;", false, Construct::If},
      {"e - nd loop;", false, Construct::If},
      {"e - nd if;", false, Construct::Block},
      // A subprogram body's own "end", and only there.
      {"e - nd function f;", true, Construct::Process, true},
      {"e - nd procedure;", true, Construct::Process, true},
      {"e - nd procedure;", false},
      {"e - nd if;", false, Construct::If, true},
      // One word that is "end" with a character more.
      {"xend process;", true},
      {"exnd loop;", true, Construct::Loop},
      {"1end if;", true, Construct::If},
      {"ends process;", true},
      {"xxend process;", false},
      {"xand process;", false},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    const ClosedBy closing(p, c.closing);
    EXPECT_EQ(markBrokenEndHere(p, c.body), c.broken) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
    EXPECT_EQ(atBrokenEnd(p), c.broken) << c.text;
  }
  Parser p("e - nd process;\n  x");
  const ClosedBy closing(p, Construct::Process);
  ASSERT_TRUE(markBrokenEndHere(p, false));
  EXPECT_EQ(takeBrokenEnd(p), ConsumedOk);
  EXPECT_EQ(p.s.off, 18u);
  EXPECT_FALSE(atBrokenEnd(p));
  // A subprogram's declaration reads the ";".
  Parser q("e - nd function;");
  ASSERT_TRUE(markBrokenEndHere(q, true));
  EXPECT_EQ(takeBrokenEnd(q, false), ConsumedOk);
  EXPECT_EQ(q.s.off, 15u);
}

// A broken "end" of the process inside an if is the if's one fault: the if's own closer and the
// process's still close them, and the process is kept.
TEST(BrokenEnd, AnotherConstructsBrokenEndClosesNothing) {
  const auto result = runDesignFileParser("t.vhd",
                                          "entity e is end;\n"
                                          "architecture a of e is\n"
                                          "begin\n"
                                          "  process\n"
                                          "    variable x : integer;\n"
                                          "  begin\n"
                                          "    if x = 1 then\n"
                                          "      x := 2;\n"
                                          "      e nd process;\n"
                                          "    end if;\n"
                                          "    wait;\n"
                                          "  end process;\n"
                                          "end;\n");
  ASSERT_TRUE(result->succeeded());
  ASSERT_EQ(result->recovered.size(), 1u);
  EXPECT_EQ(result->recovered.front().line, 9u);
}

// A process whose "end process" a fault took away is closed by the "end" of the architecture,
// block or generate around it, standing less indented: its one error is where GHDL puts it, and
// the unit around it is read whole.
TEST(BrokenEnd, ALessIndentedEndOfTheBodyAroundClosesAProcess) {
  const struct {
    std::string_view statements;
    uint32_t line, col;
  } cases[] = {
      {"  process\n  begin\n    wait;\nend architecture;\n", 7, 5},
      {"  g : for i in 0 to 1 generate\n    process\n    begin\n      wait;\n  end generate;\nend;\n", 8, 7},
      {"  b : block\n  begin\n    process\n    begin\n      wait;\n  end block;\nend;\n", 9, 7},
  };
  for (const auto& c : cases) {
    const std::string text = "entity e is end;\narchitecture a of e is\nbegin\n" + std::string(c.statements);
    const auto result = runDesignFileParser("t.vhd", text);
    ASSERT_TRUE(result->succeeded()) << text;
    EXPECT_EQ(result->designFile.size(), 2u) << text;
    EXPECT_TRUE(result->unitsCutShort.empty()) << text;
    ASSERT_EQ(result->recovered.size(), 1u) << text;
    EXPECT_EQ(result->recovered.front().line, c.line) << text;
    EXPECT_EQ(result->recovered.front().col, c.col) << text;
  }
}

}  // namespace
}  // namespace corvane::parser
