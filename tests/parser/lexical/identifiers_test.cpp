/*
 * The readers of names are run on single names, optional names, names with spans, lists, unit
 * declarations and enumeration literals. A plain word is read whole and then checked for misplaced
 * underscores and reserved words; such an error lies behind the fault while the parser stays
 * before the word. A name in backslashes skips the reserved-word check and loses its marks. Name
 * readers also take the space and comments after a name, so the rest begins at the next token.
 */
#include <gtest/gtest.h>

#include "parser/lexical/identifiers.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// The ways a name can start, as reported when the first character fits none of them. Errors about
// underscores and reserved words carry no such list.
constexpr const char* kIdentifierExpected = "expecting '\\', '_', or letter ";

TEST(Identifiers, BasicExtendedAndReservedWords) {
  // rest is compared for failures too: an EmptyError must leave the whole input, whereas the
  // unclosed "\\abc" has been read to its end.
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
    std::string rest;
  } cases[] = {
      {"Count_2 :=", ConsumedOk, "Count_2", ":="},
      {"a_b_1 :", ConsumedOk, "a_b_1", ":"},
      // An underscore may stand only between two letters or digits: the error lies right after
      // the first one out of place (the second of two), as a reserved word's lies after it.
      {"_tmp;", EmptyError, "1:2 unexpected '_' ", "_tmp;"},
      {"_", EmptyError, "1:2 unexpected '_' ", "_"},
      {"t__u", EmptyError, "1:4 unexpected '_' ", "t__u"},
      {"v_ :", EmptyError, "1:3 unexpected '_' ", "v_ :"},
      {"a_b__", EmptyError, "1:6 unexpected '_' ", "a_b__"},
      {"\xC3\xA9t\xC3\xA9_", EmptyError, "1:5 unexpected '_' ", "\xC3\xA9t\xC3\xA9_"},
      {"gr\xC3\xB6\xC3\x9F" "e", ConsumedOk, "gr\xC3\xB6\xC3\x9F" "e", ""},
      {"entity1 x", ConsumedOk, "entity1", "x"},
      {"all", ConsumedOk, "all", ""},
      {"\\entity\\ is", ConsumedOk, "entity", "is"},
      {"\\a\\\\b\\ c", ConsumedOk, "a\\\\b", "c"},  // a backslash written twice is one of its characters
      {"signal x", EmptyError, "1:7 unexpected reserved word \"signal\" ", "signal x"},
      {"SIGNAL", EmptyError, "1:7 unexpected reserved word \"SIGNAL\" ", "SIGNAL"},
      {"Entity", EmptyError, "1:7 unexpected reserved word \"Entity\" ", "Entity"},
      {"BLOC\xE2\x84\xAA", EmptyError, "1:6 unexpected reserved word \"BLOC\\8490\" ", "BLOC\xE2\x84\xAA"},
      {"2x", EmptyError, std::string("1:1 unexpected '2' ") + kIdentifierExpected, "2x"},
      {"", EmptyError, std::string("1:1 unexpected end of input ") + kIdentifierExpected, ""},
      {"\\abc", ConsumedError, "1:5 unexpected end of input expecting '\\' or character ", ""},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    std::string_view name;
    EXPECT_EQ(parseIdentifier(in.p, name), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? std::string(name) : errorAt(in.p), c.valueOrError) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
  // The reserved-word error lies right after the word, on its own line.
  Input later("x\n  signal");
  later.p.s = State{4, 2, 3};
  std::string_view name;
  EXPECT_EQ(parseIdentifier(later.p, name), EmptyError);
  EXPECT_EQ(errorAt(later.p), "2:9 unexpected reserved word \"signal\" ");
  EXPECT_EQ(later.p.s.off, 4u);
}

// The choice of set decides which reserved words pass: "range" and "subtype" are let through here,
// "others" is not. A name in backslashes is no designator, so '\\' is missing from the expected
// items.
TEST(Identifiers, AttributeDesignatorsAcceptRange) {
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
  } cases[] = {
      {"range", ConsumedOk, "range"},
      {"RANGE", ConsumedOk, "RANGE"},
      {"length", ConsumedOk, "length"},
      {"subtype", ConsumedOk, "subtype"},
      {"others", EmptyError, "1:7 unexpected reserved word \"others\" "},
      {"\\x\\", EmptyError, "1:1 unexpected '\\' expecting '_' or letter "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    std::string_view word;
    EXPECT_EQ(checkNotReserved(in.p, ReservedSet::AttributeDesignators, word), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? std::string(word) : errorAt(in.p), c.valueOrError) << c.input;
  }
}

// An absent name is still a success, so its trace shows only in the next error. hintsLine forces a
// failure that expects nothing itself, which leaves just the items handed on. At ";" the name
// failed right there and its items remain; for "when" the error lies behind the word, farther on
// than the parser stands.
TEST(Identifiers, OptionalNamesLeaveHintsOnlyWhereTheyFailed) {
  struct Case {
    std::string input;
    bool present;
    std::string next;  // what an error right after reports
  } cases[] = {
      {"ns;", true, "unexpected ';' "},
      {"when", false, "unexpected 'w' "},  // a reserved word is no name and leaves no hint
      {";", false, std::string("unexpected ';' ") + kIdentifierExpected},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Opt<std::string_view> name;
    // Both kinds of success are accepted, as an absent name consumes nothing; name.has tells them
    // apart.
    EXPECT_TRUE(isOk(parseOptionalName(in.p, name))) << c.input;
    EXPECT_EQ(name.has, c.present) << c.input;
    EXPECT_EQ(hintsLine(in.p), c.next) << c.input;
  }
}

// The span ends where the next token begins, not at the last letter: space, comment and line break
// after "foo" push the end to 2:3. With nothing in between, it ends right behind the closing
// backslash, at column 6.
TEST(Identifiers, LocatedIdentifiersSpanToTheNextToken) {
  Input in("foo  -- c\n  is");
  syntax::Spanned<std::string_view> name;
  EXPECT_EQ(parseLocatedIdentifier(in.p, name), ConsumedOk);
  EXPECT_EQ(name.value, "foo");
  EXPECT_EQ(span(name), "1:1-2:3");

  Input ext("\\A b\\is");
  EXPECT_EQ(parseLocatedIdentifier(ext.p, name), ConsumedOk);
  EXPECT_EQ(name.value, "A b");
  EXPECT_EQ(span(name), "1:1-1:6");
}

TEST(Identifiers, ListsOfNames) {
  Input three("a , b,\n c : bit");
  syntax::List<std::string_view> names;
  EXPECT_EQ(parseIdentifierList(three.p, names), ConsumedOk);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0], "a");
  EXPECT_EQ(names[2], "c");
  EXPECT_EQ(three.rest(), ": bit");

  // A comma commits the list to another name, so the failure is a ConsumedError. Without a first
  // name, as with the reserved "in" below, nothing is consumed.
  Input trailing("a, : bit");
  EXPECT_EQ(parseIdentifierList(trailing.p, names), ConsumedError);
  EXPECT_EQ(errorAt(trailing.p),
            "1:4 unexpected ':' expecting \"--\", \"/*\", '\\', '_', letter, or white space ");

  Input reserved("in : bit");
  EXPECT_EQ(parseIdentifierList(reserved.p, names), EmptyError);
  EXPECT_EQ(errorAt(reserved.p), "1:3 unexpected reserved word \"in\" ");
}

// The reader takes the name and the "=" and leaves the value. A "=" directly followed by ">" or
// "-" is refused at column 5, even if the "-" begins a comment; in "= --c" the space in between
// lets the comment be skipped.
TEST(Identifiers, UnitDeclarationNames) {
  struct Case {
    std::string input;
    Outcome result;
    std::string restOrError;
  } cases[] = {
      {"ps = 1000 fs;", ConsumedOk, "1000 fs;"},
      {"ps/*c*/= --c\n1 fs;", ConsumedOk, "1 fs;"},
      {"ps =-- c\n1 fs;", ConsumedError, "1:5 unexpected '-' expecting \"--\", \"/*\", or white space "},
      {"ps => 1", ConsumedError, "1:5 unexpected '>' expecting \"--\", \"/*\", or white space "},
      {"ps 10", ConsumedError, "1:4 unexpected '1' expecting \"--\", \"/*\", '=', or white space "},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    std::string_view name;
    EXPECT_EQ(parseUnitDeclName(in.p, name), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
}

TEST(Identifiers, EnumerationLiterals) {
  // Each literal is either a character or a name, and space, comments and line breaks may surround
  // the commas. The closing ")" is left to the caller.
  Input in("( '0', idle ,'''  -- c\n, \\Busy\\)");
  syntax::List<syntax::EnumerationLiteral> literals;
  EXPECT_EQ(parseEnumerationLiterals(in.p, literals), ConsumedOk);
  ASSERT_EQ(literals.size(), 4u);
  EXPECT_EQ(std::get<char32_t>(literals[0]), U'0');
  EXPECT_EQ(std::get<std::string_view>(literals[1]), "idle");
  EXPECT_EQ(std::get<char32_t>(literals[2]), U'\'');
  EXPECT_EQ(std::get<std::string_view>(literals[3]), "Busy");
  EXPECT_EQ(in.rest(), ")");

  struct Case {
    std::string input;
    Outcome result;
    std::string error;
  } failures[] = {
      {"a", EmptyError, "1:1 unexpected 'a' expecting '(' "},
      {"()", ConsumedError, "1:2 unexpected ')' expecting ''', '\\', '_', or letter "},
      {"(a,)", ConsumedError, "1:4 unexpected ')' expecting ''', '\\', '_', or letter "},
      {"('ab')", ConsumedError, "1:4 unexpected 'b' expecting ''' "},
  };
  for (const Case& c : failures) {
    Input f(c.input);
    EXPECT_EQ(parseEnumerationLiterals(f.p, literals), c.result) << c.input;
    EXPECT_EQ(errorAt(f.p), c.error) << c.input;
  }
  // Without "," the list ends; the ")" the caller then expects fails beside a pending ",".
  Input two("(a b)");
  EXPECT_EQ(parseEnumerationLiterals(two.p, literals), ConsumedOk);
  EXPECT_EQ(hintsLine(two.p), "unexpected 'b' expecting \"--\", \"/*\", ',', or white space ");
}

}  // namespace
}  // namespace corvane::parser
