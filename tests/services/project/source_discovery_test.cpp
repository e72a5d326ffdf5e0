/*
 * Checks how library patterns are turned into lists of VHDL files and how a file is traced back to
 * its library. The SourceTree tests build a small tree on disk, with hidden names, an upper case
 * extension and links, and search it from the project root and a home directory. Two of them also
 * pass their patterns to buildLibraryPatterns together with a SourceKeys, then look files up by
 * key. The plain tests at the end create no files: they check on strings alone how a pattern is
 * split, how parent steps and a tilde are resolved, and which library wins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "services/project/library_patterns.h"
#include "services/project/source_discovery.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

class SourceTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files are written before the links, because a link can only be created in a directory
    // that already exists, here proj and proj/src.
    for (const char* file : {"proj/src/top.vhd", "proj/src/alu.vhdl", "proj/src/TOP2.VHD", "proj/src/.hidden.vhd",
                             "proj/src/sub/deep.vhd", "proj/.git/x.vhd", "proj/notes.txt", "home/ip/core.vhd",
                             "outside/ext.vhd"}) {
      dir.write(file, "-- vhdl\n");
    }
    // A link back to the project root must not make the walk loop.
    std::filesystem::create_directory_symlink("..", dir / "proj/src/loop");
    // The target lies outside proj, so ext.vhd has two paths: a search through the link reports
    // proj/vendor/ext.vhd, while its key is the path under outside.
    std::filesystem::create_directory_symlink(dir / "outside", dir / "proj/vendor");
  }

  // Relative patterns start at proj and those with "~/" at home. The results keep the order of the
  // libraries passed in.
  std::vector<LibraryPaths> find(std::vector<LibraryPaths> libraries) {
    return findVhdlFiles(dir / "proj", dir / "home", libraries);
  }

  testing::TempDir dir;
};

TEST_F(SourceTree, DefaultLibraryFindsVhdlBeforeVhdAndSkipsHiddenNames) {
  auto found = find(configuredLibraryPaths(std::nullopt));
  std::string p = dir / "proj";
  // The comparison is exact, so order counts: alu.vhdl comes first for its extension, then the
  // .vhd files, with src/top.vhd before the deeper src/sub/deep.vhd. TOP2.VHD is absent because
  // case matters, and nothing is reported through src/loop.
  std::vector<LibraryPaths> expected = {
      {"work", {p + "/src/alu.vhdl", p + "/src/top.vhd", p + "/src/sub/deep.vhd", p + "/vendor/ext.vhd"}}};
  EXPECT_EQ(found, expected);
}

TEST_F(SourceTree, PatternsSearchedFromBaseRootOrHome) {
  std::string p = dir / "proj";
  // Each entry has its own rule. A doubled leading slash still means the file system root. "~ip"
  // is an ordinary name below the project, not a home directory, and "~" alone finds nothing. An
  // empty pattern finds nothing either.
  auto found = find({{"upper", {"src/*.VHD"}},
                     {"abs", {dir.path() + "/outside/*.vhd", "/" + dir.path() + "/outside/*.vhd"}},
                     {"home", {"~/ip/*.vhd", "~ip/*.vhd", "~"}},
                     {"twice", {"src/top.vhd", "./src//top.vhd"}},
                     {"twice", {}},
                     {"none", {"", "nothing/*.vhd"}}});
  // Nothing is merged: a file matched by two patterns is listed twice, even when one spelling was
  // "./src//top.vhd", and the second "twice" entry stays separate with its empty list. Libraries
  // that find no files keep their place.
  std::vector<LibraryPaths> expected = {
      {"upper", {p + "/src/TOP2.VHD"}},
      {"abs", {dir.path() + "/outside/ext.vhd", dir.path() + "/outside/ext.vhd"}},
      {"home", {dir.path() + "/home/ip/core.vhd"}},
      {"twice", {p + "/src/top.vhd", p + "/src/top.vhd"}},
      {"twice", {}},
      {"none", {}}};
  EXPECT_EQ(found, expected);
}

// A wildcard passes over names that begin with a dot, so .git is entered only because the pattern
// spells it out.
TEST_F(SourceTree, HiddenDirectoriesNeedALiteralDot) {
  std::string p = dir / "proj";
  std::vector<LibraryPaths> expected = {{"git", {p + "/.git/x.vhd"}}};
  EXPECT_EQ(find({{"git", {".git/*.vhd"}}}), expected);
}

// ".." steps to the parent as in the shell: the search finds the files, and their library is known
// from the keys the start-up gives them.
TEST_F(SourceTree, ParentStepsFindFilesBesideTheProjectAndTheirLibrary) {
  std::string p = dir / "proj";
  std::vector<LibraryPaths> configured = {{"ext", {"../outside/*.vhd"}},
                                          {"back", {"src/../src/sub/*.vhd", "src/sub/../top.vhd"}},
                                          {"home", {"~/../outside/ext.vhd"}}};
  // The paths found keep the ".." steps as written in the pattern; they are not shortened to the
  // directory they lead to.
  std::vector<LibraryPaths> expected = {{"ext", {p + "/../outside/ext.vhd"}},
                                        {"back", {p + "/src/../src/sub/deep.vhd", p + "/src/sub/../top.vhd"}},
                                        {"home", {dir.path() + "/home/../outside/ext.vhd"}}};
  EXPECT_EQ(find(configured), expected);

  SourceKeys keys(p);
  std::vector<LibraryPatterns> libraries = buildLibraryPatterns(dir / "home", configured, &keys);
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/../outside/ext.vhd"), libraries), "ext");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/sub/deep.vhd"), libraries), "back");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/top.vhd"), libraries), "back");
  // No pattern covers alu.vhdl: "src/sub/../top.vhd" names a single file in src, not the whole
  // directory.
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/alu.vhdl"), libraries), std::nullopt);
}

// A configuration beside the sources may name them by absolute paths: the keys of the files below
// the root are relative to it, and the library is known from them all the same.
TEST_F(SourceTree, AbsolutePatternsGiveTheLibraryOfFilesBelowTheRoot) {
  std::string p = dir / "proj";
  std::vector<LibraryPaths> configured = {{"top", {p + "/src/*.vhd"}},
                                          {"deep", {p + "//src/./sub/deep.vhd"}},
                                          {"any", {p + "/**/*.vhdl"}},
                                          {"back", {p + "/src/../src/sub/*.vhd"}},
                                          {"ext", {dir.path() + "/outside/*.vhd"}}};
  SourceKeys keys(p);
  std::vector<LibraryPatterns> libraries = buildLibraryPatterns(dir / "home", configured, &keys);
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/top.vhd"), libraries), "top");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/sub/deep.vhd"), libraries), "deep");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/alu.vhdl"), libraries), "any");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/vendor/ext.vhd"), libraries), "ext");  // keyed where its link leads
  EXPECT_EQ(libraryOfFile(keys.keyOf(dir.path() + "/outside/ext.vhd"), libraries), "ext");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/notes.txt"), libraries), std::nullopt);

  // In the list above, "deep" stands before "back" and claims deep.vhd. This shorter list shows
  // that the pattern with ".." matches by itself, and that a pattern directly below the root
  // reaches the key "notes.txt".
  configured = {{"back", {p + "/src/../src/sub/*.vhd"}}, {"root", {p + "/*.txt"}}};
  libraries = buildLibraryPatterns(dir / "home", configured, &keys);
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/src/sub/deep.vhd"), libraries), "back");
  EXPECT_EQ(libraryOfFile(keys.keyOf(p + "/notes.txt"), libraries), "root");
}

TEST(SourceDiscovery, StepIntoParents) {
  struct Case {
    SearchPattern given, searched;
  };
  for (const Case& c : std::vector<Case>{
           {{"../ip/*.vhd", "."}, {"ip/*.vhd", "./.."}},
           {{"../../ip/a.vhd", "/b"}, {"ip/a.vhd", "/b/../.."}},
           {{"rtl/../lib//*.vhd", "/b"}, {"lib//*.vhd", "/b/rtl/.."}},
           {{"..//x.vhd", ""}, {"x.vhd", ".."}},
           {{"*/../x.vhd", "/b"}, {"*/../x.vhd", "/b"}},      // after a wildcard: as written
           {{"r[t]l/../x.vhd", "/b"}, {"r[t]l/../x.vhd", "/b"}},
           {{"..", "/b"}, {"..", "/b"}},                      // nothing would be left to match
           {{"src/..x/a.vhd", "/b"}, {"src/..x/a.vhd", "/b"}},
           {{"src/*.vhd", "/b"}, {"src/*.vhd", "/b"}}}) {
    EXPECT_EQ(stepIntoParents(c.given), c.searched) << c.given.pattern;
  }
}

// The arguments are the project base, the home directory and the pattern; the result is the
// remaining pattern and the directory to search it from. All leading slashes go, so "//net/x"
// gives "net/x" from "/". A lone "~" stays a name below the base, whereas expandTilde turns it
// into the home directory.
TEST(SourceDiscovery, SplitSearchPattern) {
  EXPECT_EQ(splitSearchPattern("/b", "/h", ""), (SearchPattern{"", "/b"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "/"), (SearchPattern{"", "/"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "/opt/ip/**/*.vhd"), (SearchPattern{"opt/ip/**/*.vhd", "/"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "//net/x"), (SearchPattern{"net/x", "/"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "~/ip/*.vhd"), (SearchPattern{"ip/*.vhd", "/h"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "~"), (SearchPattern{"~", "/b"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "~ann/x"), (SearchPattern{"~ann/x", "/b"}));
  EXPECT_EQ(splitSearchPattern("/b", "/h", "src/*.vhd"), (SearchPattern{"src/*.vhd", "/b"}));
}

TEST(SourceDiscovery, ExpandTilde) {
  struct Case {
    const char* home;
    const char* path;
    const char* result;
  };
  // Only "~" by itself or before a slash is replaced. Repeated and trailing slashes are dropped,
  // but ".." is kept. A home of "/" must not give "//src", and an empty home leaves the relative
  // path "src".
  for (const Case& c : std::vector<Case>{{"/home/ann", "~", "/home/ann"},
                                         {"/home/ann", "~/", "/home/ann"},
                                         {"/home/ann", "~/src//lib/", "/home/ann/src/lib"},
                                         {"/home/ann", "~//x", "/home/ann/x"},
                                         {"/home/ann", "~/../x", "/home/ann/../x"},
                                         {"/home/ann", "~ann/src", "~ann/src"},
                                         {"/home/ann", "src/~/x", "src/~/x"},
                                         {"/home/ann", "", ""},
                                         {"/", "~/src", "/src"},
                                         {"", "~/src", "src"}}) {
    EXPECT_EQ(expandTilde(c.home, c.path), c.result) << c.path;
  }
}

TEST(LibraryOfFile, FirstLibraryWithAMatchingPattern) {
  // No SourceKeys is passed here, so relative patterns are matched against relative keys as text.
  auto libraries = buildLibraryPatterns(
      "/home/ann", {{"empty", {}}, {"a", {"src/*.vhd"}}, {"b", {"src/top.vhd", "~/ip/*.vhd"}}, {"c", {"/abs/*.vhd"}}});
  // Both "a" and "b" match this file; "a" wins because it is listed first.
  EXPECT_EQ(libraryOfFile("src/top.vhd", libraries), "a");
  EXPECT_EQ(libraryOfFile("./src/top.vhd", libraries), "a");
  EXPECT_EQ(libraryOfFile("src/TOP.VHD", libraries), std::nullopt);
  EXPECT_EQ(libraryOfFile("src/.top.vhd", libraries), std::nullopt);
  EXPECT_EQ(libraryOfFile("/home/ann/ip/core.vhd", libraries), "b");
  // A relative key never meets an absolute pattern, even when only the leading slash differs.
  EXPECT_EQ(libraryOfFile("abs/x.vhd", libraries), std::nullopt);
  EXPECT_EQ(libraryOfFile("/abs/x.vhd", libraries), "c");
  EXPECT_EQ(libraryOfFile("src/top.vhd", {}), std::nullopt);
}

}  // namespace
}  // namespace corvane::services
