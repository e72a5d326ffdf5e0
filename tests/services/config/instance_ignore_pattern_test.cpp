#include "services/config/instance_ignore_pattern.h"

#include <gtest/gtest.h>
#include <regex.h>

#include <string>
#include <vector>

namespace {

using corvane::services::InstanceIgnorePattern;

std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Patterns of a few bytes whose expansion would take gigabytes are refused with a message that
// names the key, as are those that compile beyond the memory bound.
TEST(InstanceIgnorePattern, PatternsBeyondTheBoundAreRefused) {
  struct Case {
    std::string pattern;
    std::string message;  // how the message begins
  };
  const std::vector<Case> cases = {
      {"((((a{1,100}){1,100}){1,100}){1,100})", "InstanceIgnoreRegex is too large: its counted repetitions"},
      {"(fifo_[a-z]{1,100}){1,100}", "InstanceIgnoreRegex is too large: its counted repetitions"},
      {"a{1001}", "InstanceIgnoreRegex is too large: its counted repetitions"},
      {repeated("[a-z]{1000}", 200), "InstanceIgnoreRegex is too large: it needs more than 2 MiB compiled"},
  };
  for (const Case& c : cases) {
    auto compiled = InstanceIgnorePattern::compile(c.pattern);
    ASSERT_TRUE(std::holds_alternative<std::string>(compiled)) << c.pattern.substr(0, 40);
    EXPECT_EQ(std::get<std::string>(compiled).rfind(c.message, 0), 0u) << std::get<std::string>(compiled);
  }
  // Below the bound a counted repetition still works.
  auto near = InstanceIgnorePattern::compile("^(ram_[0-9]{1,10}){1,100}$");
  ASSERT_TRUE(std::holds_alternative<InstanceIgnorePattern>(near));
  EXPECT_TRUE(std::get<InstanceIgnorePattern>(near).ignores("ram_1ram_22"));
}

// Constructs the C library reads in its own way are refused, not read otherwise.
TEST(InstanceIgnorePattern, UnsupportedConstructsAreConfigurationErrors) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\\<fifo", "the word start \\< is not supported"},
      {"fifo\\>", "the word end \\> is not supported"},
      {"(a)\\1", "the back reference \\1 is not supported"},
      {"[[.space.]]", "the collating element [.space.] is not supported"},
      {"[[:word:]]", "invalid character class name [:word:]"},
      {"a{x", "invalid interval {x"},
      {"a{3,1}", "invalid interval {3,1}"},
      {"[a", "unmatched [ in [a"},
  };
  for (const auto& [pattern, reason] : cases) {
    auto compiled = InstanceIgnorePattern::compile(pattern);
    ASSERT_TRUE(std::holds_alternative<std::string>(compiled)) << pattern;
    EXPECT_EQ(std::get<std::string>(compiled), "InstanceIgnoreRegex is not a valid regular expression: " + reason);
  }
}

// Whether the C library's extended regular expressions find the pattern in the name.
bool cLibraryMatches(const std::string& pattern, const std::string& name) {
  regex_t regex;
  EXPECT_EQ(::regcomp(&regex, pattern.c_str(), REG_EXTENDED | REG_NOSUB), 0) << pattern;
  bool found = ::regexec(&regex, name.c_str(), 0, nullptr, 0) == 0;
  ::regfree(&regex);
  return found;
}

// Valid patterns find what the C library's regular expressions find (in the "C" locale), the GNU
// escapes, bracket rules and interval forms included.
TEST(InstanceIgnorePattern, MatchesAsTheCLibraryDoes) {
  const std::vector<std::string> patterns = {
      "fifo",        "^fifo$",    "fif.*",       "o2|ram",        "^(ram|rom)_[0-9]+$", "\\w+_q$",  "\\W",
      "\\s",         "\\S",       "\\bx",        "o\\B",          "\\`fi",              "o\\'",     "\\n",
      "\\a",         "\\.",       "[\\]",        "[]a]",          "[^]a]",              "[a-]",     "[[.a.]]",
      "[[=b=]]",     "[[:upper:]]", "[[:alpha:]_]+$", "x{1}{2}",  "a+?",                "a{,2}b",   "^a{2,}$",
      "^.{4}$",      "^...$",     "caf\xc3\xa9", "[\xc3\xa9]",    "()",                 "a||b",     "x{0}y",
      "$a",          "[%--]",     "}",           "]",
  };
  const std::vector<std::string> names = {"fifo",  "fifo2", "ram_12", "rom_x", "data_q", "a\\b", "]",
                                          "n",     "xx",    "aab",    "b",     "aaa",    "caf\xc3\xa9", "x",
                                          "A_b",   "y",     "%",      "}",     "a-z",    "bell"};
  for (const std::string& pattern : patterns) {
    auto compiled = InstanceIgnorePattern::compile(pattern);
    ASSERT_TRUE(std::holds_alternative<InstanceIgnorePattern>(compiled))
        << pattern << ": " << std::get<std::string>(compiled);
    const InstanceIgnorePattern& ignore = std::get<InstanceIgnorePattern>(compiled);
    for (const std::string& name : names)
      EXPECT_EQ(ignore.ignores(name), cLibraryMatches(pattern, name)) << pattern << " in " << name;
  }
}

// Corner cases of the grammar: a pattern is refused exactly when the C library refuses it, and
// an accepted one finds what the C library finds.
TEST(InstanceIgnorePattern, RefusesWhatTheCLibraryRefuses) {
  const std::vector<std::string> patterns = {
      "^*a",  "*a",   "+a",    "?a",   "{1}a", "(*a)", "a|*b", "|*a", "^+",    "^{2}", "$*",   "a$*",
      "a^*",  "(^*)", "\\b*", "a\\'*", "\\`*a", "a)",   ")",     "a))",  "(a))", "())",  "(a)|)", "x|)",
      "\\)",  ")(",   "(a",    "a**",  "a+*",  "a*{2}", "a{2}*", "(){2}", "()*",  "(|a)", "(a|)",  "(|)",
      "^a*",  "a{,}", "a{}",   "x{",   "\\{",  "a{1,2", "[z-a]", "\\w*", "[a]*", "a|",  "|a",    "a^b",
  };
  const std::vector<std::string> names = {"a", "*a", "b", "ab", "", "aa", "a)", ")", "{", "x{", "(", "|", "a^b"};
  for (const std::string& pattern : patterns) {
    regex_t regex;
    bool cAccepts = ::regcomp(&regex, pattern.c_str(), REG_EXTENDED | REG_NOSUB) == 0;
    if (cAccepts) ::regfree(&regex);
    auto compiled = InstanceIgnorePattern::compile(pattern);
    ASSERT_EQ(std::holds_alternative<InstanceIgnorePattern>(compiled), cAccepts)
        << pattern << (cAccepts ? ": " + std::get<std::string>(compiled) : std::string(" is accepted"));
    if (!cAccepts) continue;
    for (const std::string& name : names)
      EXPECT_EQ(std::get<InstanceIgnorePattern>(compiled).ignores(name), cLibraryMatches(pattern, name))
          << pattern << " in " << name;
  }
  auto refused = InstanceIgnorePattern::compile("^*a");
  EXPECT_EQ(std::get<std::string>(refused),
            "InstanceIgnoreRegex is not a valid regular expression: the repetition * at offset 1 has nothing before "
            "it to repeat");
}

}  // namespace
