/*
 * Checks the pass that puts the reserved words of a rendered declaration in capitals and leaves
 * the rest of the text as it is. Most of the table holds places where a reserved word's letters
 * must not change: attribute names, strings, extended identifiers and longer words such as
 * signals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/rendering/reserved_word_case.h"

namespace corvane::services {
namespace {

TEST(ReservedWordCase, ReservedWordsAloneAreUpperCased) {
  struct Case {
    std::string given, upper;
  };
  // In t'('a') the characters after t look like the literal '('. The tick has to be read as part
  // of the qualified expression, or the quotes would pair wrongly and the "or" behind them could
  // be missed.
  for (const Case& c : std::vector<Case>{
           {"SIGNAL x : unsigned (7 downto 0)", "SIGNAL x : unsigned (7 DOWNTO 0)"},
           {"TYPE m is array (0 to 3) of bit", "TYPE m IS ARRAY (0 TO 3) OF bit"},
           {"CONSTANT c : t := (others => '0') and not b", "CONSTANT c : t := (OTHERS => '0') AND NOT b"},
           // Attribute designators, even reserved ones, are written as the code names them.
           {"SIGNAL r : bit_vector (d'range)", "SIGNAL r : bit_vector (d'range)"},
           {"SIGNAL r : bit_vector (f(1)'reverse_range)", "SIGNAL r : bit_vector (f(1)'reverse_range)"},
           {"CONSTANT q : t := t'('a') or 'b'", "CONSTANT q : t := t'('a') OR 'b'"},
           // Literals and extended identifiers keep their letters.
           {"CONSTANT s : string := \"to \"\"of\"\" is\" & \"\"", "CONSTANT s : string := \"to \"\"of\"\" is\" & \"\""},
           {"CONSTANT b : bv := x\"0F\" & 12UX\"F_F\"", "CONSTANT b : bv := x\"0F\" & 12UX\"F_F\""},
           {"CONSTANT n : integer := 16#abe# + 2#1#e4 + 1.0e3", "CONSTANT n : integer := 16#abe# + 2#1#e4 + 1.0e3"},
           {"SIGNAL \\to do\\ : bit := \\in\\", "SIGNAL \\to do\\ : bit := \\in\\"},
           {"SIGNAL tone, signals, downto_c : bit", "SIGNAL tone, signals, downto_c : bit"},
           {"CONSTANT c : character := 't'", "CONSTANT c : character := 't'"},
           {"\"unclosed to", "\"unclosed to"},
           {"'", "'"},
       }) {
    // The text is changed in place, so each case works on a copy and keeps its input for the
    // failure message.
    std::string text = c.given;
    upperCaseReservedWords(text);
    EXPECT_EQ(text, c.upper) << c.given;
  }
}

}  // namespace
}  // namespace corvane::services
