/*
 * Tests the clauses that stand before a design unit. parseLibraryClause reads a single library
 * clause and leaves its ";" unread, whereas one call of parseContextItem reads a whole run of
 * library, use and context clauses, each with its ";" and the white space after it. The tests
 * check the nodes, their spans, the text left over and the expectations that stay pending for
 * whatever is parsed next.
 */
#include <gtest/gtest.h>

#include "parser/parse_fixture.h"
#include "parser/units/context_items.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Start of the expected list at places where white space was already read and more of it, or a
// comment, may follow.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

TEST(LibraryClauses, LocatedNames) {
  Input in("library ieee, std;");
  syntax::Library lib;
  EXPECT_EQ(parseLibraryClause(in.p, lib), ConsumedOk);
  ASSERT_EQ(lib.libraryNames.size(), 2u);
  EXPECT_EQ(lib.libraryNames[0].value, "ieee");
  EXPECT_EQ(span(lib.libraryNames[0]), "1:9-1:13");
  EXPECT_EQ(lib.libraryNames[1].value, "std");
  EXPECT_EQ(span(lib.libraryNames[1]), "1:15-1:18");
  EXPECT_EQ(in.rest(), ";");

  // "library a b;" is a success with one name: without a comma the list ends, and "b;" is left for
  // the caller, who finds the missing ";". After a comma another name is required, so "library a,
  // ;" fails.
  struct Case {
    std::string input;
    Outcome result;
    // Compared for successful cases alone; the 0 in the failing ones is not checked.
    size_t names;
    std::string restOrError;
  } cases[] = {
      {"LIBRARY Work -- c\n, x;", ConsumedOk, 2, ";"},
      {"library;", ConsumedError, 0, "1:8 unexpected ';' expecting '\\', '_', or letter "},
      {"library is;", ConsumedError, 0, std::string("1:11 unexpected reserved word \"is\" expecting ") + kAfterSpace + "or white space "},
      {"library a b;", ConsumedOk, 1, "b;"},
      {"library a, ;", ConsumedError, 0, std::string("1:12 unexpected ';' expecting ") + kAfterSpace + "'\\', '_', letter, or white space "},
      {"library a,,", ConsumedError, 0, "1:11 unexpected ',' expecting '\\', '_', or letter "},
      {"libraryx", EmptyError, 0, "1:8 unexpected 'x' "},
      {"use", EmptyError, 0, "1:1 unexpected \"use\" expecting \"library\" "},
  };
  for (const Case& c : cases) {
    Input i(c.input);
    syntax::Library l;
    EXPECT_EQ(parseLibraryClause(i.p, l), c.result) << c.input;
    if (isOk(c.result)) {
      EXPECT_EQ(l.libraryNames.size(), c.names) << c.input;
      EXPECT_EQ(i.rest(), c.restOrError) << c.input;
    } else {
      EXPECT_EQ(errorAt(i.p), c.restOrError) << c.input;
    }
  }
}

TEST(ContextItems, ClausesInAnyOrderWithTheirSpans) {
  Input in("library ieee; -- c\nuse ieee.std_logic_1164.all;\nLIBRARY work;\nentity e");
  syntax::List<syntax::Spanned<syntax::ContextItem>> items;
  EXPECT_EQ(parseContextItem(in.p, items), ConsumedOk);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<syntax::LibTop>(items[0].value));
  EXPECT_TRUE(std::holds_alternative<syntax::UseTop>(items[1].value));
  EXPECT_TRUE(std::holds_alternative<syntax::LibTop>(items[2].value));
  // An item ends where the next begins: the first span takes in the ";", the comment and the line
  // break, and so ends at 2:1.
  EXPECT_EQ(span(items[0]), "1:1-2:1");
  EXPECT_EQ(span(items[1]), "2:1-3:1");
  EXPECT_EQ(span(items[2]), "3:1-4:1");
  EXPECT_EQ(in.rest(), "entity e");
  // The keywords of the attempts that did not start are pending for the design unit, after
  // what the last item left.
  EXPECT_EQ(hintsLine(in.p), "unexpected 'e' expecting \"--\", \"/*\", \"library\", \"use\", or white space ");

  Input empty("entity e");
  // The list still holds the three items of the first parse, so the call must empty it even when
  // it finds no clause and consumes nothing.
  EXPECT_EQ(parseContextItem(empty.p, items), EmptyOk);
  EXPECT_TRUE(items.empty());
  EXPECT_EQ(hintsLine(empty.p), "unexpected 'e' expecting \"library\" or \"use\" ");

  // Neither clause is empty.
  for (const char* bare : {"library;", "use;"}) {
    Input in(bare);
    syntax::List<syntax::Spanned<syntax::ContextItem>> none;
    EXPECT_EQ(parseContextItem(in.p, none), ConsumedError) << bare;
  }
}

TEST(ContextItems, AContextReferenceKeepsTheNamesOfContexts) {
  Input in("context lib.c1, Work.C2, a.b.c;\nentity e");
  syntax::List<syntax::Spanned<syntax::ContextItem>> items;
  // The three-part name "a.b.c" is dropped without failing the clause, so the outcome alone would
  // not reveal that a name is missing.
  EXPECT_EQ(parseContextItem(in.p, items), ConsumedOk);
  ASSERT_EQ(items.size(), 1u);
  const auto& names = std::get<syntax::ContextRefTop>(items[0].value).contextNames;
  // A name of three parts names no context of a library.
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].value.contextLibrary.value, "lib");
  EXPECT_EQ(names[0].value.contextUnit.value, "c1");
  EXPECT_EQ(span(names[0]), "1:9-1:15");
  // The unit name has a span of its own, without the library: "Work.C2" starts at column 17 and
  // "C2" at 22.
  EXPECT_EQ(span(names[1].value.contextUnit), "1:22-1:24");
  EXPECT_EQ(in.rest(), "entity e");
}

// A missing ";" is noticed after the white space, so the first error stands on the next line, at
// 2:1. A use clause name has at most three parts: in "use a.b.c.d;" the third "." in column 10 is
// refused.
TEST(ContextItems, ABrokenClauseFailsAfterConsuming) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"library ieee\nentity e", std::string("2:1 unexpected 'e' expecting ") + kAfterSpace + "',', ';', or white space "},
      {"use a.b", "1:8 unexpected end of input expecting ',', '.', or ';' "},
      {"use a.b.c.d;", "1:10 unexpected '.' expecting ',' or ';' "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::List<syntax::Spanned<syntax::ContextItem>> items;
    EXPECT_EQ(parseContextItem(in.p, items), ConsumedError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
