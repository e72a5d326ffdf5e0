#include <gtest/gtest.h>

#include "parser/lexical/unicode.h"
#include "text/utf8.h"

namespace corvane::parser {
namespace {

std::string fold(char32_t c) {
  std::string s;
  appendCaseFold(s, c);
  return s;
}

std::string lower(char32_t c) {
  std::string s;
  appendLowerCase(s, c);
  return s;
}

std::string utf8(std::initializer_list<char32_t> cps) {
  std::string s;
  for (char32_t c : cps) text::appendUtf8(s, c);
  return s;
}

TEST(Unicode, GeneralCategoriesOfVersion7) {
  struct Case {
    char32_t c;
    bool letter, mark, number;
  } cases[] = {
      {'a', true, false, false},     {'Z', true, false, false},    {'5', false, false, true},
      {' ', false, false, false},   {0xAA, true, false, false},   // ordinal indicator, Lo
      {0xB2, false, false, true},    // superscript two, No
      {0xBD, false, false, true},    // one half, No
      {0x0301, false, true, false},  // combining acute, Mn
      {0x0903, false, true, false},  // Devanagari visarga, Mc
      {0x20DD, false, true, false},  // enclosing circle, Me
      {0x0663, false, false, true},  // Arabic-Indic three, Nd
      {0x2162, false, false, true},  // Roman numeral three, Nl
      {0x00D7, false, false, false}, // multiplication sign, Sm
      {0x1D400, true, false, false}, // mathematical bold capital A
      {0x1E800, true, false, false}, // Mende Kikakui, new in 7.0
      {0x08B3, false, false, false}, // Arabic letter ain with three dots below: added in 8.0
      {0x13F5, false, false, false}, // Cherokee small letter: added in 8.0
      {0x20000, true, false, false}, // CJK extension B
      {0xE000, false, false, false}, // private use
      {0x10FFFF, false, false, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(isLetter(k.c), k.letter) << std::hex << uint32_t(k.c);
    EXPECT_EQ(isMark(k.c), k.mark) << std::hex << uint32_t(k.c);
    EXPECT_EQ(isNumber(k.c), k.number) << std::hex << uint32_t(k.c);
    EXPECT_EQ(isIdentChar(k.c), k.letter || k.mark || k.number) << std::hex << uint32_t(k.c);
  }
  EXPECT_TRUE(isIdentChar('_'));
}

TEST(Unicode, FullCaseFolding) {
  struct Case {
    char32_t c;
    std::string folded;
  } cases[] = {
      {'A', "a"},
      {'z', "z"},
      {'?', "?"},
      {0xDF, "ss"},                         // sharp s, status F
      {0x1E9E, "ss"},                       // capital sharp s
      {0x17F, "s"},                         // long s
      {0x212A, "k"},                        // Kelvin sign
      {0x130, utf8({'i', 0x307})},          // capital I with dot above
      {0x131, utf8({0x131})},               // dotless i has no folding (Turkic mappings unused)
      {0x3A3, utf8({0x3C3})},               // capital sigma
      {0x3C2, utf8({0x3C3})},               // final sigma
      {0x100, utf8({0x101})},               // alternating pairs
      {0x101, utf8({0x101})},
      {0xFB03, "ffi"},                      // ligature
      {0x10400, utf8({0x10428})},           // Deseret, outside the BMP
      {0x13A0, utf8({0x13A0})},             // Cherokee folds only from 8.0 on
  };
  for (const Case& k : cases) EXPECT_EQ(fold(k.c), k.folded) << std::hex << uint32_t(k.c);
}

TEST(Unicode, SimpleLowerCaseWithDottedCapitalI) {
  struct Case {
    char32_t c;
    std::string lowered;
  } cases[] = {
      {'Q', "q"},
      {'q', "q"},
      {0xC9, utf8({0xE9})},
      {0x130, utf8({'i', 0x307})},
      {0xDF, utf8({0xDF})},           // no simple mapping: stays
      {0x1E9E, utf8({0xDF})},
      {0x17F, utf8({0x17F})},         // lower-casing is not folding
      {0x212A, "k"},
      {0x3A3, utf8({0x3C3})},
      {0x10400, utf8({0x10428})},
  };
  for (const Case& k : cases) EXPECT_EQ(lower(k.c), k.lowered) << std::hex << uint32_t(k.c);
}

}  // namespace
}  // namespace corvane::parser
