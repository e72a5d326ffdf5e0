/*
 * Pins the reserved word list and the lookups on it. isReservedWord wants lower case, so it
 * refuses "ENTITY", while isReservedIn lower-cases the word first and then checks it against the
 * chosen set.
 */
#include <gtest/gtest.h>

#include <set>

#include "parser/lexical/reserved_words.h"

namespace corvane::parser {
namespace {

TEST(ReservedWords, TheFixedSetOf95Words) {
  auto words = reservedWords();
  EXPECT_EQ(words.size(), 95u);
  // Equal sizes of list and set show that no word occurs twice.
  EXPECT_EQ(std::set<std::string_view>(words.begin(), words.end()).size(), 95u);
  for (std::string_view w : words) EXPECT_TRUE(isReservedWord(w)) << w;
  EXPECT_EQ(words.front(), "in");
  EXPECT_EQ(words.back(), "register");
  for (std::string_view w : {"all", "unaffected", "protected", "context", "default", "parameter", "", "i", "ENTITY"})
    EXPECT_FALSE(isReservedWord(w)) << w;
}

// "range" is reserved as an identifier but free as an attribute designator. The Kelvin sign
// lower-cases to a plain k, giving "block"; U+0130 becomes two characters, so it does not give
// "is".
TEST(ReservedWords, TheCheckLowerCasesTheWordAsWritten) {
  struct Case {
    std::string word;
    bool identifiers, attributes;
  } cases[] = {
      {"entity", true, true},    {"ENTITY", true, true},  {"Entity", true, true}, {"range", true, false},
      {"RANGE", true, false},    {"length", false, false}, {"entity1", false, false}, {"in_out", false, false},
      {"_in", false, false},     {"all", false, false},   {"BLOC\xE2\x84\xAA", true, true},  // U+212A KELVIN SIGN
      {"\xC4\xB0s", false, false},                                                             // U+0130 then s
      {"configurationx", false, false}, {"gr\xC3\xB6\xC3\x9F" "e", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isReservedIn(ReservedSet::Identifiers, c.word), c.identifiers) << c.word;
    EXPECT_EQ(isReservedIn(ReservedSet::AttributeDesignators, c.word), c.attributes) << c.word;
  }
}

}  // namespace
}  // namespace corvane::parser
