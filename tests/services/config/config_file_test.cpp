/*
 * Loads small YAML files from a temporary directory and compares the decoded configuration, or the
 * error text, with what is expected. A parameterised table sends each text through loadConfigFile
 * and loadConfigFileForEditor and checks that their messages agree; the single tests after it use
 * loadConfigFile alone, through loadOk where the text must load. Two kinds of failure are kept
 * apart: bad content comes back as a string in the returned variant, while a file that cannot be
 * opened throws. The tests share no files, since each makes its own directory.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "services/config/config.h"
#include "services/held_fifo.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// One row of the table. Messages are compared whole, so a change of wording, line or column in the
// loader has to be repeated in the rows.
struct ConfigCase {
  const char* yaml;
  const char* error;  // loadConfigFile's error text, the file named "corvane-config.yaml", or "" when it loads
};

// The temporary directory's path is not known in advance, so the expected texts name the bare file
// and the real path is replaced before comparing: "/tmp/x/corvane-config.yaml:1:7: Lint" becomes
// "corvane-config.yaml:1:7: Lint". The argument from must not be empty: an empty string is found
// at every position, and the loop would not end.
std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
  // The next search starts behind the inserted text, so a replacement that itself contains from is
  // not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Adds nothing to its base; it gives the TEST_P body GetParam and gives the table below a suite
// name to attach to.
class ConfigFileTable : public ::testing::TestWithParam<ConfigCase> {};

// The language server's text is the command line's, after the words that say the configuration failed.
TEST_P(ConfigFileTable, LoadsOrFailsWithItsText) {
  const ConfigCase& c = GetParam();
  testing::TempDir dir;
  std::string path = dir.write("corvane-config.yaml", c.yaml);
  // Both loaders read the same file, so a difference between their messages can only come from the
  // loaders themselves.
  auto loaded = loadConfigFile(path);
  auto editor = loadConfigFileForEditor(path);
  if (std::string(c.error).empty()) {
    // The streamed message is evaluated only when the check fails. On a text that loaded,
    // std::get<std::string> would throw.
    EXPECT_TRUE(std::holds_alternative<LoadedConfig>(loaded)) << std::get<std::string>(loaded);
    EXPECT_TRUE(std::holds_alternative<Config>(editor));
    return;
  }
  // ASSERT leaves the test when the text loaded after all; with EXPECT the std::get below would
  // throw std::bad_variant_access instead.
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  std::string error = replacedAll(std::get<std::string>(loaded), path, "corvane-config.yaml");
  EXPECT_EQ(error, c.error);
  ASSERT_TRUE(std::holds_alternative<std::string>(editor));
  const std::string prefix = "Error parsing config file: ";
  // The YAML reader's own failures already start with the prefix and must not get it twice: "a: b:
  // c" gives the same text from both loaders. A decoding failure such as "Lint: 3" has no prefix
  // on the command line and gets one in the editor.
  EXPECT_EQ(replacedAll(std::get<std::string>(editor), path, "corvane-config.yaml"),
            error.starts_with(prefix) ? error : prefix + error);
}

// Lines and columns count from 1 and point at the offending value, list indexes count from 0. In
// "TypeCheck: "yes"" the key and colon take columns 1 to 10, so the value's opening quote is at
// 12. A missing key has no place of its own, so the library's mapping is named instead. Keys are
// case-sensitive and unknown ones are ignored, which is why "typecheck: 5" loads. With two bad
// values only the one decoded first is reported: IntNoRange comes before Threshold although it is
// written after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileTable,
    ::testing::Values(
        ConfigCase{"{}", ""},
        ConfigCase{"typecheck: 5\nOther: [1, 2]\n", ""},
        ConfigCase{"TypeCheck: \"yes\"\n", "corvane-config.yaml:1:12: TypeCheck: expected true or false, found \"yes\""},
        ConfigCase{"FancySyntaxErrors: 1\n",
                   "corvane-config.yaml:1:20: FancySyntaxErrors: expected true or false, found a number"},
        ConfigCase{"CheckOnChange: [a]\n", "corvane-config.yaml:1:16: CheckOnChange: expected true or false, found a list"},
        ConfigCase{"TypeCheck: {a: 1}\n", "corvane-config.yaml:1:12: TypeCheck: expected true or false, found a mapping"},
        ConfigCase{"Libraries: {a: 1}\n", "corvane-config.yaml:1:12: Libraries: expected a list of libraries, found a mapping"},
        ConfigCase{"Libraries: true\n", "corvane-config.yaml:1:12: Libraries: expected a list of libraries, found true"},
        // Keys are decoded in a fixed order: the lint section, the switches, the libraries, the tags.
        ConfigCase{"Libraries: text\nCheckOnChange: 3\n",
                   "corvane-config.yaml:2:16: CheckOnChange: expected true or false, found a number"},
        ConfigCase{"- a\n- b\n", "corvane-config.yaml:1:1: expected a mapping of settings such as \"Libraries\", found a list"},
        ConfigCase{"hello\n", "corvane-config.yaml:1:1: expected a mapping of settings such as \"Libraries\", found a string"},
        ConfigCase{"", "corvane-config.yaml: expected a mapping of settings such as \"Libraries\", found nothing"},
        // Libraries.
        ConfigCase{"Libraries:\n  - lib\n",
                   "corvane-config.yaml:2:5: Libraries[0]: expected a library: a mapping with the keys \"name\" and "
                   "\"paths\", found a string"},
        ConfigCase{"Libraries:\n  - {}\n", "corvane-config.yaml:2:5: Libraries[0]: missing the key \"name\""},
        ConfigCase{"Libraries:\n  - nam: work\n    paths: [x]\n",
                   "corvane-config.yaml:2:5: Libraries[0]: missing the key \"name\""},
        ConfigCase{"Libraries:\n  - name: 3\n", "corvane-config.yaml:2:11: Libraries[0].name: expected a library name, found a number"},
        ConfigCase{"Libraries:\n  - name: true\n", "corvane-config.yaml:2:11: Libraries[0].name: expected a library name, found true"},
        ConfigCase{"Libraries:\n  - name: a\n", "corvane-config.yaml:2:5: Libraries[0]: missing the key \"paths\""},
        ConfigCase{"Libraries:\n  - name: a\n    paths: \"*.vhd\"\n",
                   "corvane-config.yaml:3:12: Libraries[0].paths: expected a list of patterns, found a string"},
        ConfigCase{"Libraries:\n  - {name: a, paths: []}\n  - {name: b, paths: [x, 1]}\n",
                   "corvane-config.yaml:3:26: Libraries[1].paths[1]: expected a pattern, found a number"},
        ConfigCase{"Libraries:\n  - {name: '', paths: [''], comment: extra}\n", ""},
        // The lint section: each failure names its item.
        ConfigCase{"Lint: false\n", "corvane-config.yaml:1:7: Lint: expected a mapping of lint items, found false"},
        ConfigCase{"Lint: 3\nTypeCheck: text\n", "corvane-config.yaml:1:7: Lint: expected a mapping of lint items, found a number"},
        ConfigCase{"Lint:\n  Threshold: Loud\n",
                   "corvane-config.yaml:2:14: Lint.Threshold: expected Info, Warning, Critical or Error, found \"Loud\""},
        ConfigCase{"Lint: {Threshold: 3}\n",
                   "corvane-config.yaml:1:19: Lint.Threshold: expected Info, Warning, Critical or Error, found a number"},
        ConfigCase{"Lint:\n  LatchCheck: maybe\n",
                   "corvane-config.yaml:2:15: Lint.LatchCheck: expected true, false or a mapping with \"enabled\" and "
                   "\"severity\", found \"maybe\""},
        ConfigCase{"Lint: {LatchCheck: {severity: critical}}\n",
                   "corvane-config.yaml:1:31: Lint.LatchCheck.severity: expected Info, Warning, Critical or Error, found "
                   "\"critical\""},
        ConfigCase{"Lint: {IntNoRange: [1], DeclaredNotRead: {enabled: 1, severity: bad}}\n",
                   "corvane-config.yaml:1:52: Lint.DeclaredNotRead.enabled: expected true or false, found a number"},
        ConfigCase{"Lint: {Threshold: bad, IntNoRange: text}\n",
                   "corvane-config.yaml:1:36: Lint.IntNoRange: expected true, false or a mapping with \"enabled\" and "
                   "\"severity\", found \"text\""},
        ConfigCase{"Lint: {declarednotassigned: 3, VariableNotWritten: 4}\n", ""},
        // Tags.
        ConfigCase{"Tags: [e, a]\n",
                   "corvane-config.yaml:1:7: Tags: expected a string of kind letters or a mapping of tag switches, found a list"},
        ConfigCase{"Tags: {Signal: 1}\n", "corvane-config.yaml:1:16: Tags.Signal: expected true or false, found a number"},
        ConfigCase{"Tags: {Type: 1, Entity: []}\n", "corvane-config.yaml:1:25: Tags.Entity: expected true or false, found a list"},
        ConfigCase{"Tags: {InstanceIgnoreRegex: true}\n",
                   "corvane-config.yaml:1:29: Tags.InstanceIgnoreRegex: expected a regular expression (a string), found true"},
        ConfigCase{"Tags: {Entity: true, InstanceIgnoreRegex: 'fifo_(a|b'}\n",
                   "corvane-config.yaml:1:43: Tags.InstanceIgnoreRegex: InstanceIgnoreRegex is not a valid regular "
                   "expression: missing ): fifo_(a|b"},
        // The YAML reader's own failures, with lines and columns from 1.
        ConfigCase{"a: b: c\n",
                   "Error parsing config file: corvane-config.yaml:1:5: mapping values are not allowed in this context"},
        ConfigCase{"Libraries:\n  - name: a\n  paths: [\n",
                   "Error parsing config file: corvane-config.yaml:3:3: did not find expected '-' indicator "
                   "(while parsing a block collection at line 2, column 3)"},
        ConfigCase{"a: *missing\n", "Error parsing config file: corvane-config.yaml:1:4: found undefined alias missing"},
        ConfigCase{"? [a]\n: b\n", "Error parsing config file: corvane-config.yaml:1:3: mapping keys must be scalars"},
        // libyaml names no character: a tab looks like spaces; where it names the tab, ours alone.
        ConfigCase{"Libraries:\n\t- name: a\n",
                   "Error parsing config file: corvane-config.yaml:2:1: a tab cannot indent YAML (indent with spaces): "
                   "found character that cannot start any token"},
        ConfigCase{"Libraries:\n  - name: a\n\tpaths: []\n",
                   "Error parsing config file: corvane-config.yaml:3:1: a tab cannot indent YAML (indent with spaces)"},
        ConfigCase{"Libraries:\n  - name: a\n  \tpaths: []\n",
                   "Error parsing config file: corvane-config.yaml:3:3: a tab cannot indent YAML (indent with spaces)"}));

// Loads a text that must be valid and returns its configuration by value, so nothing depends on
// the directory, which is gone on return. ASSERT cannot be used in a function that returns a
// value; after a failed EXPECT the std::get on the last line throws, which also ends the calling
// test.
Config loadOk(const std::string& yaml) {
  testing::TempDir dir;
  auto loaded = loadConfigFile(dir.write("c.yaml", yaml));
  EXPECT_TRUE(std::holds_alternative<LoadedConfig>(loaded)) << std::get<std::string>(loaded);
  return std::get<LoadedConfig>(loaded).config;
}

TEST(ConfigFile, EmptyMappingHasEveryFieldAbsent) {
  EXPECT_EQ(loadOk("{}"), Config{});
  // A null counts as an absent key in each of its spellings: the word, the tilde and nothing at
  // all. Other values of the wrong type are errors, as the table shows for "Libraries: true".
  EXPECT_EQ(loadOk("TypeCheck: null\nLint: ~\nLibraries:\nTags: null\n"), Config{});
}

TEST(ConfigFile, DecodesEveryField) {
  // Covers the long and short forms of a lint item side by side: a plain boolean, a mapping with
  // one or both keys, an unknown key inside it (note), an empty mapping and a null.
  Config config = loadOk(
      "TypeCheck: true\n"
      "FancySyntaxErrors: false\n"
      "CheckOnChange: true\n"
      "Lint:\n"
      "  LatchCheck: false\n"
      "  DeclaredNotRead: {severity: Critical}\n"
      "  VariableNotWrtten: {enabled: true, severity: Warning, note: ignored}\n"
      "  IntNoRange: {}\n"
      "  PortNotRead: null\n"
      "  Threshold: Error\n"
      "Libraries:\n"
      "  - name: ieee_proposed\n"
      "    paths: ['~/ip/**/*.vhd', src/*.vhd, src/*.vhd]\n"
      "  - name: work\n"
      "    paths: []\n"
      "Tags: eapisPfrCctTb\n");
  EXPECT_EQ(config.TypeCheck, true);
  EXPECT_EQ(config.FancySyntaxErrors, false);
  EXPECT_EQ(config.CheckOnChange, true);
  ASSERT_TRUE(config.Lint.has_value());
  LintConfig expectedLint;
  // A plain boolean sets only the switch; the severity stays absent instead of taking a default
  // here.
  expectedLint.latchCheck = LintItem{false, std::nullopt};
  // The reverse case: a severity without "enabled" leaves the switch absent, so the decoder does
  // not take it to mean true.
  expectedLint.declaredNotRead = LintItem{std::nullopt, SeverityLevel::SeverityCritical};
  expectedLint.variableNotWritten = LintItem{true, SeverityLevel::SeverityWarning};
  // An empty mapping gives an item that is present with both of its fields absent. That differs
  // from PortNotRead, whose null leaves no item at all.
  expectedLint.intNoRange = LintItem{};
  expectedLint.threshold = SeverityLevel::SeverityError;
  // Comparing the whole struct also catches fields that should have stayed unset, PortNotRead
  // among them.
  EXPECT_EQ(*config.Lint, expectedLint);
  std::vector<LibMapping> expectedLibraries = {{"ieee_proposed", {"~/ip/**/*.vhd", "src/*.vhd", "src/*.vhd"}},
                                               {"work", {}}};
  EXPECT_EQ(config.Libraries, expectedLibraries);
  // The string form of Tags keeps its letters as one string and has its own alternative in
  // TagKinds, apart from the mapping form tested next.
  EXPECT_EQ(config.Tags, TagKinds(TagKindString{"eapisPfrCctTb"}));
}

TEST(ConfigFile, TagSwitchesDefaultToOffAndKeepThePattern) {
  // The lower-case signal is an unknown key, so it neither switches Signal off again nor counts as
  // a repeated key.
  Config config = loadOk("Tags: {Signal: true, signal: false, Entity: null, InstanceIgnoreRegex: ''}\n");
  TagKindConfig expected;
  expected.Signal = true;
  // compile returns either a pattern or an error text; std::get would throw here if the pattern
  // were refused.
  expected.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(InstanceIgnorePattern::compile(""));
  EXPECT_EQ(config.Tags, TagKinds(TagKindEnables{expected}));
}

TEST(ConfigFile, ScalarsFollowTheCoreSchema) {
  // Quoted words stay strings; plain true/false in three spellings are booleans.
  EXPECT_EQ(loadOk("TypeCheck: True\nCheckOnChange: FALSE\n").CheckOnChange, false);
  testing::TempDir dir;
  const std::string expected = "TypeCheck: expected true or false, found ";
  auto quoted = loadConfigFile(dir.write("c.yaml", "TypeCheck: 'true'\n"));
  // The quotes make 'true' a string, so it is no boolean. The message shows it in double quotes
  // whatever quotes the file used, and column 12 is that of the opening quote.
  EXPECT_EQ(std::get<std::string>(quoted), dir.path() + "/c.yaml:1:12: " + expected + "\"true\"");
  // In the YAML 1.2 core schema yes is an ordinary string, while YAML 1.1 reads it as a boolean.
  auto word = loadConfigFile(dir.write("d.yaml", "TypeCheck: yes\n"));
  EXPECT_EQ(std::get<std::string>(word), dir.path() + "/d.yaml:1:12: " + expected + "\"yes\"");
  auto hex = loadConfigFile(dir.write("e.yaml", "TypeCheck: 0x1F\n"));
  EXPECT_EQ(std::get<std::string>(hex), dir.path() + "/e.yaml:1:12: " + expected + "a number");
  // A sign, no digit before the point and an exponent still make a number.
  auto fraction = loadConfigFile(dir.write("f.yaml", "TypeCheck: -.5e3\n"));
  EXPECT_EQ(std::get<std::string>(fraction), dir.path() + "/f.yaml:1:12: " + expected + "a number");
}

TEST(ConfigFile, AliasesShareTheirValue) {
  Config config = loadOk("Libraries:\n  - &lib {name: a, paths: [x]}\n  - *lib\n");
  // The alias yields a second, equal entry, so the list has two libraries and not one shared or
  // merged one.
  std::vector<LibMapping> expected = {{"a", {"x"}}, {"a", {"x"}}};
  EXPECT_EQ(config.Libraries, expected);
}

TEST(ConfigFile, HostileNestingAndAliasBombsAreRefused) {
  testing::TempDir dir;
  // The brackets are balanced, so the text is well-formed YAML and only its depth, 300 lists
  // against a limit of 256, can get it refused.
  std::string deep = "a: " + std::string(300, '[') + std::string(300, ']') + "\n";
  auto nested = loadConfigFile(dir.write("deep.yaml", deep));
  ASSERT_TRUE(std::holds_alternative<std::string>(nested));
  EXPECT_NE(std::get<std::string>(nested).find("/deep.yaml:1:"), std::string::npos) << std::get<std::string>(nested);
  EXPECT_NE(std::get<std::string>(nested).find(": values nested deeper than 256 levels"), std::string::npos);

  // Each later line is a list of ten aliases of the line before. The list a holds 10 values, b
  // stands for 100, and i for 10 to the power of 9, from a text of only 413 bytes. The limit must
  // therefore stop the count early, before the values are built in memory.
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  char previous = 'a';
  for (char name = 'b'; name <= 'i'; ++name) {
    // name is a char, so it is made a string first; adding it directly to the literal would move a
    // pointer instead of joining text.
    bomb += std::string(1, name) + ": &" + name + " [";
    for (int i = 0; i < 10; ++i) bomb += std::string(i ? ", *" : "*") + previous;
    bomb += "]\n";
    // Keeps each alias pointing at an anchor already defined above it; an alias to a later line
    // would fail as undefined and never reach the limit.
    previous = name;
  }
  auto exploded = loadConfigFile(dir.write("bomb.yaml", bomb));
  ASSERT_TRUE(std::holds_alternative<std::string>(exploded));
  const std::string limit =
      "more than 1000000 values, counting every value in nested lists and mappings and each use of an alias";
  EXPECT_NE(std::get<std::string>(exploded).find(limit), std::string::npos) << std::get<std::string>(exploded);
}

// A key written twice in one mapping is an error that names it and its second line, at any level.
TEST(ConfigFile, RepeatedKeysAreRefused) {
  testing::TempDir dir;
  struct Case {
    // The failure text starts with the colon that follows the path, so finding it also fixes the
    // line and column of the second key.
    std::string text, failure;
  };
  // The three texts repeat a key at the top level, in a nested block mapping and in a mapping
  // written on one line. The vector is a temporary that lives until the loop ends, so the
  // reference c stays valid.
  for (const Case& c : std::vector<Case>{
           {"Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\nLibraries: []\n",
            ":4:1: the key \"Libraries\" is repeated"},
           {"Libraries: []\nLint:\n  LatchCheck: true\n  LatchCheck: false\n",
            ":4:3: the key \"LatchCheck\" is repeated"},
           {"Libraries: [{name: a, paths: [], name: b}]\n", ":1:34: the key \"name\" is repeated"}}) {
    auto loaded = loadConfigFile(dir.write("corvane-config.yaml", c.text));
    ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << c.text;
    EXPECT_NE(std::get<std::string>(loaded).find(c.failure), std::string::npos) << std::get<std::string>(loaded);
  }
  // The same key in two mappings is no repetition.
  EXPECT_FALSE(std::holds_alternative<std::string>(loadConfigFile(
      dir.write("corvane-config.yaml", "Libraries:\n  - {name: a, paths: []}\n  - {name: b, paths: []}\n"))));
}

TEST(ConfigFile, UnreadableFileIsAnIoError) {
  testing::TempDir dir;
  // Proves that the load throws, so the try block below needs no failure of its own and only looks
  // at the text.
  EXPECT_THROW(loadConfigFile(dir / "missing.yaml"), std::runtime_error);
  try {
    loadConfigFile(dir / "missing.yaml");
  } catch (const std::exception& e) {
    // In the expected text the slash binds tighter than the plus, so the path is built first and
    // the message is appended to it.
    EXPECT_EQ(std::string(e.what()),
              dir / "missing.yaml" + ": openBinaryFile: does not exist (No such file or directory)");
  }
  // A FIFO with a writer in the file's place is refused at once, never read.
  testing::HeldFifo fifo(dir / "corvane-config.yaml");
  ASSERT_TRUE(fifo.held());
  try {
    loadConfigFile(dir / "corvane-config.yaml");
    // Needed because nothing else here notices a load that returns normally; without it the test
    // would pass.
    ADD_FAILURE() << "a FIFO read as the configuration";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              dir / "corvane-config.yaml" + ": openBinaryFile: inappropriate type (No such device)");
  }
}

}  // namespace
}  // namespace corvane::services
