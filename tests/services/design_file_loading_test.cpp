// Loading design files with the real parser: the project parses, single
// files, and how the bytes of a file reach the parser.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "held_fifo.h"
#include "parsed_units.h"
#include "services/cache/parse_result_bytes.h"
#include "services/io/terminal_codes.h"
#include "services/project/processor_count.h"
#include "services/project/project_parse.h"
#include "temp_dir.h"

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
  EXPECT_EQ(parseTextWithPath(dir.write("crlf.vhd", cases[2].bytes))->designFile[1].infoStart.offset, 18u);
  EXPECT_EQ(parseTextWithPath(dir.write("bad.vhd", cases[4].bytes))->designFile[0].infoStart.offset, 3u + 9u + 2u);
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
