#include "services/cursor/word_places.h"

#include <gtest/gtest.h>

#include "parser/lexical/name_key.h"

namespace corvane::services {
namespace {

// A text that may spell a name is read for its words; one that is said not to never is, so no
// word of it may be missed: every word of the code is held under its key, whatever its case.
TEST(WordKeys, HoldTheKeysOfTheCodesWordsOnly) {
  const WordKeys keys("Signal Sig_A : BIT; -- comment_only\nx <= \"string_only\"; \xC3\x84rger <= '1';\n");
  for (const char* word : {"signal", "sig_a", "bit", "x", "\xC3\x84rger"})
    EXPECT_TRUE(keys.mayHold(parser::nameKey(word))) << word;
  for (const char* word : {"comment_only", "string_only", "absent"}) EXPECT_FALSE(keys.mayHold(word)) << word;
}

}  // namespace
}  // namespace corvane::services
