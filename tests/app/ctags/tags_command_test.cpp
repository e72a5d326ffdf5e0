#include "app/ctags/tags_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "services/io/io_error.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::app;
using corvane::services::TagKinds;
using corvane::services::TagKindString;
using corvane::testing::TempDir;

TEST(TagsCommand, TheKindsOptionThenTheConfigurationThenTheDefault) {
  corvane::services::Config withTags;
  withTags.Tags = TagKindString{"P"};
  corvane::services::Config without;
  CTagsOptions letters{std::nullopt, std::nullopt, std::string("")};
  EXPECT_EQ(chooseTagKinds(letters, &withTags), TagKinds(TagKindString{""}));
  EXPECT_EQ(chooseTagKinds({}, &withTags), TagKinds(TagKindString{"P"}));
  EXPECT_EQ(chooseTagKinds({}, &without), TagKinds(TagKindString{"eapisPfrCctTb"}));
  EXPECT_EQ(chooseTagKinds({}, nullptr), TagKinds(TagKindString{"eapisPfrCctTb"}));
}

// Files are parsed side by side, largest first, yet the outcome is that of parsing them in order:
// the first failing file in that order decides, whatever fails after it.
TEST(TagsCommand, TheFirstFailingFileInMatchOrderDecides) {
  TempDir dir;
  std::string big;
  for (int i = 0; i < 3000; ++i) big += "entity e" + std::to_string(i) + " is end;\n";
  std::string good = dir.write("a.vhd", "entity a is end;\n");
  std::string broken = dir.write("b.vhd", "/* open");
  std::string bigBroken = dir.write("c.vhd", big + "/* open");
  std::string bigGood = dir.write("d.vhd", big);
  std::string unreadable = dir / "e.vhd";  // gone since it was found

  TaggedFiles ok = tagFiles(TagKindString{"e"}, {bigGood, good, bigGood});
  EXPECT_FALSE(ok.failure);
  EXPECT_EQ(ok.lines.size(), 6001u);
  EXPECT_TRUE(std::is_sorted(ok.lines.begin(), ok.lines.end()));

  std::vector<std::string> many;  // the broken file among a hundred, with later failures larger
  for (int i = 0; i < 100; ++i) many.push_back(i == 60 ? broken : i == 80 ? bigBroken : i % 3 ? good : bigGood);
  many.push_back(unreadable);
  for (const auto& paths : {std::vector<std::string>{good, broken, bigBroken, unreadable},
                            std::vector<std::string>{bigGood, broken, unreadable, bigBroken}, many}) {
    TaggedFiles failed = tagFiles(TagKindString{"e"}, paths);
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->rfind(broken + ":1:8: ", 0), 0u) << *failed.failure;
    EXPECT_TRUE(failed.lines.empty());
  }
  EXPECT_THROW(tagFiles(TagKindString{"e"}, {good, unreadable, broken}), corvane::services::IoError);
}

}  // namespace
