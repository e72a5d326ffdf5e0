/*
 * Runs YAML texts through both configuration loaders by writing each to a temporary directory and
 * reading it back from disk. A bad document comes back as the string alternative of the result,
 * while a file that cannot be read throws, so the two kinds of failure are tested differently. The
 * parameterized table fixes the error texts and, through them, the order in which keys are
 * decoded. The later tests compare whole decoded structures and cover the reader's limits on
 * nesting, alias expansion and repeated keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "held_fifo.h"
#include "services/config/config.h"
#include "temp_dir.h"

namespace corvane::services {
namespace {

// Holds plain pointers, which is sound because the table fills them with string literals that live
// as long as the program. A null editorError skips only the comparison of the text: the editor's
// loader must still fail.
struct ConfigCase {
  const char* yaml;
  const char* error;        // loadConfigFile's error text, or "" when it loads
  const char* editorError;  // the language server's text, or nullptr when not checked
};

class ConfigFileTable : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigFileTable, LoadsOrFailsWithItsText) {
  const ConfigCase& c = GetParam();
  testing::TempDir dir;
  std::string path = dir.write("corvane-config.yaml", c.yaml);
  auto loaded = loadConfigFile(path);
  // Both loaders read the same file, so a document that one accepts and the other refuses fails
  // the test whichever way round it is.
  auto editor = loadConfigFileForEditor(path);
  if (std::string(c.error).empty()) {
    // The message after << is evaluated only when the check fails, so std::get does not throw for
    // a configuration that loaded.
    EXPECT_TRUE(std::holds_alternative<LoadedConfig>(loaded)) << std::get<std::string>(loaded);
    EXPECT_TRUE(std::holds_alternative<Config>(editor));
    return;
  }
  // Has to be fatal, because std::get on the next line would throw if the document had loaded.
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  EXPECT_EQ(std::get<std::string>(loaded), c.error);
  ASSERT_TRUE(std::holds_alternative<std::string>(editor));
  if (c.editorError != nullptr) EXPECT_EQ(std::get<std::string>(editor), c.editorError);
}

// Rows with two faults show which is met first. CheckOnChange is decoded before Libraries, Lint
// before TypeCheck, DeclaredNotRead before IntNoRange, the lint items before Threshold, and Entity
// before Type. Inside an item, enabled comes before severity. Reordering the decoder changes these
// texts. Keys match by exact case: "typecheck: 5" loads as an unknown key, but "Name: a" leaves
// the required name missing. The editor's text adds a prefix and a path with indexes from 0, so
// the second path of the second library is $.Libraries[1].paths[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFileTable,
    ::testing::Values(
        ConfigCase{"{}", "", nullptr},
        ConfigCase{"typecheck: 5\nOther: [1, 2]\n", "", nullptr},
        ConfigCase{"TypeCheck: \"yes\"\n", "expected Bool, encountered String",
                   "Error parsing config file: $.TypeCheck: expected Bool, encountered String"},
        ConfigCase{"FancySyntaxErrors: 1\n", "expected Bool, encountered Number",
                   "Error parsing config file: $.FancySyntaxErrors: expected Bool, encountered Number"},
        ConfigCase{"CheckOnChange: [a]\n", "expected Bool, encountered Array",
                   "Error parsing config file: $.CheckOnChange: expected Bool, encountered Array"},
        ConfigCase{"TypeCheck: {a: 1}\n", "expected Bool, encountered Object",
                   "Error parsing config file: $.TypeCheck: expected Bool, encountered Object"},
        ConfigCase{"Libraries: {a: 1}\n", "expected [a], encountered Object",
                   "Error parsing config file: $.Libraries: expected [a], encountered Object"},
        ConfigCase{"Libraries: true\n", "expected [a], encountered Boolean",
                   "Error parsing config file: $.Libraries: expected [a], encountered Boolean"},
        // Key order in the file does not matter, only the decoding order.
        ConfigCase{"Libraries: text\nCheckOnChange: 3\n", "expected Bool, encountered Number",
                   "Error parsing config file: $.CheckOnChange: expected Bool, encountered Number"},
        ConfigCase{"- a\n- b\n", "expected Config, encountered Array",
                   "Error parsing config file: $: expected Config, encountered Array"},
        ConfigCase{"hello\n", "expected Config, encountered String",
                   "Error parsing config file: $: expected Config, encountered String"},
        ConfigCase{"", "expected Config, encountered Null",
                   "Error parsing config file: $: expected Config, encountered Null"},
        // Library mappings.
        ConfigCase{"Libraries:\n  - lib\n", "LibMapping", "Error parsing config file: $.Libraries[0]: LibMapping"},
        ConfigCase{"Libraries:\n  - {}\n", "key \"name\" not present",
                   "Error parsing config file: $.Libraries[0]: key \"name\" not present"},
        ConfigCase{"Libraries:\n  - {Name: a, Paths: []}\n", "key \"name\" not present", nullptr},
        ConfigCase{"Libraries:\n  - name: 3\n", "expected Text, encountered Number",
                   "Error parsing config file: $.Libraries[0].name: expected Text, encountered Number"},
        ConfigCase{"Libraries:\n  - name: true\n", "expected Text, encountered Boolean", nullptr},
        ConfigCase{"Libraries:\n  - name: a\n", "key \"paths\" not present",
                   "Error parsing config file: $.Libraries[0]: key \"paths\" not present"},
        ConfigCase{"Libraries:\n  - name: a\n    paths: x.vhd\n", "expected [a], encountered String",
                   "Error parsing config file: $.Libraries[0].paths: expected [a], encountered String"},
        ConfigCase{"Libraries:\n  - {name: a, paths: []}\n  - {name: b, paths: [x, 1]}\n",
                   "expected String, encountered Number",
                   "Error parsing config file: $.Libraries[1].paths[1]: expected String, encountered Number"},
        ConfigCase{"Libraries:\n  - {name: '', paths: [''], comment: extra}\n", "", nullptr},
        // Lint section: failures carry the root's location, not "Lint".
        ConfigCase{"Lint: false\n", "LintConfig", "Error parsing config file: $: LintConfig"},
        ConfigCase{"Lint: 3\nTypeCheck: text\n", "LintConfig", nullptr},
        ConfigCase{"Lint: {Threshold: error}\n", "severity", "Error parsing config file: $: severity"},
        ConfigCase{"Lint: {Threshold: 3}\n", "severity", nullptr},
        ConfigCase{"Lint: {LatchCheck: Error}\n", "Lint item", "Error parsing config file: $: Lint item"},
        ConfigCase{"Lint: {LatchCheck: {severity: critical}}\n", "severity", nullptr},
        ConfigCase{"Lint: {IntNoRange: [1], DeclaredNotRead: {enabled: 1, severity: bad}}\n",
                   "expected Bool, encountered Number",
                   "Error parsing config file: $.enabled: expected Bool, encountered Number"},
        ConfigCase{"Lint: {Threshold: bad, IntNoRange: text}\n", "Lint item", nullptr},
        ConfigCase{"Lint: {declarednotassigned: 3, VariableNotWritten: 4}\n", "", nullptr},
        // Tags section.
        ConfigCase{"Tags: [e, a]\n", "Tags config", "Error parsing config file: $.Tags: Tags config"},
        ConfigCase{"Tags: {Signal: 1}\n", "expected Bool, encountered Number",
                   "Error parsing config file: $.Tags.Signal: expected Bool, encountered Number"},
        ConfigCase{"Tags: {Type: 1, Entity: []}\n", "expected Bool, encountered Array", nullptr},
        ConfigCase{"Tags: {InstanceIgnoreRegex: true}\n", "expected String, encountered Boolean",
                   "Error parsing config file: $.Tags.InstanceIgnoreRegex: expected String, encountered Boolean"},
        ConfigCase{"Tags: {Entity: true, InstanceIgnoreRegex: 'fifo_(a|b'}\n",
                   "InstanceIgnoreRegex is not a valid regular expression: missing ): fifo_(a|b",
                   "Error parsing config file: $.Tags.InstanceIgnoreRegex: InstanceIgnoreRegex is not a valid "
                   "regular expression: missing ): fifo_(a|b"},
        // The YAML reader's own failures, with lines and columns from 1.
        ConfigCase{"a: b: c\n",
                   "Error parsing config file: mapping values are not allowed in this context at line 1, column 5",
                   nullptr},
        ConfigCase{"Libraries:\n  - name: a\n  paths: [\n",
                   "Error parsing config file: did not find expected '-' indicator at line 3, column 3 "
                   "(while parsing a block collection at line 2, column 3)",
                   "Error parsing config file: did not find expected '-' indicator at line 3, column 3 "
                   "(while parsing a block collection at line 2, column 3)"},
        ConfigCase{"a: *missing\n", "Error parsing config file: found undefined alias missing at line 1, column 4",
                   nullptr},
        ConfigCase{"? [a]\n: b\n", "Error parsing config file: mapping keys must be scalars at line 1, column 3",
                   nullptr}));

// For documents expected to load. The check cannot be a fatal ASSERT, since those need a function
// returning void, so on a failed load the std::get in the return statement throws and ends the
// calling test.
Config loadOk(const std::string& yaml) {
  testing::TempDir dir;
  auto loaded = loadConfigFile(dir.write("c.yaml", yaml));
  EXPECT_TRUE(std::holds_alternative<LoadedConfig>(loaded)) << std::get<std::string>(loaded);
  return std::get<LoadedConfig>(loaded).config;
}

TEST(ConfigFile, EmptyMappingHasEveryFieldAbsent) {
  EXPECT_EQ(loadOk("{}"), Config{});
  // A key written with null, in any of the YAML spellings used here, counts as not written: no
  // type error, and the result equals that of an empty mapping.
  EXPECT_EQ(loadOk("TypeCheck: null\nLint: ~\nLibraries:\nTags: null\n"), Config{});
}

TEST(ConfigFile, DecodesEveryField) {
  // Mixes the forms a lint item can take: a plain boolean, a mapping with one or both parts, an
  // empty mapping and null. The extra "note" key is ignored. VariableNotWrtten, spelled just so,
  // is the key that fills variableNotWritten.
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
  // Fatal because *config.Lint below is undefined on an empty optional.
  ASSERT_TRUE(config.Lint.has_value());
  LintConfig expectedLint;
  // A plain boolean sets only the enabled part, and a mapping with severity alone sets only the
  // other. The part left out stays nullopt, so it can be told from a written value.
  expectedLint.latchCheck = LintItem{false, std::nullopt};
  expectedLint.declaredNotRead = LintItem{std::nullopt, SeverityLevel::SeverityCritical};
  expectedLint.variableNotWritten = LintItem{true, SeverityLevel::SeverityWarning};
  // "IntNoRange: {}" gives a default item. portNotRead is not assigned in the expected value,
  // because "PortNotRead: null" leaves it untouched.
  expectedLint.intNoRange = LintItem{};
  expectedLint.threshold = SeverityLevel::SeverityError;
  EXPECT_EQ(*config.Lint, expectedLint);
  std::vector<LibMapping> expectedLibraries = {{"ieee_proposed", {"~/ip/**/*.vhd", "src/*.vhd", "src/*.vhd"}},
                                               {"work", {}}};
  EXPECT_EQ(config.Libraries, expectedLibraries);
  // Tags has two forms. Text is kept whole as a TagKindString, while a mapping becomes
  // TagKindEnables, as the next test shows.
  EXPECT_EQ(config.Tags, TagKinds(TagKindString{"eapisPfrCctTb"}));
}

TEST(ConfigFile, TagSwitchesDefaultToOffAndKeepThePattern) {
  // The lower-case "signal: false" is another key, so it neither counts as a repeat nor turns
  // Signal off. Entity with null keeps its default.
  Config config = loadOk("Tags: {Signal: true, signal: false, Entity: null, InstanceIgnoreRegex: ''}\n");
  TagKindConfig expected;
  expected.Signal = true;
  expected.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(InstanceIgnorePattern::compile(""));
  EXPECT_EQ(config.Tags, TagKinds(TagKindEnables{expected}));
}

// The error texts reveal how each scalar was typed: "yes" is a String, while 0x1F and -.5e3 are
// Numbers. A loader using the older YAML 1.1 booleans would accept "yes" and fail here.
TEST(ConfigFile, ScalarsFollowTheCoreSchema) {
  // Quoted words stay strings; plain true/false in three spellings are booleans.
  EXPECT_EQ(loadOk("TypeCheck: True\nCheckOnChange: FALSE\n").CheckOnChange, false);
  testing::TempDir dir;
  auto quoted = loadConfigFile(dir.write("c.yaml", "TypeCheck: 'true'\n"));
  EXPECT_EQ(std::get<std::string>(quoted), "expected Bool, encountered String");
  auto word = loadConfigFile(dir.write("d.yaml", "TypeCheck: yes\n"));
  EXPECT_EQ(std::get<std::string>(word), "expected Bool, encountered String");
  auto hex = loadConfigFile(dir.write("e.yaml", "TypeCheck: 0x1F\n"));
  EXPECT_EQ(std::get<std::string>(hex), "expected Bool, encountered Number");
  auto fraction = loadConfigFile(dir.write("f.yaml", "TypeCheck: -.5e3\n"));
  EXPECT_EQ(std::get<std::string>(fraction), "expected Bool, encountered Number");
}

// An anchor and its alias decode to two equal, separate entries: the list has two libraries, not
// one.
TEST(ConfigFile, AliasesShareTheirValue) {
  Config config = loadOk("Libraries:\n  - &lib {name: a, paths: [x]}\n  - *lib\n");
  std::vector<LibMapping> expected = {{"a", {"x"}}, {"a", {"x"}}};
  EXPECT_EQ(config.Libraries, expected);
}

TEST(ConfigFile, HostileNestingAndAliasBombsAreRefused) {
  testing::TempDir dir;
  // 300 nested lists go past the 256 levels allowed, so the loader must answer with an error
  // instead of recursing without bound.
  std::string deep = "a: " + std::string(300, '[') + std::string(300, ']') + "\n";
  auto nested = loadConfigFile(dir.write("deep.yaml", deep));
  ASSERT_TRUE(std::holds_alternative<std::string>(nested));
  // rfind with position 0 matches only at the start, making this a prefix test that leaves the
  // rest of the message free.
  EXPECT_EQ(std::get<std::string>(nested).rfind("Error parsing config file: values nested deeper than 256 levels", 0),
            0u);

  // Each list refers ten times to the one before. "a" holds 10 values, "b" stands for 100, and
  // "i", the ninth, for 1,000,000,000, all from a few hundred bytes of text. The count must
  // therefore include alias uses, not just the values written.
  std::string bomb = "a: &a [x, x, x, x, x, x, x, x, x, x]\n";
  char previous = 'a';
  for (char name = 'b'; name <= 'i'; ++name) {
    bomb += std::string(1, name) + ": &" + name + " [";
    // The first entry takes no comma, so the line for "b" begins "b: &b [*a, *a".
    for (int i = 0; i < 10; ++i) bomb += std::string(i ? ", *" : "*") + previous;
    bomb += "]\n";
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
    std::string text, failure;
  };
  // The cases repeat a key at the top level, in a nested block mapping and in a flow mapping.
  // Positions count from 1 and point at the second use: in the last text the second "name" begins
  // at character 34.
  for (const Case& c : std::vector<Case>{
           {"Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\nLibraries: []\n",
            "the key \"Libraries\" is repeated at line 4, column 1"},
           {"Libraries: []\nLint:\n  LatchCheck: true\n  LatchCheck: false\n",
            "the key \"LatchCheck\" is repeated at line 4, column 3"},
           {"Libraries: [{name: a, paths: [], name: b}]\n", "the key \"name\" is repeated at line 1, column 34"}}) {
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
  // Needed beside the try block below, which would pass silently if nothing were thrown.
  EXPECT_THROW(loadConfigFile(dir / "missing.yaml"), std::runtime_error);
  try {
    loadConfigFile(dir / "missing.yaml");
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              dir / "missing.yaml" + ": openBinaryFile: does not exist (No such file or directory)");
  }
  // A FIFO with a writer in the file's place is refused at once, never read.
  testing::HeldFifo fifo(dir / "corvane-config.yaml");
  // Without a writer held open, opening the FIFO for reading could block and hang the test, so the
  // setup is confirmed first.
  ASSERT_TRUE(fifo.held());
  try {
    loadConfigFile(dir / "corvane-config.yaml");
    // Reached only if the load returned normally. Without this line such a result would pass, as
    // the text is compared only in the handler.
    ADD_FAILURE() << "a FIFO read as the configuration";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              dir / "corvane-config.yaml" + ": openBinaryFile: inappropriate type (No such device)");
  }
}

}  // namespace
}  // namespace corvane::services
