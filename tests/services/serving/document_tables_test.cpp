#include "services/serving/document_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/project/library_patterns.h"
#include "services/project/source_discovery.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// A package larger than a document any request parses, whose last constant is `last`.
std::shared_ptr<const std::string> largePackage(const std::string& last) {
  std::string text = "package big is\n";
  while (text.size() <= kLargeDocumentBytes) text += "  constant c" + std::to_string(text.size()) + " : integer := 1;\n";
  return std::make_shared<const std::string>(text + "  constant " + last + " : integer := 2;\nend package;\n");
}

// The project's root is the working directory, as the language server makes it: a key is then also
// the path of its file.
std::optional<std::string> pathOfName(const std::string& name) { return std::filesystem::current_path() / name; }

std::string workingDirectory() {
  std::string path(4096, '\0');
  return ::getcwd(path.data(), path.size()) ? std::string(path.c_str()) : std::string();
}

std::string enteredRoot(const testing::TempDir& dir) {
  if (::chdir(dir.path().c_str()) != 0) throw std::runtime_error("cannot enter " + dir.path());
  return std::filesystem::current_path();
}

// A project whose one library takes every file, with a parser that counts its parses and notes,
// at each, whether the parse made before it is still held somewhere.
struct LargeDocument : ::testing::Test {
  LargeDocument() : project(enteredRoot(dir)) {
    project.query.libraryPatterns = buildLibraryPatterns("", {LibraryPaths{"work", {"*.vhd"}}}, &project.keys);
    project.query.pathMapping = [keys = project.keys](const std::string& path) { return keys.keyOf(path); };
    project.query.parses = std::make_shared<RequestParses>(project.keys, [this](const std::string& key, const std::string& text) {
      earlierHeld.push_back(!earlier.expired());
      auto parse = parser::runDesignFileParser(key, text);
      earlier = parse;
      return parse;
    });
  }
  // The tests after this one run where it began.
  ~LargeDocument() override {
    if (!previous.empty() && ::chdir(previous.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << previous;
  }
  std::string previous = workingDirectory();
  testing::TempDir dir;
  ServedProject project;
  DocumentTables tables{project.model, pathOfName};
  std::weak_ptr<const parser::ParseResult> earlier;
  std::vector<bool> earlierHeld;  // one per parse
};

// Each text of a large document is parsed once, by its lint, and never while the parse of its text
// before is held; the requests about it, or about another document, take that parse or none.
TEST_F(LargeDocument, EachTextIsParsedOnceAndNotBesideTheOneBefore) {
  DocumentTexts documents{{"big.vhd", largePackage("first")}, {"top.vhd", std::make_shared<const std::string>("entity top is end;\n")}};
  std::optional<RequestText> text;
  tables.of(project, documents, {}, "top.vhd", &text);
  EXPECT_EQ(earlierHeld.size(), 1u) << "a request about another document parsed the large one";

  ParseResultPtr parse = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  // Asked before its rows have joined the tables, and after.
  for (bool joined : {false, true}) {
    if (joined) tables.join(project, "big.vhd", documents["big.vhd"], parse);
    text.reset();
    tables.of(project, documents, {}, "big.vhd", &text);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(&text->str(), parse->text.get()) << "the request's text is not its parse's own";
  }
  EXPECT_EQ(earlierHeld.size(), 2u);

  parse.reset();
  text.reset();
  documents["big.vhd"] = largePackage("second");
  ParseResultPtr second = tables.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  tables.join(project, "big.vhd", documents["big.vhd"], second);
  ASSERT_EQ(earlierHeld.size(), 3u);
  EXPECT_FALSE(earlierHeld[2]) << "the first text's parse was held while the second was parsed";

  // Closed, the document's parse goes at once, with no request to make the tables again.
  std::weak_ptr<const parser::ParseResult> kept = second;
  second.reset();
  tables.forget("big.vhd", documents["big.vhd"]);
  project.query.parses->forgetFile(*pathOfName("big.vhd"));
  EXPECT_TRUE(kept.expired());
}

}  // namespace
}  // namespace corvane::services
