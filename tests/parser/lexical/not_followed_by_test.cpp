/*
 * Checks the guards that look at the character after a token, and the operator character test.
 * Each row places the parser just past a token, runs one guard and expects the position to stay
 * put whether it succeeds or fails. A refusal is an EmptyError whose message names the offending
 * character and expects nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "lexical_test_support.h"
#include "parser/lexical/not_followed_by.h"

namespace corvane::parser {
namespace {

using testing::errorLine;

TEST(Guards, OperatorCharacters) {
  // '|' and ':' are outside this set, which is why "<" followed by "|" passes the operator guard
  // in the next test.
  for (char c : std::string("?&*+/<=>-")) EXPECT_TRUE(isOperatorChar(static_cast<unsigned char>(c))) << c;
  for (char c : std::string(": \ta|(\"")) EXPECT_FALSE(isOperatorChar(static_cast<unsigned char>(c))) << c;
}

TEST(Guards, NotFollowedBy) {
  struct Case {
    Outcome (*guard)(Parser&);
    std::string token, rest;
    bool ok;
  } cases[] = {
      {notFollowedByIdentChar, "end", "", true},
      {notFollowedByIdentChar, "end", " ", true},
      {notFollowedByIdentChar, "end", ";", true},
      {notFollowedByIdentChar, "end", "(", true},
      {notFollowedByIdentChar, "end", "-", true},
      {notFollowedByIdentChar, "end", "$", true},
      {notFollowedByIdentChar, "end", "#", true},
      {notFollowedByIdentChar, "end", "\"", true},
      {notFollowedByIdentChar, "end", "'", true},
      {notFollowedByIdentChar, "end", "\\", true},
      {notFollowedByIdentChar, "end", "\xC2\xA0", true},      // no-break space
      {notFollowedByIdentChar, "end", "\xC3\x97", true},      // multiplication sign
      {notFollowedByIdentChar, "end", "\xE0\xA2\xB3", true},  // U+08B3, a letter only from Unicode 8.0 on
      {notFollowedByIdentChar, "end", "_", false},
      {notFollowedByIdentChar, "end", "2", false},
      {notFollowedByIdentChar, "end", "\xC3\xA9", false},
      {notFollowedByIdentChar, "end", "\xC3\x9F", false},
      {notFollowedByIdentChar, "end", "\xCC\x81", false},        // combining acute
      {notFollowedByIdentChar, "end", "\xC2\xB2", false},        // superscript two
      {notFollowedByIdentChar, "end", "\xE2\x85\xA0", false},    // Roman numeral one
      {notFollowedByIdentChar, "end", "\xF0\x9D\x90\x80", false},  // U+1D400, outside the BMP
      {notFollowedByOperatorChar, "<", "", true},
      {notFollowedByOperatorChar, "<", " ", true},
      {notFollowedByOperatorChar, "<", "!", true},
      {notFollowedByOperatorChar, "<", "|", true},
      {notFollowedByOperatorChar, "<", "(", true},
      {notFollowedByOperatorChar, "<", "a", true},
      {notFollowedByOperatorChar, "<", "=", false},
      {notFollowedByOperatorChar, "=", ">", false},
      {notFollowedByOperatorChar, "-", "-", false},
  };
  for (const Case& c : cases) {
    std::string input = c.token + c.rest;
    Parser p(input);
    // Steps over the token without matching it, so the guard is tested alone. The tokens are
    // ASCII, so bytes and columns agree: "end" before "2" gives offset 3 and an error in column 4.
    advancePlain(p.s, static_cast<uint32_t>(c.token.size()));
    EXPECT_EQ(c.guard(p), c.ok ? EmptyOk : EmptyError) << input;
    EXPECT_EQ(p.s.off, c.token.size());
    if (!c.ok) {
      EXPECT_EQ(p.err.at.col, c.token.size() + 1);
      // The whole next character is reported, even when it takes several bytes, which is why
      // c.rest holds exactly one character in the refused rows.
      EXPECT_EQ(errorLine(p), "unexpected '" + c.rest + "' ") << input;
    }
  }
}

}  // namespace
}  // namespace corvane::parser
