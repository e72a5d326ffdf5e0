#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/editor/identifier_word.h"

namespace corvane::services {
namespace {

TEST(IdentifierWord, TellsNamesFromReservedWordsAndOtherText) {
  const std::vector<std::string> names = {
      "clk", "Clk_2", "data_in", "all", "_", "_x", "x_", "a__b",
      "\xc3\xa9t\xc3\xa9",  // U+00E9 first
      "\xd7\x90",           // U+05D0
      "e\xcc\x80",          // a combining mark after the letter
      "x\xd9\xa0",          // an Arabic-Indic digit after the letter
      "x\xc2\xb2",          // superscript two
  };
  for (const auto& word : names) EXPECT_TRUE(isIdentifierWord(word)) << word;
  const std::vector<std::string> others = {
      "", "signal", "Signal", "SIGNAL", "2x", "a b", "a-b", "a.b", "a'b", "\\ext\\",
      "bloc\xe2\x84\xaa",  // ends in the Kelvin sign, whose name key is "block"
      "\xcc\x80x",         // a mark first
      "\xd9\xa0x",         // a digit of another script first
      "\xe2\x85\xa0x",     // a letter number first
  };
  for (const auto& word : others) EXPECT_FALSE(isIdentifierWord(word)) << word;
}

}  // namespace
}  // namespace corvane::services
