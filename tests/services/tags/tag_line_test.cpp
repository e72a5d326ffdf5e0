#include "services/tags/tag_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace corvane::services;

TEST(TagLine, PiecesStandInTheirFixedOrder) {
  struct Case {
    std::string name, file;
    uint32_t line;
    char kind;
    std::string scope;
    std::optional<std::string> signature;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"counter", "rtl/counter.vhd", 12, 'e', "", std::nullopt, "counter\trtl/counter.vhd\t:12;\"\tkind:e\tline:12"},
      {"u1", "top.vhd", 40, 'i', "\tarchitecture:rtl", "of component fifo",
       "u1\ttop.vhd\t:40;\"\tkind:i\tarchitecture:rtl\tline:40\tsignature: of component fifo"},
      {"", "a.vhd", 1, 'p', "", "", "\ta.vhd\t:1;\"\tkind:p\tline:1\tsignature: "},
      {"big", "b.vhd", 123456, 'a', "", std::nullopt, "big\tb.vhd\t:123456;\"\tkind:a\tline:123456"},
      // Semicolons and quotes are copied; a tab, CR or LF inside a field becomes a space.
      {"a\tb", "dir\nx/f;\".vhd", 3, 's', "\tarchitecture:r", ": x\r\ny",
       "a b\tdir x/f;\".vhd\t:3;\"\tkind:s\tarchitecture:r\tline:3\tsignature: : x  y"},
  };
  for (const Case& c : cases) {
    std::optional<std::string_view> signature;
    if (c.signature) signature = *c.signature;
    EXPECT_EQ(formatTagLine(c.name, c.file, c.line, c.kind, c.scope, signature), c.expected) << c.name;
  }
}

TEST(TagLine, ScopesKeepTheirTabAndCleanTheName) {
  EXPECT_EQ(scopeText("\tpackage:", "Util_Pkg"), "\tpackage:Util_Pkg");
  EXPECT_EQ(scopeText("\tpackage:", ""), "\tpackage:");
  EXPECT_EQ(scopeText("\tprocess:", "a\tb"), "\tprocess:a b");
}

TEST(TagLine, FileNamesShowInvalidBytesAsReplacementCharacters) {
  EXPECT_EQ(tagFileName("./r\xff\xfe/a.vhd"), "./r\xef\xbf\xbd\xef\xbf\xbd/a.vhd");
  EXPECT_EQ(tagFileName("./caf\xc3\xa9.vhd"), "./caf\xc3\xa9.vhd");
}

}  // namespace
