/*
 * Checks the exact bytes printed for a coloured line, and that writing a text output replaces the
 * file or throws.
 */
#include "app/common/terminal_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace corvane::app;

TEST(TerminalOutput, ColouredLineResetsAfterItsLineFeed) {
  std::ostringstream out;
  printColouredLine(out, Colour::Red, "x");
  printColouredLine(out, Colour::Blue, "");
  // The line feed inside the text gets no codes of its own: one colour code opens the text and one
  // reset follows the final line feed.
  printColouredLine(out, Colour::White, "a\nb");
  EXPECT_EQ(out.str(), "\x1b[91mx\n\x1b[0m\x1b[94m\n\x1b[0m\x1b[97ma\nb\n\x1b[0m");
}

TEST(TerminalOutput, TextOutputReplacesTheFileOrFails) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "corvane-text-output-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string path = (dir / "--").string();
  // Longer than the new text, so leftovers would show if the file were not truncated. The
  // temporary stream closes at the end of this statement, before the file is written again.
  std::ofstream(path) << "a much longer old content";
  writeTextOutput(path, "new");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "new");
  // The missing folder is not created for the caller.
  EXPECT_THROW(writeTextOutput((dir / "missing" / "tags").string(), "x"), std::runtime_error);
  EXPECT_THROW(writeTextOutput("", "x"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
