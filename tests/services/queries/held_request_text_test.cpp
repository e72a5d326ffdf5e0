#include "services/queries/held_request_text.h"

#include <gtest/gtest.h>

#include <string>

#include "services/temp_dir.h"

namespace corvane::services {
namespace {

const char* kText = "entity e is\nend entity;\n";

// A request that carries the text of its file's held parse reads the parse's text and lines; one
// with another text, or of a file with no parse held, keeps its own, and nothing is parsed for it.
TEST(HeldRequestText, ARequestWithTheHeldParsesTextReadsThatParse) {
  testing::TempDir dir;
  RequestParses parses{SourceKeys(dir.path())};
  const std::string file = dir / "a.vhd";
  const ParseResultPtr held = parses.parsedFileForRequest(file, kText);
  ASSERT_TRUE(held && held->succeeded());
  const std::size_t parsed = parses.parseCache().size();

  const RequestLocation same = withHeldText(parses, RequestLocation{file, std::string(kText), 1, 3});
  EXPECT_EQ(&same.contents.str(), held->text.get());
  EXPECT_EQ(&same.contents.lines(), &held->lines());
  EXPECT_EQ(same, (RequestLocation{file, std::string(kText), 1, 3}));

  struct Case {
    std::string file, text, secondLine;
  } others[] = {{file, "entity e is\nend;\n", "end;"}, {dir / "b.vhd", kText, "end entity;"}};
  for (const Case& other : others) {
    const RequestLocation request{other.file, other.text, 0, 0};
    const RequestLocation kept = withHeldText(parses, request);
    EXPECT_EQ(&kept.contents.str(), &request.contents.str()) << other.file;
    EXPECT_EQ(kept.contents.line(1), other.secondLine) << other.file;
  }
  EXPECT_EQ(parses.parseCache().size(), parsed) << "a text was parsed";
}

// A text of its own is indexed once, when a line is first read, for every copy of it.
TEST(HeldRequestText, ATextsOwnIndexIsMadeOnceForItsCopies) {
  const RequestText text(std::string("a\nb\n"));
  const RequestText copy = text;
  EXPECT_EQ(copy.line(1), "b");
  EXPECT_EQ(&text.lines(), &copy.lines());
  EXPECT_EQ(text.lines().lineCount(), 2u);
}

}  // namespace
}  // namespace corvane::services
