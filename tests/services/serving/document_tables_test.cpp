#include "services/serving/document_tables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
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
  tables.prepareLarge("big.vhd", documents["big.vhd"], parse);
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
  tables.prepareLarge("big.vhd", documents["big.vhd"], second);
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

// A name's path, but held on the thread named by `holdOn` until `letGo` is set: the join of a large
// document's rows, which asks it, is held halfway.
struct HeldJoin {
  static inline std::thread::id holdOn;
  static inline std::promise<void> entered;
  static inline std::promise<void> letGo;
  static std::optional<std::string> pathOf(const std::string& name) {
    if (std::this_thread::get_id() == holdOn) {
      entered.set_value();
      letGo.get_future().wait();
    }
    return pathOfName(name);
  }
};

// The first request about a large document, with no tables made before, is answered while its
// rows join the tables: from the project's own, with the document's parse.
TEST_F(LargeDocument, TheFirstRequestIsAnsweredWhileTheRowsJoin) {
  HeldJoin::entered = {};
  HeldJoin::letGo = {};
  DocumentTables held{project.model, &HeldJoin::pathOf};
  DocumentTexts documents{{"big.vhd", largePackage("first")}};
  ParseResultPtr parse = held.parseLarge(project, "big.vhd", *pathOfName("big.vhd"), documents["big.vhd"]);
  ASSERT_TRUE(parse->succeeded());
  held.prepareLarge("big.vhd", documents["big.vhd"], parse);
  std::thread joining([&] {
    HeldJoin::holdOn = std::this_thread::get_id();
    held.join(project, "big.vhd", documents["big.vhd"], parse);
  });
  HeldJoin::entered.get_future().wait();
  auto answered = std::async(std::launch::async, [&] {
    std::optional<RequestText> text;
    auto tables = held.of(project, documents, {}, "big.vhd", &text);
    EXPECT_TRUE(text && &text->str() == parse->text.get()) << "the request's text is not its parse's own";
    return tables;
  });
  // Only a request that waits for the join keeps it from coming back: the join goes on once let go.
  const bool atOnce = answered.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
  EXPECT_TRUE(atOnce) << "the request waited for the join";
  HeldJoin::letGo.set_value();
  joining.join();
  auto tables = answered.get();
  ASSERT_TRUE(tables);
  if (atOnce) {
    EXPECT_EQ(tables->index, project.model->index.load());
  }
}

}  // namespace
}  // namespace corvane::services
