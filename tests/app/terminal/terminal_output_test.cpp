/*
 * Checks the exact bytes that coloured printing puts into a string stream with colour codes
 * switched on and off, and that writing text output to a path replaces the whole file or throws.
 */
#include "app/terminal/terminal_output.h"
#include "services/io/terminal_codes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

using namespace corvane::app;

// Colour codes go only to a stream marked for them; the text is the same either way.
TEST(TerminalOutput, ColouredLineResetsAfterItsLineFeed) {
  struct Case {
    bool codes;
    std::string shown;
  };
  // An empty text still gives its line feed, and the reset follows the line feed: Red with "x"
  // gives \x1b[91m, x, line feed, \x1b[0m.
  for (const Case& c : std::vector<Case>{{true, "\x1b[91mx\n\x1b[0m\x1b[94m\n\x1b[0m\x1b[97ma\nb\n\x1b[0m\x1b[90mz\x1b[0m"},
                                         {false, "x\n\na\nb\nz"}}) {
    std::ostringstream out;
    corvane::services::markTerminalCodes(out, c.codes);
    printColouredLine(out, Colour::Red, "x");
    printColouredLine(out, Colour::Blue, "");
    printColouredLine(out, Colour::White, "a\nb");
    printColoured(out, Colour::Black, "z");
    EXPECT_EQ(out.str(), c.shown) << c.codes;
  }
}

TEST(TerminalOutput, TextOutputReplacesTheFileOrFails) {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "corvane-text-output-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string path = (dir / "--").string();
  // Longer than the new text, so leftover bytes would show. The unnamed stream closes at the end
  // of this statement, which puts the content on disk first.
  std::ofstream(path) << "a much longer old content";
  writeTextOutput(path, "new");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "new");
  EXPECT_THROW(writeTextOutput((dir / "missing" / "tags").string(), "x"), std::runtime_error);
  EXPECT_THROW(writeTextOutput("", "x"), std::runtime_error);
  std::filesystem::remove_all(dir);
}

}  // namespace
