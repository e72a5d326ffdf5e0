/*
 * Checks three levels of name parsing: the root alone, a simple name with its selections and
 * attributes, and a type mark in parentheses. The two describe overloads turn the results into
 * text, the one for names calling the one for roots on the root and on each selected part. Each
 * table row gets a new Input, and its expected text is a description after a success and a
 * position with an error line after a failure.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "parser/expressions/names.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using syntax::NameRoot;

// The tag keeps forms with the same text apart, such as the string "and" and an identifier. The
// character form is what remains after the two tests and is shown as its code, so 'x' gives 120.
// External names count as identifiers here.
std::string describe(const NameRoot& root) {
  if (root.isIdentifier()) return "ident " + std::string(root.text());
  if (root.isString()) return "string " + std::string(root.text());
  return "char " + std::to_string(static_cast<uint32_t>(root.character()));
}

TEST(NameRoots, FourFormsAndTheLabel) {
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
    std::string rest;
  } cases[] = {
      {"clk)", ConsumedOk, "ident clk", ")"},
      {"\"and\" (", ConsumedOk, "string and", "("},
      {"\"AND\"", ConsumedOk, "string AND", ""},
      {"\"\"", ConsumedOk, "string ", ""},
      {"\"a\"\"b\"", ConsumedOk, "string ab", ""},
      {"\"ab\"\"cd\" x", ConsumedOk, "string abcd", "x"},
      // Two literals apart are two tokens.
      {"\"ab\" -- c\n \"cd\" x", ConsumedOk, "string ab", "\"cd\" x"},
      {"\"a\nb\"", ConsumedOk, "string a\nb", ""},
      {"'x' ;", ConsumedOk, "char 120", ";"},
      {"'''", ConsumedOk, "char 39", ""},
      {"' '", ConsumedOk, "char 32", ""},
      {"\"ab", ConsumedError, "1:4 unexpected end of input expecting '\"' ", ""},
      {"'ab'", ConsumedError, "1:3 unexpected 'b' expecting ''' ", "b'"},
      {"'", ConsumedError, "1:2 unexpected end of input expecting character ", ""},
      // external names, kept whole as written
      {"<<signal .tb.dut.x : bit>> and", ConsumedOk, "ident <<signal .tb.dut.x : bit>>", "and"},
      {"<< constant ^.^.c : integer >>;", ConsumedOk, "ident << constant ^.^.c : integer >>", ";"},
      {"<<VARIABLE @lib.pkg.v : bit_vector(0 to 3)>>", ConsumedOk, "ident <<VARIABLE @lib.pkg.v : bit_vector(0 to 3)>>", ""},
      // A generate statement's label with its index, as a pathname element.
      {"<<signal .tb.g(2 * 1).u.x : bit>>", ConsumedOk, "ident <<signal .tb.g(2 * 1).u.x : bit>>", ""},
      // A package pathname names the library, a package and the object.
      {"<<signal @lib.x : bit>>", ConsumedError, "1:17 unexpected ':' expecting \"--\", \"/*\", '.', or white space ", ""},
      {"<<signal .tb.g(1) : bit>>", ConsumedError, "1:19 unexpected ':' expecting \"--\", \"/*\", '.', or white space ", ""},
      {"<<signal .tb.x : bit;", ConsumedError, "1:21 unexpected ';' expecting \">>\", \"range\", ''', '(', or '.' ", ""},
      {"<<port .x : bit>>", ConsumedError, "1:3 unexpected \"port .x \" expecting \"constant\", \"signal\", or \"variable\" ", "port .x : bit>>"},
      {"(", EmptyError, "1:1 unexpected '(' expecting Name root ", "("},
      {"", EmptyError, "1:1 unexpected end of input expecting Name root ", ""},
      {"when", EmptyError, "1:5 unexpected reserved word \"when\" expecting Name root ", "when"},
  };
  // An error position need not be where the input stands: for "when" the error is at 1:5, just
  // past the word, while the rest is still the whole "when".
  for (const Case& c : cases) {
    Input in(c.input);
    NameRoot root;
    EXPECT_EQ(parseNameRoot(in.p, root), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? describe(root) : errorAt(in.p), c.valueOrError) << c.input;
    // The rest is not compared after a ConsumedError. After an EmptyError it is, and there it must
    // be the entire input, since the caller may try another production on it.
    if (c.result != ConsumedError) {
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    }
  }
  // After a string root the search for a further segment is pending, named by the label.
  Input str("\"+\")");
  NameRoot root;
  EXPECT_EQ(parseNameRoot(str.p, root), ConsumedOk);
  EXPECT_EQ(hintsLine(str.p), "unexpected ')' expecting the rest of Name root ");
}

// Suffixes are added in source order: "t'subtype.x'base" becomes "ident t 'subtype .ident x
// 'base". A suffix that is neither a selection nor an attribute adds nothing.
std::string describe(const syntax::Name& name) {
  std::string out = describe(name.root);
  for (const syntax::NameModifier& m : name.suffixes) {
    m.visit([&](const auto& suffix) {
      using Suffix = std::decay_t<decltype(suffix)>;
      // The lambda is compiled once for each suffix type, so the test must be if constexpr: with a
      // plain if, reading selectedRoot would not compile for a type without that member.
      if constexpr (std::is_same_v<Suffix, syntax::NameModifierSelected>) out += " ." + describe(suffix.selectedRoot);
      if constexpr (std::is_same_v<Suffix, syntax::NameModifierAttribute>)
        out += " '" + std::string(suffix.attributeName) + (suffix.attributeArgument ? "(...)" : "");
    });
  }
  return out;
}

// "range" is accepted after a tick but refused after a ".", where a reserved word cannot name a
// selected part, save "all".
TEST(SimpleNames, SelectionsAndAttributes) {
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
    std::string rest;
  } cases[] = {
      {"integer;", ConsumedOk, "ident integer", ";"},
      {"ieee . std_logic_1164 -- c\n.std_logic := 0", ConsumedOk, "ident ieee .ident std_logic_1164 .ident std_logic", ":= 0"},
      {"work.all", ConsumedOk, "ident work .ident all", ""},
      {"t ' range range", ConsumedOk, "ident t 'range", "range"},
      {"t'subtype.x'base", ConsumedOk, "ident t 'subtype .ident x 'base", ""},
      {"a.range", ConsumedError, "1:8 unexpected reserved word \"range\" ", ""},
      {"a.'x'", ConsumedError, "1:3 unexpected ''' expecting '\\', '_', or letter ", ""},
      {"a'(b)", ConsumedError, "1:3 unexpected '(' expecting '_' or letter ", ""},
      {"a.*", EmptyOk, "", ""},  // a "." before an operator character is no selection
      {"5", EmptyError, "1:1 unexpected '5' expecting '\\', '_', or letter ", "5"},
  };
  for (const Case& c : cases) {
    Input in(c.input);
    syntax::Name name;
    Outcome r = parseSimpleName(in.p, name);
    // EmptyOk in a row is only a marker for the "a.*" case. The parser itself must return
    // ConsumedOk for the name a and leave the "." unread together with the "*".
    if (c.result == EmptyOk) {
      EXPECT_EQ(r, ConsumedOk) << c.input;
      EXPECT_EQ(in.rest(), ".*") << c.input;
      continue;
    }
    EXPECT_EQ(r, c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? describe(name) : errorAt(in.p), c.valueOrError) << c.input;
    if (c.result != ConsumedError) {
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    }
  }
  // The loop ends with "." and "'" pending for the caller's next token.
  Input bit("bit 5");
  syntax::Name name;
  EXPECT_EQ(parseSimpleName(bit.p, name), ConsumedOk);
  EXPECT_EQ(hintsLine(bit.p), "unexpected '5' expecting \"--\", \"/*\", ''', '.', or white space ");
}

// The production reads the opening "(" but leaves the outermost ")" to its caller. Inner
// parentheses are read in pairs, so "((f))" leaves a single ")".
TEST(SimpleNames, TypeMarks) {
  Input in("( resolved ) bit");
  syntax::Name name;
  EXPECT_EQ(parseTypeMark(in.p, name), ConsumedOk);
  EXPECT_EQ(describe(name), "ident resolved");
  EXPECT_EQ(in.rest(), ") bit");

  Input bare("bit");
  // Without a "(" nothing is read and the result is EmptyError, so the caller can still read "bit"
  // in another way.
  EXPECT_EQ(parseTypeMark(bare.p, name), EmptyError);
  EXPECT_EQ(errorAt(bare.p), "1:1 unexpected 'b' expecting '(' ");

  Input nested("((f))");
  EXPECT_EQ(parseTypeMark(nested.p, name), ConsumedOk);
  EXPECT_EQ(describe(name), "ident f");
  EXPECT_EQ(nested.rest(), ")");

  Input unclosed("((f bit");
  // The inner pair is still open at column 5, so the ")" it needs is among the expected items,
  // next to what could have continued the name f.
  EXPECT_EQ(parseTypeMark(unclosed.p, name), ConsumedError);
  EXPECT_EQ(errorAt(unclosed.p), "1:5 unexpected 'b' expecting \"--\", \"/*\", ''', ')', '.', or white space ");
}

}  // namespace
}  // namespace corvane::parser
