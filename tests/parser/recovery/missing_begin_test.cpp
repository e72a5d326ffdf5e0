#include "parser/recovery/missing_begin.h"

#include <gtest/gtest.h>

#include <string_view>

#include "parser/lexical/keywords.h"
#include "parser/recovery/keyword_item.h"

namespace corvane::parser {
namespace {

using S = StatementsAfter;

// What stands where a declarative item failed at its first token: statements that lack their
// "begin" only where one begins here and the text after it goes on as statements.
TEST(MissingBegin, StatementsBeginWhereNoDeclarationCan) {
  const struct {
    std::string_view text;
    S kind;
    bool statements;
  } cases[] = {
      {"if c then x := 1; end if; end process;", S::Sequential, true},
      {"x := 1; y <= 2; end;", S::Sequential, true},
      {"check(a, b); wait; end;", S::Sequential, true},
      {"l : for i in 0 to 3 loop x := i; end loop; end;", S::Sequential, true},
      // The skip of the item reaches a word that divides an if statement.
      {"if c then x := 1; else x := 2; end if; end;", S::Sequential, true},
      {"main : process begin wait; end process;", S::Concurrent, true},
      {"u0 : comp port map (a => b); end;", S::Concurrent, true},
      {"s <= t; end architecture;", S::Concurrent, true},
      // What follows is declarations, or the part's own "begin" comes first.
      {"cons(tant c : integer := 3); constant d : integer := 4; begin", S::Concurrent, false},
      {"x := 1; variable w : bit; begin", S::Sequential, false},
      {"s <= t; begin", S::Concurrent, false},
      // A misspelt declaration word is followed by a name; a name and ":" by a type.
      {"sigal s : bit; end;", S::Concurrent, false},
      {"s : bit; end;", S::Concurrent, false},
      // "for" begins a binding of components (`for u : c use ...`) among concurrent parts' items.
      {"for all : c use entity work.e; end;", S::Concurrent, false},
      {"if c then x := 1; end if; end;", S::None, false},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    const KeywordStopSet stop =
        c.kind == S::Concurrent ? KeywordStopSet::ArchDeclItemStart : KeywordStopSet::ProcessDeclItemStart;
    EXPECT_EQ(statementsBeginHere(p, c.kind, keywordStop(stop)), c.statements) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
  }
}

// A labelled instance, which no process holds, and nothing else.
TEST(MissingBegin, AnInstanceBeginsWithItsLabel) {
  const struct {
    std::string_view text;
    bool instance;
  } cases[] = {
      {"u : entity work.e port map (a => b);", true},
      {"u: component c;", true},
      {"u : configuration work.cfg;", true},
      {"u : c port map (a => b);", false},  // a name may be a declaration's type
      {"v : bit;", false},
      {"v := 1;", false},
      {"l : for i in 0 to 3 loop", false},
      {"entity work.e;", false},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    EXPECT_EQ(instanceBeginsHere(p), c.instance) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
  }
}

// The "begin" taken as read is taken once, where the part ended.
TEST(MissingBegin, BeginTakenAsReadOnlyWhereThePartEnded) {
  Parser p("x := 1;");
  assumeBeginAt(p, 0);
  EXPECT_EQ(beginOfStatements(p), EmptyOk);
  EXPECT_EQ(beginOfStatements(p), EmptyError);
  Parser q("begin x := 1;");
  assumeBeginAt(q, 3);
  EXPECT_EQ(beginOfStatements(q), ConsumedOk);
}

}  // namespace
}  // namespace corvane::parser
