/*
 * Parses the same design text twice, with and without the names repeated after "end", and expects
 * equal dumps. The names are overwritten by spaces, so the offsets and lines of everything else
 * agree in both texts. The last checks look into the trees themselves to show that the parser did
 * record the difference.
 */
#include "syntax/tree_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "parser/design_file.h"

namespace corvane::syntax {
namespace {

// Each name written again after "end" is blanked out, the offsets kept.
std::string withoutEndNames(std::string text) {
  // Each entry must occur in the text with a semicolon after it, as the result of find is used
  // directly as an offset.
  for (const char* name : {"end entity e", "end a", "end component c", "end f", "end procedure q",
                           "end protected body pt", "end package p", "end package body p", "end configuration cf"}) {
    const std::string written(name);
    // The semicolon makes the match end with the name: "end f" alone would also match the start of
    // "end for".
    const std::size_t at = text.find(written + ";");
    // For "end package body p" the last space is at 16, so the word starts at 17 and one character
    // is blanked.
    const std::size_t word = written.rfind(' ') + 1;
    text.replace(at + word, written.size() - word, written.size() - word, ' ');
  }
  return text;
}

// The names after "end" repeat their construct's own: the dump, which shows every other field,
// reads the same with and without them.
TEST(TreeDump, LeavesOutTheNamesAfterEnd) {
  const std::string text =
      "entity e is\nend entity e;\n"
      "architecture a of e is\n"
      "  component c is\n  end component c;\n"
      "  function f return integer is begin return 1; end f;\n"
      "  procedure q is begin end procedure q;\n"
      "  type pt is protected\n  end protected;\n"
      "  type pt is protected body\n  end protected body pt;\n"
      "begin\nend a;\n"
      "package p is\nend package p;\n"
      "package body p is\nend package body p;\n"
      "configuration cf of e is\n  for a\n  end for;\nend configuration cf;\n";
  auto named = parser::runDesignFileParser("named.vhd", text);
  const std::string blanked = withoutEndNames(text);
  auto plain = parser::runDesignFileParser("plain.vhd", blanked);
  ASSERT_TRUE(named->succeeded());
  ASSERT_TRUE(plain->succeeded());
  // Without this, a blanking that changed nothing would let the comparison pass.
  ASSERT_NE(blanked, text);
  EXPECT_EQ(dumpTree(named->designFile), dumpTree(plain->designFile));
  const auto& entity = std::get<EntityTop>(named->designFile[0].value.designUnit.value).entity;
  // The parsed tree does hold the name, so the equal dumps come from the dump leaving it out.
  EXPECT_EQ(entity.entityEndName.name, "e");
  EXPECT_TRUE(std::get<EntityTop>(plain->designFile[0].value.designUnit.value).entity.entityEndName.name.empty());
}

}  // namespace
}  // namespace corvane::syntax
