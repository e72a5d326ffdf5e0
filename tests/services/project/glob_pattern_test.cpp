#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

#include "services/project/glob_pattern.h"

namespace corvane::services {
namespace {

struct GlobCase {
  const char* pattern;
  const char* path;
  bool matches;
};

class GlobTable : public ::testing::TestWithParam<GlobCase> {};

TEST_P(GlobTable, Matches) {
  const GlobCase& c = GetParam();
  EXPECT_EQ(GlobPattern::compile(c.pattern).matches(c.path), c.matches) << c.pattern << " vs " << c.path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlobTable,
    ::testing::Values(
        // "*" and "?" stay within one component; case matters.
        GlobCase{"*.vhd", "top.vhd", true}, GlobCase{"*.vhd", "TOP.VHD", false},
        GlobCase{"*.vhd", "top.vhdl", false}, GlobCase{"*.vhd", "src/top.vhd", false},
        GlobCase{"src/*", "src/a/b", false}, GlobCase{"?.vhd", "a.vhd", true}, GlobCase{"?.vhd", "ab.vhd", false},
        GlobCase{"?.vhd", "\xC3\xA9.vhd", true}, GlobCase{"a?b", "a/b", false}, GlobCase{"*", "", true},
        GlobCase{"a*b*c*d", "aXbYcZd", true}, GlobCase{"a*b*c*d", "aXbYcZ", false},
        // "**/" spans any number of whole directories, none included.
        GlobCase{"**/*.vhd", "top.vhd", true}, GlobCase{"**/*.vhd", "a/b/c/top.vhd", true},
        GlobCase{"**/*.vhd", "/abs/path/top.vhd", false}, GlobCase{"/**/*.vhd", "/abs/path/top.vhd", true},
        GlobCase{"src/**/x.vhd", "src/x.vhd", true}, GlobCase{"src/**/x.vhd", "src/a/b/x.vhd", true},
        GlobCase{"src/**/x.vhd", "lib/a/x.vhd", false}, GlobCase{"src/**", "src/a", true},
        GlobCase{"src/**", "src/a/b", false}, GlobCase{"a**/b", "aXY/b", true},
        // Hidden names are matched only by a literal ".".
        GlobCase{"*.vhd", ".x.vhd", false}, GlobCase{"**/*.vhd", ".git/x.vhd", false},
        GlobCase{"**/*.vhd", "a/.hidden/x.vhd", false}, GlobCase{"?x.vhd", ".x.vhd", false},
        GlobCase{"[.]x.vhd", ".x.vhd", false}, GlobCase{".*.vhd", ".x.vhd", true},
        GlobCase{".git/*.vhd", ".git/x.vhd", true}, GlobCase{"a*", "a.b", true},
        // "./" and repeated "/" count for nothing, in path and pattern alike.
        GlobCase{"src/*.vhd", "./src/a.vhd", true}, GlobCase{"./src/*.vhd", "src/a.vhd", true},
        GlobCase{"src//*.vhd", "src/a.vhd", true}, GlobCase{"src/*.vhd", "src///a.vhd", true},
        GlobCase{"src/./*.vhd", "src/a.vhd", true}, GlobCase{"**/./*.vhd", "a/b.vhd", true},
        GlobCase{"**/*.vhd", "a/./b//c.vhd", true}, GlobCase{"**/*.vhd", "./.a/b.vhd", false},
        GlobCase{"/src/*.vhd", "src/a.vhd", false},
        // Bracket expressions.
        GlobCase{"[a-c].vhd", "b.vhd", true}, GlobCase{"[a-c].vhd", "d.vhd", false},
        GlobCase{"[!a-c].vhd", "d.vhd", true}, GlobCase{"[^a-c].vhd", "a.vhd", false},
        GlobCase{"[]].vhd", "].vhd", true}, GlobCase{"[!]].vhd", "a.vhd", true},
        GlobCase{"[a-].vhd", "-.vhd", true}, GlobCase{"[[:digit:]]x", "7x", true},
        GlobCase{"[[:digit:]]x", "ax", false}, GlobCase{"[[:upper:][:digit:]]", "Q", true},
        GlobCase{"[[:alpha:]_]*", "_x", true}, GlobCase{"[é]", "\xC3\xA9", true},
        GlobCase{"a[/]b", "a/b", false}, GlobCase{"a[!x]b", "a/b", false},
        // Number ranges.
        GlobCase{"f<1-20>.vhd", "f7.vhd", true}, GlobCase{"f<1-20>.vhd", "f21.vhd", false},
        GlobCase{"f<1-20>.vhd", "f007.vhd", true}, GlobCase{"f<5->.vhd", "f123456789012345678901.vhd", true},
        GlobCase{"f<-9>.vhd", "f10.vhd", false}, GlobCase{"f<->.vhd", "f0.vhd", true},
        GlobCase{"f<->.vhd", "f.vhd", false}, GlobCase{"f<1-3>3", "f13", true},
        // Malformed constructs stand for their own characters.
        GlobCase{"[abc", "[abc", true}, GlobCase{"[abc", "a", false}, GlobCase{"a[", "a[", true},
        GlobCase{"[[:nope:]]", "[n]", true}, GlobCase{"<1-x>", "<1-x>", true},
        GlobCase{"<12>", "<12>", true}, GlobCase{"<3-", "<3-", true},
        GlobCase{"a\\*", "a\\bc", true},
        // A pattern's literal start: a path without it, or shorter than it, is not matched; a name
        // that the start ends within goes on as one name, a "." in it hiding nothing.
        GlobCase{"/p/gen/**/*.vhd", "/p/gen/a/b.vhd", true}, GlobCase{"/p/gen/**/*.vhd", "/p/real/b.vhd", false},
        GlobCase{"/p/gen/**/*.vhd", "/p/ge", false}, GlobCase{"/p/gen/**/*.vhd", "/p/gen/.a/b.vhd", false},
        GlobCase{"src/ab*", "src/ab.c", true}, GlobCase{"src/ab*", "src/a", false},
        GlobCase{"src/*", "src/.c", false}, GlobCase{"src/x/", "src/x", false}));

TEST(GlobPattern, MayMatchBelowPrunesDirectories) {
  auto pattern = GlobPattern::compile("src/**/*.vhd");
  EXPECT_TRUE(pattern.mayMatchBelow("src"));
  EXPECT_TRUE(pattern.mayMatchBelow("src/a/b"));
  EXPECT_FALSE(pattern.mayMatchBelow("lib"));
  EXPECT_FALSE(pattern.mayMatchBelow("src/.git"));
  EXPECT_FALSE(GlobPattern::compile("*.vhd").mayMatchBelow("src"));
  EXPECT_FALSE(GlobPattern::compile("src").mayMatchBelow("src"));
  EXPECT_TRUE(GlobPattern::compile(".hidden/*.vhd").mayMatchBelow(".hidden"));
}

// A pattern costs a few bytes per character, whatever it holds: a token per character, classes and
// number ranges kept beside the tokens. A long pattern of each kind still matches as a short one.
TEST(GlobPattern, LongPatternsAreSmall) {
  static_assert(sizeof(GlobPattern::Token) <= 8);
  std::string literal(1 << 20, 'a');
  EXPECT_EQ(GlobPattern::compile(literal).literalPath(), literal);
  std::string classes;
  for (int i = 0; i < 1000; ++i) classes += "[ab]<1-9>";
  std::string path;
  for (int i = 0; i < 1000; ++i) path += i % 2 ? "a5" : "b1";
  EXPECT_TRUE(GlobPattern::compile(classes).matches(path));
  EXPECT_FALSE(GlobPattern::compile(classes).matches(path + "c"));
}

// A path of one to four of `parts`, absolute one time in `absoluteOneIn` where that is not 0.
std::string randomPath(std::mt19937& random, const std::vector<std::string>& parts, unsigned absoluteOneIn) {
  std::string path = absoluteOneIn != 0 && random() % absoluteOneIn == 0 ? "/" : "";
  for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n) {
    path += parts[random() % parts.size()];
    if (n > 1) path += "/";
  }
  return path;
}

// Expects the patterns `a` and `b` to match alike on 300 such paths, and with `below` to tell
// alike which directories may hold a match.
void expectSameMatches(const std::string& a, const std::string& b, const std::vector<std::string>& parts,
                       unsigned absoluteOneIn, std::mt19937& random, bool below) {
  const GlobPattern first = GlobPattern::compile(a);
  const GlobPattern second = GlobPattern::compile(b);
  for (int i = 0; i < 300; ++i) {
    const std::string path = randomPath(random, parts, absoluteOneIn);
    EXPECT_EQ(first.matches(path), second.matches(path)) << a << " vs " << path;
    if (below) {
      EXPECT_EQ(first.mayMatchBelow(path), second.mayMatchBelow(path)) << a << " below " << path;
    }
  }
}

// "**/NAME" is matched on the last name alone; "**/**/NAME" means the same and takes the general
// matcher, so the two must agree on every path, hidden and absolute ones included.
TEST(GlobPattern, AnyDirectoriesThenOneNameMatchesAsTheGeneralMatcher) {
  const std::vector<std::string> names = {"*.vhd", "x.vhd", ".*", "*", "?", "[a.]*", "<1-9>.vhd", ".x"};
  const std::vector<std::string> parts = {"a", ".g", "x.vhd", ".x", "7.vhd", "", "b.vhd", "."};
  std::mt19937 random(11);
  for (const std::string& name : names) expectSameMatches("**/" + name, "**/**/" + name, parts, 5, random, true);
}

// A pattern that begins with literal bytes is told apart by them before the general matcher runs
// on the rest; one whose first byte is a bracket expression has no literal start and runs it
// whole, so the two must agree on every path.
TEST(GlobPattern, LiteralStartMatchesAsTheGeneralMatcher) {
  const std::vector<std::string> rests = {"rc/*.vhd", "rc/**/*.vhd", "rc/a*", "rc/a.*", "r*", "rc/.g/*", "rc", "rc/"};
  const std::vector<std::string> parts = {"src", "sr", "a.vhd", ".g", "a", "", "srcx", "."};
  std::mt19937 random(5);
  for (const std::string& rest : rests) expectSameMatches("s" + rest, "[s]" + rest, parts, 0, random, false);
}

TEST(GlobPattern, LongInputsStayFast) {
  std::string stars;
  for (int i = 0; i < 200; ++i) stars += "*a";
  std::string path(3000, 'a');
  EXPECT_FALSE(GlobPattern::compile(stars + "b").matches(path));
  EXPECT_TRUE(GlobPattern::compile(stars).matches(path));
}

}  // namespace
}  // namespace corvane::services
