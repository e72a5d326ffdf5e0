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
      {"counter", "rtl/counter.vhd", 12, 'e', "", std::nullopt, "counter\trtl/counter.vhd\t12;\"\tkind:e\tline:12"},
      {"u1", "top.vhd", 40, 'i', "\tarchitecture:rtl", "of component fifo",
       "u1\ttop.vhd\t40;\"\tkind:i\tarchitecture:rtl\tline:40\tsignature: of component fifo"},
      {"big", "b.vhd", 123456, 'a', "", std::nullopt, "big\tb.vhd\t123456;\"\tkind:a\tline:123456"},
      // No field ends in blanks: a signature loses them, and one that is nothing else is left out.
      {"s", "a.vhd", 1, 's', "", ": std_logic  ", "s\ta.vhd\t1;\"\tkind:s\tline:1\tsignature: : std_logic"},
      {"", "a.vhd", 1, 'p', "", "", "\ta.vhd\t1;\"\tkind:p\tline:1"},
      {"p", "a.vhd", 2, 'p', "", " \t", "p\ta.vhd\t2;\"\tkind:p\tline:2"},
      // Semicolons and quotes are copied; a tab, CR or LF inside a field becomes a space.
      {"a\tb", "dir\nx/f;\".vhd", 3, 's', "\tarchitecture:r", ": x\r\ny\n",
       "a b\tdir x/f;\".vhd\t3;\"\tkind:s\tarchitecture:r\tline:3\tsignature: : x  y"},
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

TEST(TagLine, OnlyNamesWithoutTabsOrLineBreaksFitALine) {
  for (const char* name : {"./a b.vhd", "./caf\xc3\xa9;\".vhd", "./a\x1b.vhd"}) EXPECT_TRUE(fitsTagLine(name)) << name;
  for (const char* name : {"./a\tb.vhd", "./a\nb.vhd", "./a\rb.vhd", "\t"}) EXPECT_FALSE(fitsTagLine(name)) << name;
}

// What the command's own overwrite check lets it replace: the files it writes now (header first),
// those it wrote before with ":LINE" addresses, and those of other tag generators.
TEST(TagLine, TagsFilesOfEveryVersionMayBeOverwritten) {
  for (std::string_view header : kTagsFileHeader) EXPECT_TRUE(isTagsFileLine(header)) << header;
  for (const char* line : {"counter\trtl/counter.vhd\t12;\"\tkind:e\tline:12",
                           "counter\trtl/counter.vhd\t:12;\"\tkind:e\tline:12", "foo\ta.c\t/^int foo(void)$/;\"\tf"})
    EXPECT_TRUE(isTagsFileLine(line)) << line;
  for (const char* line : {"library ieee;", "entity e is\tend;", "-- tags\tfile\tx", "a\t\t12"})
    EXPECT_FALSE(isTagsFileLine(line)) << line;
}

}  // namespace
