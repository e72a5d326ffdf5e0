#include "services/project/glob_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "services/temp_dir.h"

namespace {

using corvane::services::GlobPattern;
using corvane::services::globSearch;
using corvane::testing::TempDir;

std::vector<std::string> search(const std::string& pattern, const std::string& directory) {
  return globSearch(GlobPattern::compile(pattern), directory);
}

// A pattern without wildcards is looked up instead of walked; it must find what the walk finds.
// Each literal pattern is checked against the expected paths, alone and through one searcher that
// keeps what it learnt from the cases before, and, where one is given, against a twin with a
// bracket expression that matches the same names and so takes the walk. A literal path names what
// it names, also through a link to a directory above it, which a wildcard does not lead through.
TEST(GlobSearch, ALiteralPatternFindsWhatTheWalkFinds) {
  TempDir dir;
  dir.write("a.vhd", "");
  dir.write(".hidden.vhd", "");
  dir.write("rtl/b.vhd", "");
  dir.write("rtl/sub/c.vhd", "");
  std::filesystem::create_directory_symlink("rtl", dir / "link");
  std::filesystem::create_symlink("missing", dir / "dangling.vhd");
  std::filesystem::create_directory_symlink("..", dir / "rtl/loop");
  struct Case {
    std::string pattern;
    std::string twin;  // empty: none
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"a.vhd", "[a].vhd", {"a.vhd"}},
      {"./a.vhd", "./[a].vhd", {"a.vhd"}},
      {"rtl//sub/c.vhd", "rtl//sub/[c].vhd", {"rtl/sub/c.vhd"}},
      {"link/b.vhd", "[l]ink/b.vhd", {"link/b.vhd"}},
      {"dangling.vhd", "[d]angling.vhd", {"dangling.vhd"}},
      {".hidden.vhd", "", {".hidden.vhd"}},
      {"rtl", "[r]tl", {"rtl"}},
      {"rtl/", "[r]tl/", {}},
      {"missing.vhd", "", {}},
      {"a.vhd/x", "[a].vhd/x", {}},
      {"rtl/../a.vhd", "rtl/../[a].vhd", {}},
      {"rtl/./b.vhd", "rtl/./[b].vhd", {"rtl/b.vhd"}},
      {"rtl/loop/a.vhd", "", {"rtl/loop/a.vhd"}},
      {"rtl/sub/.", "", {}},
  };
  EXPECT_EQ(search("rtl/loop/[a].vhd", dir.path()), std::vector<std::string>{dir / "rtl/loop/a.vhd"});
  EXPECT_EQ(search("rtl/[l]oop/a.vhd", dir.path()), std::vector<std::string>{});
  corvane::services::GlobSearcher shared(dir.path());
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& path : c.found) expected.push_back(dir / path);
    EXPECT_EQ(search(c.pattern, dir.path()), expected) << c.pattern;
    EXPECT_EQ(shared.find(GlobPattern::compile(c.pattern)), expected) << c.pattern;
    if (!c.twin.empty()) {
      EXPECT_EQ(search(c.twin, dir.path()), expected) << c.twin;
    }
  }
  dir.inside([&] {
    EXPECT_EQ(search("rtl/b.vhd", "."), std::vector<std::string>{"./rtl/b.vhd"});
    EXPECT_EQ(search("rtl/b.vhd", ""), std::vector<std::string>{"rtl/b.vhd"});
    return 0;
  });
  EXPECT_EQ(search(dir.path().substr(1) + "/a.vhd", "/"), std::vector<std::string>{dir / "a.vhd"});
}

// The search takes the status of a regular file it finds anyway: its size comes with it. A literal
// pattern's link and a directory leave it unknown; a walk follows a link to its file.
TEST(GlobSearch, ARegularFileComesWithItsSize) {
  TempDir dir;
  dir.write("a.vhd", "12345");
  dir.write("rtl/b.vhd", "1");
  dir.write("empty.vhd", "");
  std::filesystem::create_symlink("a.vhd", dir / "link.vhd");
  struct Case {
    std::string pattern;
    std::vector<std::int64_t> sizes;
  };
  const std::vector<Case> cases = {
      {"a.vhd", {5}},       {"rtl/b.vhd", {1}},   {"empty.vhd", {0}}, {"link.vhd", {-1}},
      {"rtl", {-1}},        {"missing.vhd", {}},  {"[a].vhd", {5}},   {"rtl/*.vhd", {1}},
      {"*.vhd", {5, 0, 5}}, {"[r]tl", {-1}},
  };
  corvane::services::GlobSearcher searcher(dir.path());
  for (const Case& c : cases) {
    std::vector<std::int64_t> sizes;
    for (const corvane::services::GlobMatch& match : searcher.findWithSizes(GlobPattern::compile(c.pattern))) {
      sizes.push_back(match.size);
    }
    EXPECT_EQ(sizes, c.sizes) << c.pattern;
  }
}

// Patterns over one tree read each directory once: what the first listing did not see, the
// searcher's later patterns do not see either, while a new searcher does.
TEST(GlobSearch, ASearcherListsEachDirectoryOnceForAllItsPatterns) {
  TempDir dir;
  dir.write("rtl/a.vhd", "");
  corvane::services::GlobSearcher searcher(dir.path());
  EXPECT_EQ(searcher.find(GlobPattern::compile("**/*.vhdl")), std::vector<std::string>{});
  dir.write("rtl/b.vhd", "");
  EXPECT_EQ(searcher.find(GlobPattern::compile("**/*.vhd")), std::vector<std::string>{dir / "rtl/a.vhd"});
  EXPECT_EQ(search("**/*.vhd", dir.path()), (std::vector<std::string>{dir / "rtl/a.vhd", dir / "rtl/b.vhd"}));
}

// One walk for several patterns gives each pattern the matches, sizes and order that a search of
// that pattern alone gives, a literal one among them.
TEST(GlobSearch, OneWalkForSeveralPatternsGivesEachItsOwnMatches) {
  TempDir dir;
  for (const char* file : {"a.vhd", "rtl/b.vhdl", "rtl/c.vhd", "rtl/deep/a.vhd", "tb/x.txt"}) dir.write(file, "--");
  const std::vector<std::string> texts = {"**/*.vhdl", "**/*.vhd", "rtl/c.vhd", "**/a.*", "none/**"};
  std::vector<GlobPattern> patterns;
  for (const std::string& text : texts) patterns.push_back(GlobPattern::compile(text));
  std::vector<std::vector<std::pair<std::string, std::int64_t>>> together(patterns.size());
  corvane::services::GlobSearcher(dir.path()).forEachMatchOfEach(
      patterns, [&](std::size_t pattern, corvane::services::GlobMatch match) {
        together.at(pattern).emplace_back(match.path, match.size);
      });
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    std::vector<std::pair<std::string, std::int64_t>> alone;
    for (const auto& match : corvane::services::GlobSearcher(dir.path()).findWithSizes(patterns[i]))
      alone.emplace_back(match.path, match.size);
    EXPECT_EQ(together[i], alone) << texts[i];
  }
  EXPECT_EQ(together[1].size(), 3u);
}

// A wildcard never leads through a link to the search directory or a folder that holds it (its
// parent, "/"): only a pattern that names the link without one does, as a literal path does, while
// links to other folders are followed. In one walk for several patterns, each still finds only its
// own matches.
TEST(GlobSearch, AWildcardNeverLeadsThroughALinkToAFolderAroundTheTree) {
  TempDir dir;
  dir.write("proj/src/a.vhd", "");
  dir.write("beside/b.vhd", "");
  std::filesystem::create_directory_symlink("..", dir / "proj/up");
  std::filesystem::create_directory_symlink("/", dir / "proj/root");
  std::filesystem::create_directory_symlink("../beside", dir / "proj/vendor");
  std::filesystem::create_directory_symlink("..", dir / "proj/src/back");
  struct Case {
    std::string pattern;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"**/*.vhd", {"src/a.vhd", "vendor/b.vhd"}},
      {"*/*.vhd", {"src/a.vhd", "vendor/b.vhd"}},
      {"**/b.vhd", {"vendor/b.vhd"}},
      {"up/beside/*.vhd", {"up/beside/b.vhd"}},
      {"up/**/*.vhd", {"up/beside/b.vhd"}},
      {"[u]p/beside/*.vhd", {}},
      {"src/back/src/*.vhd", {"src/back/src/a.vhd"}},
      {"src/back/**/a.vhd", {"src/back/src/a.vhd"}},
  };
  const std::string project = dir / "proj";
  std::vector<GlobPattern> patterns;
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& path : c.found) expected.push_back(project + "/" + path);
    EXPECT_EQ(search(c.pattern, project), expected) << c.pattern;
    patterns.push_back(GlobPattern::compile(c.pattern));
  }
  std::vector<std::vector<std::string>> together(patterns.size());
  corvane::services::GlobSearcher(project).forEachMatchOfEach(
      patterns, [&](std::size_t pattern, corvane::services::GlobMatch match) {
        together.at(pattern).push_back(match.path);
      });
  for (std::size_t i = 0; i < patterns.size(); ++i) EXPECT_EQ(together[i], search(cases[i].pattern, project)) << i;
}

// A link into a pseudo file system leads to the kernel's folders (other processes' through
// /proc/PID/cwd, devices that never end), which a walk passes over; a literal path still names
// what it names.
TEST(GlobSearch, AWalkPassesOverPseudoFileSystems) {
  TempDir dir;
  dir.write("proj/rtl/a.vhd", "");
  std::filesystem::create_directory_symlink("/proc", dir / "proj/rtl/up");
  std::filesystem::create_directory_symlink("/sys", dir / "proj/sys");
  std::filesystem::create_directory_symlink("/dev", dir / "proj/dev");
  const std::string project = dir / "proj";
  struct Case {
    std::string pattern;
    std::vector<std::string> found;
  };
  const std::vector<Case> cases = {
      {"**/*.vhd", {"rtl/a.vhd"}},
      {"**/status", {}},
      {"rtl/up/*/status", {}},
      {"sys/**/uevent", {}},
      {"dev/*", {}},
      {"**/null", {}},
      {"rtl/up/self/status", {"rtl/up/self/status"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& path : c.found) expected.push_back(project + "/" + path);
    EXPECT_EQ(search(c.pattern, project), expected) << c.pattern;
  }
}

}  // namespace
