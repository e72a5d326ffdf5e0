// The README's Vim line for `lint -c`, run by Vim's own quickfix reader: the cursor lands on the
// character that the message names, also after tabs.

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/run_corvane.h"
#include "services/temp_dir.h"
#include "test_inputs.h"

namespace corvane::testing {
namespace {

// The `:set errorformat=...` line of the README, without the leading colon.
std::string readmeErrorFormatCommand() {
  const std::string readme = readFileText(std::string(CORVANE_SOURCE_DIR) + "/README.md");
  const std::size_t start = readme.find(":set errorformat=");
  if (start == std::string::npos) return "";
  return readme.substr(start + 1, readme.find('\n', start) - start - 1);
}

TEST(VimErrorFormat, TheReadmeLineTakesVimToTheErrorAfterTabs) {
  ASSERT_TRUE(toolPresent("/usr/bin/vim", "vim-nox"));
  const std::string command = readmeErrorFormatCommand();
  ASSERT_FALSE(command.empty());
  TempDir dir;
  dir.write("corvane-config.yaml", "Libraries: []\n");
  dir.write("tab.vhd", "entity e is\n\tport (a :\tin bit x y);\nend entity;\n");
  RunResult lint = runCorvane({"lint", "-c", "tab.vhd"}, dir.path());
  ASSERT_NE(lint.out.find("unexpected 'x'"), std::string::npos) << lint.out;
  dir.write("errors.txt", lint.out);
  RunResult vim = runProgram("/usr/bin/vim",
                             {"-N", "-u", "NONE", "-i", "NONE", "-es", "-c", command, "-c", "cfile errors.txt",
                              "-c", "redir! > at.txt", "-c", "echo line('.') getline('.')[col('.') - 1]", "-c",
                              "redir END", "-c", "qa!"},
                             dir.path());
  EXPECT_EQ(readFileText(dir / "at.txt"), "\n2 x");
}

}  // namespace
}  // namespace corvane::testing
