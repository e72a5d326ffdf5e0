// The space consumer and the word reader over real VHDL: every file is read to its end, and the
// position they keep agrees everywhere with the plain position rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "parser/lexical/delimited.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/word.h"
#include "text/utf8.h"
#include "test_inputs.h"

namespace corvane::parser {
namespace {

TEST(CorpusLexing, PositionsAgreeWithThePositionRule) {
  ASSERT_TRUE(corvane::testing::inputPresent(CORVANE_CORPUS_DIR, "the shared corpus of real VHDL beside the repository"));
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CORVANE_CORPUS_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".vhd" && ext != ".vhdl")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = text::sanitizeUtf8(buffer.str());
    ++files;

    Parser p(text);
    State expected;  // the same position, moved by the plain rule
    std::string_view word;
    for (;;) {
      ASSERT_NE(spaceConsumer(p), ConsumedError) << entry.path();
      advance(expected, text, p.s.off - expected.off);
      ASSERT_EQ(p.s.line, expected.line) << entry.path() << " at " << p.s.off;
      ASSERT_EQ(p.s.col, expected.col) << entry.path() << " at " << p.s.off;
      if (p.atEnd()) break;
      if (wordText(p, word) == EmptyError && quotedText(p, word) == EmptyError)
        advance(p.s, text, text::utf8Length(p.peek()));
      advance(expected, text, p.s.off - expected.off);
      ASSERT_EQ(p.s.col, expected.col) << entry.path() << " at " << p.s.off;
    }
  }
  EXPECT_GT(files, 100u);
}

}  // namespace
}  // namespace corvane::parser
