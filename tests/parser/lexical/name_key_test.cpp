#include <gtest/gtest.h>

#include <string>

#include "parser/lexical/name_key.h"
#include "parser/lexical/reserved_words.h"

namespace corvane::parser {
namespace {

TEST(NameKey, SimpleLowerCaseMappingNotFolding) {
  struct Case {
    const char* name;
    const char* key;
  };
  const Case cases[] = {
      {"", ""},
      {"Clk_2", "clk_2"},
      {"already_lower", "already_lower"},
      {"\xC4\xB0X", "i\xCC\x87x"},                    // U+0130 becomes two characters
      {"\xCE\x91\xCE\xA3", "\xCE\xB1\xCF\x83"},       // capital alpha, sigma, also at the end
      {"\xCF\x82", "\xCF\x82"},                       // final sigma stays
      {"Stra\xC3\x9F" "e", "stra\xC3\x9F" "e"},       // sharp s stays
      {"\xE1\xBA\x9E", "\xC3\x9F"},                   // capital sharp s becomes sharp s
      {"\xC2\xB5", "\xC2\xB5"},                       // micro sign stays
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},       // U+10400 -> U+10428, above U+FFFF
      {"\\Ab c\\", "\\ab c\\"},                       // punctuation and spaces unchanged
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nameKey(c.name), c.key) << c.name;
    EXPECT_EQ(nameKey(nameKey(c.name)), nameKey(c.name)) << c.name;
  }
}

TEST(NameKey, ReservedWordCheckUsesTheSameKey) {
  EXPECT_TRUE(isReservedIn(ReservedSet::Identifiers, "ENTITY"));
  EXPECT_FALSE(isReservedIn(ReservedSet::Identifiers, "\xC4\xB0" "f"));  // "i" + U+0307 + "f" is not "if"
}

}  // namespace
}  // namespace corvane::parser
