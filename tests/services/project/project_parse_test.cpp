#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/held_fifo.h"
#include "services/io/terminal_codes.h"
#include "services/project/project_parse.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

parser::ParseError errorAt(uint32_t line, const std::string& message) {
  parser::ParseError error;
  error.line = line;
  error.isMessage = true;
  error.messages = {message};
  return error;
}

// Stands in for the design-file parser: "fatal" anywhere in a text makes the
// parse fail, "recover" gives two recovered errors, "throw" an exception;
// "remove:PATH;" removes that file, as if it went during the parse;
// "fifo:PATH;" puts a FIFO with a writer in its place.
std::vector<std::unique_ptr<testing::HeldFifo>> heldFifos;
ParseResultPtr fakeParse(std::string fileName, std::string text) {
  if (text.find("throw") != std::string::npos) throw std::runtime_error("parser broke on " + fileName);
  if (std::size_t at = text.find("remove:"); at != std::string::npos) {
    std::filesystem::remove(text.substr(at + 7, text.find(';', at) - at - 7));
  }
  if (std::size_t at = text.find("fifo:"); at != std::string::npos) {
    heldFifos.push_back(std::make_unique<testing::HeldFifo>(text.substr(at + 5, text.find(';', at) - at - 5)));
  }
  auto result = std::make_shared<parser::ParseResult>();
  result->fileName = fileName;
  if (text.find("recover") != std::string::npos) result->recovered = {errorAt(3, "R2"), errorAt(1, "R1")};
  if (text.find("fatal") != std::string::npos) result->mainError = errorAt(9, "F");
  result->text = std::make_shared<const std::string>(std::move(text));
  return result;
}

std::vector<std::string> filesOf(const LibraryParse& library) {
  std::vector<std::string> files;
  for (const auto& [file, result] : library.files) {
    EXPECT_EQ(result->fileName, file);
    files.push_back(file);
  }
  return files;
}

class ProjectParse : public ::testing::Test {
 protected:
  // Reports as to a terminal, progress line included.
  std::vector<LibraryParse> parse(const std::vector<LibraryPaths>& libraries, std::ostringstream* out,
                                  bool profile = false) {
    markTerminalCodes(*out, true);
    ParseReport report{*out, profile};
    return parseProjectWith(fakeParse, 3, keys, libraries, &report);
  }
  std::string file(const std::string& name, std::size_t size, const std::string& text = "") {
    std::string bytes = text + std::string(size - text.size(), ' ');
    return dir.write(name, bytes);
  }

  testing::TempDir dir;
  SourceKeys keys = SourceKeys(dir.path());
};

TEST_F(ProjectParse, GroupsByLibrarySmallFilesFirst) {
  std::vector<LibraryPaths> libraries = {
      {"b", {file("b10.vhd", 10), file("b30.vhd", 30), file("b20.vhd", 20)}},
      {"a", {file("p.vhd", 15), file("q.vhd", 15)}},
      {"B", {file("x.vhd", 5), dir / "x.vhd"}},
      {"empty", {}},
      {"b", {dir / "b10.vhd"}}};
  std::ostringstream out;
  auto project = parse(libraries, &out);
  ASSERT_EQ(project.size(), 3u);
  EXPECT_EQ(project[0].library, "B");
  EXPECT_EQ(filesOf(project[0]), (std::vector<std::string>{"x.vhd", "x.vhd"}));
  EXPECT_EQ(project[1].library, "a");
  EXPECT_EQ(filesOf(project[1]), (std::vector<std::string>{"q.vhd", "p.vhd"}));
  EXPECT_EQ(project[2].library, "b");
  EXPECT_EQ(filesOf(project[2]), (std::vector<std::string>{"b10.vhd", "b10.vhd", "b20.vhd", "b30.vhd"}));
}

TEST_F(ProjectParse, ProgressAndTimingLines) {
  std::vector<LibraryPaths> libraries = {{"work", {file("a.vhd", 30), file("b.vhd", 20), file("c.vhd", 10)}}};
  std::ostringstream out;
  parse(libraries, &out, true);
  std::string text = out.str();
  std::regex shape(
      "Reading files \\.\\.\\. Done \\([0-9]+\\.[0-9]{4} s\\)\n"
      "CPUs: 3\n"
      "\x1b\\[1G\x1b\\[0K\\(1 of 3\\) [abc]\\.vhd"
      "\x1b\\[1G\x1b\\[0K\\(2 of 3\\) [abc]\\.vhd"
      "\x1b\\[1G\x1b\\[0K\\(3 of 3\\) [abc]\\.vhd"
      "\x1b\\[1G\x1b\\[0KParsing done \\([0-9]+\\.[0-9]{4} s\\)\n"
      "\n"
      "(\\([0-9]+\\.[0-9]{4}s\\) [abc]\\.vhd\n){3}"
      "\n");
  EXPECT_TRUE(std::regex_match(text, shape)) << text;
  for (const char* name : {"a.vhd", "b.vhd", "c.vhd"}) {
    EXPECT_NE(text.find(std::string(") ") + name + "\x1b"), std::string::npos) << name << " shown in progress";
  }
}

// Elsewhere than on a terminal the same report comes without the progress line and its codes.
TEST_F(ProjectParse, NoProgressLineOffTheTerminal) {
  std::ostringstream out;
  ParseReport report{out, true};
  parseProjectWith(fakeParse, 3, keys, {{"work", {file("a.vhd", 30), file("b.vhd", 20)}}}, &report);
  std::regex shape(
      "Reading files \\.\\.\\. Done \\([0-9]+\\.[0-9]{4} s\\)\n"
      "CPUs: 3\n"
      "Parsing done \\([0-9]+\\.[0-9]{4} s\\)\n"
      "\n"
      "(\\([0-9]+\\.[0-9]{4}s\\) [ab]\\.vhd\n){2}"
      "\n");
  EXPECT_TRUE(std::regex_match(out.str(), shape)) << out.str();
}

TEST_F(ProjectParse, EmptyProjectStillReports) {
  std::ostringstream out;
  EXPECT_TRUE(parse({{"work", {}}}, &out, true).empty());
  std::regex shape(
      "Reading files \\.\\.\\. Done \\([0-9]+\\.[0-9]{4} s\\)\nCPUs: 3\n"
      "\x1b\\[1G\x1b\\[0KParsing done \\([0-9]+\\.[0-9]{4} s\\)\n\n\n");
  EXPECT_TRUE(std::regex_match(out.str(), shape)) << out.str();
}

TEST_F(ProjectParse, QuietParseWritesNothing) {
  auto project = parseProjectWith(fakeParse, 2, keys, {{"work", {file("a.vhd", 4)}}}, nullptr);
  ASSERT_EQ(project.size(), 1u);
  EXPECT_EQ(filesOf(project[0]), std::vector<std::string>{"a.vhd"});
}

// A file that cannot be read is named on standard error; the others are parsed.
TEST_F(ProjectParse, AReadFailureLeavesOnlyThatFileOut) {
  std::ostringstream out, err;
  std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
  auto project = parse({{"work", {file("a.vhd", 4), dir / "gone.vhd"}}}, &out);
  std::cerr.rdbuf(previous);
  EXPECT_EQ(err.str(), "gone.vhd: openBinaryFile: does not exist (No such file or directory)\n");
  ASSERT_EQ(project.size(), 1u);
  EXPECT_EQ(filesOf(project[0]), std::vector<std::string>{"a.vhd"});
}

// Files are sized and read on several threads: the files that cannot be read are still named in
// list order, and the rest come back as from one thread.
TEST_F(ProjectParse, ManyFilesWithUnreadableOnesAmongThem) {
  std::vector<std::string> listed;
  std::string expectedErrors;
  std::vector<std::string> expectedFiles;  // smallest first
  for (int i = 0; i < 60; ++i) {
    std::string name = "f" + std::to_string(i) + ".vhd";
    if (i % 7 == 3) {
      listed.push_back(dir / name);
      expectedErrors += name + ": openBinaryFile: does not exist (No such file or directory)\n";
    } else if (i % 11 == 5) {
      listed.push_back(dir.mkdir(name));
      expectedErrors += name + ": skipped, not a regular file (a directory)\n";
    } else {
      listed.push_back(file(name, 100 - i));
      expectedFiles.insert(expectedFiles.begin(), name);
    }
  }
  for (int threads : {1, 8}) {
    std::ostringstream out, err;
    markTerminalCodes(out, true);
    std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
    ParseReport report{out, false};
    auto project = parseProjectWith(fakeParse, threads, keys, {{"work", listed}}, &report);
    std::cerr.rdbuf(previous);
    EXPECT_EQ(err.str(), expectedErrors) << threads << " threads";
    ASSERT_EQ(project.size(), 1u);
    EXPECT_EQ(filesOf(project[0]), expectedFiles) << threads << " threads";
    const std::string total = " of " + std::to_string(expectedFiles.size()) + ") ";
    EXPECT_NE(out.str().find("(" + std::to_string(expectedFiles.size()) + total), std::string::npos) << out.str();
  }
}

// A file that goes after it was sized is left out with its line once the parse is over; the
// progress stops short of the total instead of waiting for it.
TEST_F(ProjectParse, AFileGoneBeforeItsReadIsLeftOut) {
  std::string small = file("small.vhd", 10);
  std::string big = file("big.vhd", 100, "remove:" + small + ";");
  std::ostringstream out, err;
  markTerminalCodes(out, true);
  std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
  ParseReport report{out, false};
  auto project = parseProjectWith(fakeParse, 1, keys, {{"work", {small, big}}}, &report);
  std::cerr.rdbuf(previous);
  EXPECT_EQ(err.str(), "small.vhd: openBinaryFile: does not exist (No such file or directory)\n");
  ASSERT_EQ(project.size(), 1u);
  EXPECT_EQ(filesOf(project[0]), std::vector<std::string>{"big.vhd"});
  EXPECT_NE(out.str().find("(1 of 2) big.vhd\x1b[1G\x1b[0KParsing done ("), std::string::npos) << out.str();
}

// A listed file that is a FIFO with a writer by the time it is sized, or that becomes one between
// its sizing and its read, is skipped with its line at once, never read: the others load.
TEST_F(ProjectParse, AFileThatBecameAFifoIsSkippedNotRead) {
  std::string small = file("small.vhd", 10);
  std::string early = file("early.vhd", 10);
  std::string big = file("big.vhd", 100, "fifo:" + small + ";");
  testing::HeldFifo atSizing(early);
  ASSERT_TRUE(atSizing.held());
  std::ostringstream out, err;
  std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
  ParseReport report{out, false};
  auto project = parseProjectWith(fakeParse, 1, keys, {{"work", {early, small, big}}}, &report);
  std::cerr.rdbuf(previous);
  heldFifos.clear();
  EXPECT_EQ(err.str(),
            "early.vhd: skipped, not a regular file (a FIFO)\n"
            "small.vhd: skipped, not a regular file (a FIFO)\n");
  ASSERT_EQ(project.size(), 1u);
  EXPECT_EQ(filesOf(project[0]), std::vector<std::string>{"big.vhd"});
}

TEST_F(ProjectParse, AFailingParseReachesTheCaller) {
  std::vector<std::string> files;
  for (int i = 0; i < 20; ++i) files.push_back(file("f" + std::to_string(i) + ".vhd", 10 + i, i == 7 ? "throw" : ""));
  std::ostringstream out;
  EXPECT_THROW(parse({{"work", files}}, &out), std::runtime_error);
}

TEST_F(ProjectParse, ErrorsAndSuccessfulParses) {
  std::vector<LibraryPaths> libraries = {{"work", {file("clean.vhd", 10), file("soft.vhd", 20, "recover"),
                                                   file("hard.vhd", 30, "recover fatal")}},
                                         {"only_bad", {file("bad.vhd", 10, "fatal")}}};
  auto project = parseProjectWith(fakeParse, 2, keys, libraries, nullptr);
  EXPECT_EQ(filesWithErrors(project), (std::vector<std::string>{"bad.vhd", "soft.vhd", "hard.vhd"}));

  EXPECT_TRUE(successfulParses(project[0]).files.empty());
  EXPECT_EQ(successfulParses(project[0]).library, "only_bad");
  EXPECT_EQ(filesOf(successfulParses(project[1])), (std::vector<std::string>{"clean.vhd", "soft.vhd"}));
}

}  // namespace
}  // namespace corvane::services
