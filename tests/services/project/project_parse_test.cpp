#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "services/cache/parse_result_bytes.h"
#include "services/held_fifo.h"
#include "services/io/terminal_codes.h"
#include "services/parsed_units.h"
#include "services/project/processor_count.h"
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

// Loading design files with the real parser: the project parses, single
// files, and how the bytes of a file reach the parser.
namespace corvane::services {
namespace {

using testing::unitsAndErrors;
using Strings = std::vector<std::string>;

// Each file of a library with what its parse found; the parse is checked to
// carry the file's name.
Strings filesWithUnits(const LibraryParse& library) {
  Strings out;
  for (const auto& [file, result] : library.files) {
    EXPECT_EQ(result->fileName, file);
    out.push_back(file + ": " + unitsAndErrors(*result));
  }
  return out;
}

TEST(DesignFileLoading, ProjectParsedInParallelGroupedSmallestFirst) {
  testing::TempDir dir;
  const std::string clean =
      "library ieee;\nuse ieee.std_logic_1164.all;\n"
      "entity top is\n  port (clk : in std_logic);\nend entity;\n"
      "architecture rtl of top is\nbegin\nend architecture;\n";
  dir.write("src/top.vhd", clean);
  dir.write("src/stray.vhd", "entity e is end;\n;\nentity f is end;\n");
  dir.write("src/open.vhd", "/* never closed");
  dir.write("pkg/p.vhd", "package p is\nend package;\n");
  for (int i = 0; i < 12; ++i) dir.write("many/m" + std::to_string(i) + ".vhd", "entity m" + std::to_string(i) + " is end;\n");
  Strings many;
  for (int i = 0; i < 12; ++i) many.push_back(dir / ("many/m" + std::to_string(i) + ".vhd"));

  SourceKeys keys(dir.path());
  std::vector<LibraryPaths> libraries = {
      {"work", {dir / "src/top.vhd", dir / "src/stray.vhd", dir / "src/open.vhd"}}, {"many", many}, {"lib", {dir / "pkg/p.vhd"}}};
  std::ostringstream out;
  markTerminalCodes(out, true);  // for the progress line
  auto project = parseFiles(false, keys, libraries, out);

  ASSERT_EQ(project.size(), 3u);
  EXPECT_EQ(project[0].library, "lib");
  EXPECT_EQ(filesWithUnits(project[0]), Strings{"pkg/p.vhd: package p@1:1"});
  EXPECT_EQ(project[1].library, "many");
  // m10 and m11 are a byte longer, so they come last; of equal sizes the file listed later comes first.
  Strings expectedMany;
  for (int i : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 10}) {
    expectedMany.push_back("many/m" + std::to_string(i) + ".vhd: entity m" + std::to_string(i) + "@1:1");
  }
  EXPECT_EQ(filesWithUnits(project[1]), expectedMany);
  EXPECT_EQ(project[2].library, "work");
  EXPECT_EQ(filesWithUnits(project[2]),
            (Strings{"src/open.vhd: fatal@1:16", "src/stray.vhd: entity e@1:1, entity f@3:1, 1 counted@2:1",
                     "src/top.vhd: entity top@1:1, architecture rtl of top {}@6:1"}));
  EXPECT_EQ(filesWithErrors(project), (Strings{"src/open.vhd", "src/stray.vhd"}));
  EXPECT_EQ(successfulParses(project[2]).files.size(), 2u);

  std::string shown = out.str();
  EXPECT_TRUE(shown.starts_with("Reading files ... Done (")) << shown;
  EXPECT_NE(shown.find("\nCPUs: " + std::to_string(processorCount()) + "\n"), std::string::npos) << shown;
  for (int k = 1; k <= 16; ++k) {
    EXPECT_NE(shown.find("\x1b[1G\x1b[0K(" + std::to_string(k) + " of 16) "), std::string::npos) << k;
  }
  EXPECT_NE(shown.find("\x1b[1G\x1b[0KParsing done ("), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with(" s)\n")) << shown;

  // The quiet parse gives the same results and shows nothing.
  std::vector<Strings> quiet;
  for (const LibraryParse& library : parseFileQuiet(keys, libraries)) quiet.push_back(filesWithUnits(library));
  EXPECT_EQ(quiet, (std::vector<Strings>{filesWithUnits(project[0]), filesWithUnits(project[1]),
                                        filesWithUnits(project[2])}));
}

TEST(DesignFileLoading, EverySpellingOfAFileIsHeldUnderOneKey) {
  testing::TempDir dir;
  dir.write("proj/src/a.vhd", "entity a is end;\n");
  std::filesystem::create_directory_symlink(dir / "proj/src", dir / "proj/linked");
  std::filesystem::create_directory_symlink(dir / "proj", dir / "proj-link");
  SourceKeys keys = testing::insideDirectory(dir / "proj", [] { return SourceKeys("."); });
  Strings spellings = testing::insideDirectory(dir / "proj", [&] {
    return Strings{"src/a.vhd", "./src/a.vhd", "src//a.vhd", "linked/a.vhd", dir / "proj/src/a.vhd",
                   dir / "proj-link/src/./a.vhd"};
  });
  auto project = testing::insideDirectory(dir / "proj", [&] { return parseFileQuiet(keys, {{"work", spellings}}); });
  ASSERT_EQ(project.size(), 1u);
  EXPECT_EQ(filesWithUnits(project[0]), Strings(spellings.size(), "src/a.vhd: entity a@1:1"));
}

// How the bytes of a file reach the parser: undecodable bytes become one
// U+FFFD each, nothing else changes, and positions count the decoded text.
TEST(DesignFileLoading, BytesAreDecodedLenientlyAndKeptOtherwise) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;    // what the parser saw
    std::string parsed;  // its units and errors
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const std::vector<Case> cases = {
      {"empty", "", "", "recovered@1:1"},  // a design file holds a unit
      {"byte-order mark kept, at 1:1", "\xEF\xBB\xBF" "entity e is end;", "\xEF\xBB\xBF" "entity e is end;",
       "entity e@1:2, recovered@1:1"},
      {"CR LF kept", "entity e is end;\r\nentity f is end;\r\n", "entity e is end;\r\nentity f is end;\r\n",
       "entity e@1:1, entity f@2:1"},
      {"E2 82 41", "\xE2\x82" "A", fffd + fffd + "A", "recovered@1:1"},
      {"bad bytes in a comment", "-- \xE2\x82\xFF" "A\nentity e is end;", "-- " + fffd + fffd + fffd + "A\nentity e is end;",
       "entity e@2:1"},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    std::string path = dir.write("f.vhd", c.bytes);
    ParseResultPtr result = parseTextWithPath(path);
    EXPECT_EQ(*result->text, c.text) << c.name;
    EXPECT_EQ(unitsAndErrors(*result), c.parsed) << c.name;
    EXPECT_EQ(result->fileName, path) << c.name;
  }
  // Positions are offsets in the decoded text: the CR and each U+FFFD count.
  EXPECT_EQ(parseTextWithPath(dir.write("crlf.vhd", cases[2].bytes))->designFile[1].start.offset, 18u);
  EXPECT_EQ(parseTextWithPath(dir.write("bad.vhd", cases[4].bytes))->designFile[0].start.offset, 3u + 9u + 2u);
}

TEST(DesignFileLoading, FilesThatCannotBeReadNameThePathAndTheOpen) {
  testing::TempDir dir;
  dir.mkdir("folder.vhd");
  std::string locked = dir.write("locked.vhd", "entity e is end;");
  ::chmod(locked.c_str(), 0);
  struct Case {
    std::string path;
    std::string message;
  };
  std::vector<Case> cases = {
      {"gone.vhd", "gone.vhd: openBinaryFile: does not exist (No such file or directory)"},
      {"./none/gone.vhd", "./none/gone.vhd: openBinaryFile: does not exist (No such file or directory)"},
  };
  // Reading is no test of permissions for a privileged user.
  if (::geteuid() != 0) cases.push_back({"locked.vhd", "locked.vhd: openBinaryFile: permission denied (Permission denied)"});
  dir.inside([&] {
    for (const Case& c : cases) {
      try {
        parseTextWithPath(c.path);
        ADD_FAILURE() << c.path << " read";
      } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
    }
  });
}

// A path that is no regular file when it is read (the search found a file there) is skipped
// with its line at once, a FIFO with a writer included: nothing to parse, nothing thrown.
TEST(DesignFileLoading, APathThatIsNoRegularFileIsSkippedNotRead) {
  testing::TempDir dir;
  dir.mkdir("folder.vhd");
  testing::HeldFifo fifo(dir / "fifo.vhd");
  ASSERT_TRUE(fifo.held());
  std::ostringstream err;
  dir.inside([&] {
    std::streambuf* previous = std::cerr.rdbuf(err.rdbuf());
    ParseResultPtr fromFolder = parseTextWithPath("folder.vhd");
    ParseResultPtr fromFifo = parseTextWithPath("fifo.vhd");
    std::cerr.rdbuf(previous);
    EXPECT_EQ(fromFolder, nullptr);
    EXPECT_EQ(fromFifo, nullptr);
  });
  EXPECT_EQ(err.str(),
            "folder.vhd: skipped, not a regular file (a directory)\n"
            "fifo.vhd: skipped, not a regular file (a FIFO)\n");
}

// The servers keep every project file's parse: files that are an error on nearly every line cost
// them no more per byte than the text and the tree, the errors only counted; the same text given
// to lint has every error reported.
TEST(DesignFileLoading, AServerKeepsOfAFilesErrorsOnlyTheirCount) {
  testing::TempDir dir;
  std::string flood = "package p is\n";
  for (int i = 0; i < 999; ++i) flood += "1;\n";
  flood += "end package;\n";
  dir.write("flood.vhd", flood);
  SourceKeys keys(dir.path());
  auto project = parseFileQuiet(keys, {{"work", {dir / "flood.vhd"}}});
  ASSERT_EQ(project.size(), 1u);
  const parser::ParseResult& kept = *project[0].files.at(0).second;
  EXPECT_EQ(testing::unitsAndErrors(kept), "package p@1:1, 999 counted@2:1");
  EXPECT_LE(parseResultBytes(kept), 25 * flood.size());
  EXPECT_EQ(parseTextWithPath(dir / "flood.vhd")->recovered.size(), 999u);
}

}  // namespace
}  // namespace corvane::services
