/*
 * Checks when terminal codes are wanted, and that a stream takes them only while it is marked.
 */
#include "services/io/terminal_codes.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace corvane::services {
namespace {

TEST(TerminalCodes, OnlyForATerminalWithoutNoColour) {
  struct Case {
    bool terminal;
    const char* noColour;
    bool wanted;
  };
  // An empty value counts as unset, while any other tested value turns the codes off, even "0".
  // Without a terminal they are off in both cases tried.
  for (const Case& c : std::vector<Case>{{true, nullptr, true},
                                         {true, "", true},
                                         {true, "1", false},
                                         {true, "0", false},
                                         {false, nullptr, false},
                                         {false, "", false}})
    EXPECT_EQ(terminalCodesWanted(c.terminal, c.noColour), c.wanted)
        << c.terminal << " " << (c.noColour != nullptr ? c.noColour : "unset");
}

TEST(TerminalCodes, AStreamTakesNoneUntilItIsMarked) {
  // The second stream is never marked, which shows that a mark belongs to one stream and not to
  // all.
  std::ostringstream marked, other;
  EXPECT_FALSE(takesTerminalCodes(marked));
  markTerminalCodes(marked, true);
  EXPECT_TRUE(takesTerminalCodes(marked));
  EXPECT_FALSE(takesTerminalCodes(other));
  markTerminalCodes(marked, false);
  EXPECT_FALSE(takesTerminalCodes(marked));
}

}  // namespace
}  // namespace corvane::services
