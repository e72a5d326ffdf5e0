/*
 * Checks the readers of single words: plain words, entity classes and operators spelled as words.
 * They differ in where a wrong word leaves the parser. An unknown entity class fails with
 * ConsumedError after the word, while a word that is no operator fails with EmptyError at its
 * start and stays unread. Text that begins no word gives the same "expecting '_' or letter" error
 * from the plain, entity class and binary operator readers.
 */
#include "parser/lexical/word.h"

#include <gtest/gtest.h>

#include "parser/declarations/entity_class.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/lexical/word_operators.h"

namespace corvane::parser {
namespace {

using testing::errorLine;
using testing::parserAt;

TEST(WordText, ReadsTheWholeWordAsWritten) {
  struct Case {
    std::string input, word;
    uint32_t col;
  } cases[] = {
      {"a", "a", 2},
      {"_", "_", 2},
      {"__a__ x", "__a__", 6},
      {"A1_b2", "A1_b2", 6},
      {"Begin", "Begin", 6},
      {"abc def", "abc", 4},
      {"abc-d", "abc", 4},
      {"abc'x", "abc", 4},
      {"abc.d", "abc", 4},
      {"abc(", "abc", 4},
      {"abc$", "abc", 4},
      {"\u00E9t\u00E9", "\u00E9t\u00E9", 4},
      {"\u03B11", "\u03B11", 3},
      {"x\u00B2", "x\u00B2", 3},
      {"e\u0301", "e\u0301", 3},
      {"x\u2160", "x\u2160", 3},
      {"\xF0\x9D\x90\x80y", "\xF0\x9D\x90\x80y", 3},
      {"a\u00A0b", "a", 2},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view word;
    EXPECT_EQ(wordText(p, word), ConsumedOk) << c.input;
    EXPECT_EQ(word, c.word) << c.input;
    EXPECT_EQ(p.s.col, c.col) << c.input;
    EXPECT_EQ(p.s.off, c.word.size()) << c.input;
    EXPECT_TRUE(p.h.empty());
  }
}

// A text is one word whole exactly where reading a word takes all of it.
TEST(WordText, AWholeWordIsWhatReadingAWordTakesWhole) {
  for (std::string text : {"a", "_", "__a__", "A1_b2", "\u00E9t\u00E9", "e\u0301", "x\u2160", "", "1a", "a b", "a-b",
                           "abc'", "\u00B2x", "a\u00A0b", "\\x\\", "\"and\""}) {
    Parser p(text);
    std::string_view word;
    // Success alone does not make a text whole, because reading stops at the first character that
    // cannot belong to the word: "a b" yields "a", one byte of three.
    const bool whole = !text.empty() && readWord(p, word) == ConsumedOk && word.size() == text.size();
    EXPECT_EQ(isWholeWord(text), whole) << text;
  }
}

// Blanks are not skipped first, so " a" fails at the space. A digit of another script is refused
// as a first character just as '1' is.
TEST(WordText, FailsAtTheFirstCharacter) {
  struct Case {
    std::string input, error;
  } cases[] = {
      {"1abc", "unexpected '1' expecting '_' or letter "},
      {"", "unexpected end of input expecting '_' or letter "},
      {"\\id\\", "unexpected '\\' expecting '_' or letter "},
      {"\u0301a", "unexpected '\u0301' expecting '_' or letter "},
      {"\u0663", "unexpected '\u0663' expecting '_' or letter "},
      {" a", "unexpected space expecting '_' or letter "},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    std::string_view word;
    EXPECT_EQ(wordText(p, word), EmptyError) << c.input;
    EXPECT_EQ(p.s.off, 0u);
    EXPECT_EQ(errorLine(p), c.error) << c.input;
  }
}

TEST(EntityClass, LooksTheWordUpInAnyCase) {
  using enum syntax::EntityClass;
  struct Case {
    std::string input;
    syntax::EntityClass value;
  } cases[] = {
      {"signal", SignalClass},       {"SIGNAL", SignalClass},   {"Signal x", SignalClass},
      {"UNITS", UnitsClass},         {"entity", EntityClass},   {"architecture", ArchitectureClass},
      {"configuration", ConfigurationClass}, {"literal;", LiteralClass}, {"pac\u212Aage", PackageClass},
  };
  for (const Case& c : cases) {
    Parser p(c.input);
    syntax::EntityClass value;
    EXPECT_EQ(parseEntityClass(p, value), ConsumedOk) << c.input;
    EXPECT_EQ(value, c.value) << c.input;
  }
}

TEST(EntityClass, OtherWordsFailAfterTheWord) {
  for (std::string input : {"signals", "type_a", "label2", "is", "port", "f\u0130le", "\u017Fignal"}) {
    Parser p(input);
    syntax::EntityClass value;
    EXPECT_EQ(parseEntityClass(p, value), ConsumedError) << input;
    // The whole word is read before it is looked up, so both the parser and the error stand behind
    // it.
    EXPECT_EQ(p.s.off, input.size()) << input;
    EXPECT_EQ(p.err.at.off, input.size()) << input;
    EXPECT_EQ(errorLine(p), "unexpected Class ") << input;
  }
  Parser p("signals");
  syntax::EntityClass value;
  parseEntityClass(p, value);
  // "signals" has seven characters, so the position after it is column 8.
  EXPECT_EQ(p.err.at.col, 8u);
  Parser q("(");
  EXPECT_EQ(parseEntityClass(q, value), EmptyError);
  EXPECT_EQ(errorLine(q), "unexpected '(' expecting '_' or letter ");
}

TEST(WordOperators, ReadBinaryAndPrefixWords) {
  using syntax::BinaryOp;
  using syntax::UnaryOp;
  struct Case {
    std::string input;
    BinaryOp binary;
    int64_t binaryPrecedence;
    UnaryOp prefix;  // Abs when the word is no prefix operator
  } cases[] = {
      {"mod", BinaryOp::Mod, 9, UnaryOp::Abs},   {"MOD", BinaryOp::Mod, 9, UnaryOp::Abs},
      {"Mod", BinaryOp::Mod, 9, UnaryOp::Abs},   {"rem", BinaryOp::Rem, 9, UnaryOp::Abs},
      {"sll", BinaryOp::Sll, 6, UnaryOp::Abs},   {"srl", BinaryOp::Srl, 6, UnaryOp::Abs},
      {"sla", BinaryOp::Sla, 6, UnaryOp::Abs},   {"sra", BinaryOp::Sra, 6, UnaryOp::Abs},
      {"rol", BinaryOp::Rol, 6, UnaryOp::Abs},   {"ror", BinaryOp::Ror, 6, UnaryOp::Abs},
      {"and", BinaryOp::And, 4, UnaryOp::ReductionAnd},   {"or", BinaryOp::Or, 4, UnaryOp::ReductionOr},
      {"nand", BinaryOp::Nand, 4, UnaryOp::ReductionNand}, {"nor", BinaryOp::Nor, 4, UnaryOp::ReductionNor},
      {"xor", BinaryOp::Xor, 4, UnaryOp::ReductionXor},   {"XNOR ", BinaryOp::Xnor, 4, UnaryOp::ReductionXnor},
  };
  for (const Case& c : cases) {
    // The operator readers leave trailing blanks unread: in "XNOR " the last other character is at
    // index 3, so the offset must be 4.
    const uint32_t wordEnd = static_cast<uint32_t>(c.input.find_last_not_of(' ') + 1);
    Parser p(c.input);
    syntax::BinaryOperator binary;
    EXPECT_EQ(parseWordBinaryOperator(p, binary), ConsumedOk) << c.input;
    EXPECT_EQ(binary.op, c.binary) << c.input;
    EXPECT_EQ(binary.precedence, c.binaryPrecedence) << c.input;
    EXPECT_EQ(p.s.off, wordEnd) << c.input;

    // The first parser has already consumed the word, so the prefix reader needs a fresh one on
    // the same text.
    Parser q(c.input);
    syntax::PrefixOperator prefix;
    // Abs can serve as the marker because no row of the table expects it as a real result; "abs"
    // itself is checked further down.
    if (c.prefix == UnaryOp::Abs) {
      EXPECT_EQ(parseWordPrefixOperator(q, prefix), EmptyError) << c.input;
      EXPECT_EQ(q.s.off, 0u);
      EXPECT_EQ(q.err.at.off, 0u);
      EXPECT_EQ(errorLine(q), "unexpected \"" + c.input.substr(0, wordEnd) + "\" ") << c.input;
    } else {
      EXPECT_EQ(parseWordPrefixOperator(q, prefix), ConsumedOk) << c.input;
      EXPECT_EQ(prefix.op, c.prefix) << c.input;
      // The reader that is asked decides the precedence: "and" has 4 as a binary operator but 8 as
      // a prefix.
      EXPECT_EQ(prefix.precedence, 8) << c.input;
    }
  }
  for (std::string input : {"abs", "NOT"}) {
    Parser p(input);
    syntax::PrefixOperator prefix;
    EXPECT_EQ(parseWordPrefixOperator(p, prefix), ConsumedOk);
    EXPECT_EQ(prefix.precedence, 10);
    Parser q(input);
    syntax::BinaryOperator binary;
    EXPECT_EQ(parseWordBinaryOperator(q, binary), EmptyError);
    // The error quotes the word as written, so "NOT" keeps its capitals although it was matched
    // without regard to case.
    EXPECT_EQ(errorLine(q), "unexpected \"" + input + "\" ");
  }
}

TEST(WordOperators, OtherWordsFailAtTheirStartWithoutConsuming) {
  for (std::string word : {"modx", "and2", "or_else", "n\u0130t", "an\u00B2"}) {
    const std::string text = "    " + word + " x";
    // Starting at offset 4 tells a return to the word's start from a return to the start of the
    // text; four blanks put it at column 5.
    Parser p = parserAt(text, 4);
    syntax::BinaryOperator binary;
    EXPECT_EQ(parseWordBinaryOperator(p, binary), EmptyError) << word;
    EXPECT_EQ(p.s.off, 4u);
    EXPECT_EQ(p.s.col, 5u);
    EXPECT_EQ(p.err.at.off, 4u) << word;
    EXPECT_EQ(p.err.at.col, 5u) << word;
    EXPECT_EQ(errorLine(p), "unexpected \"" + word + "\" ");
  }
  syntax::BinaryOperator binary;
  Parser q("+");
  // A symbol operator is no word, so it fails as any other non-letter would, before any lookup.
  EXPECT_EQ(parseWordBinaryOperator(q, binary), EmptyError);
  EXPECT_EQ(errorLine(q), "unexpected '+' expecting '_' or letter ");
}

}  // namespace
}  // namespace corvane::parser
