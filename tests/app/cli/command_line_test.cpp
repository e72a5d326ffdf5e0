/*
 * Hands command lines to readCommandLine and checks which of its results comes back: a filled
 * Options record, an empty optional for the version flag, or a CommandLineExit with a text, a
 * stream and a status. The parsing tests write their lines as plain strings, which words() splits
 * first. The last test parses nothing: it walks the command grammar from topLevel() down, collects
 * the levels and their switches, and measures the help texts stored there.
 */
#include "app/cli/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/command_grammar.h"

namespace {

using namespace corvane::app;

// Splits at white space only, without the quoting rules of a shell, so a test line cannot hold an
// empty argument or one with a space in it. The empty line gives an empty list, which stands for a
// call without arguments.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> list;
  for (std::string word; in >> word;) list.push_back(word);
  return list;
}

// Options can be absent in two ways: the result is a CommandLineExit, which makes the pointer
// null, or it is the version answer, an optional without a value. Both are recorded as a failure
// and give default options, so the remaining lines of the calling test are still checked.
Options parsed(const std::string& line) {
  CommandLine commandLine = readCommandLine(words(line), "corvane");
  const auto* options = std::get_if<std::optional<Options>>(&commandLine);
  if (options == nullptr || !*options) {
    ADD_FAILURE() << "no options from: " << line;
    return Options{};
  }
  return **options;
}

TEST(CommandLine, FillsTheRecordsOfEveryCommand) {
  struct Case {
    std::string line;
    Options expected;
  };
  // The meaning of -c depends on its side of the command word: in "-c x.yaml lint -c" the first
  // names the configuration file and the second asks for compact output. Short options can be
  // joined, so "-Rkec -oout" reads as -R, -k ec and -o out. After "--" every word is an input,
  // even --help. A value may start with a minus sign, as in "-l -3". "lsp --stdio" is accepted but
  // sets neither flag of the record.
  const std::vector<Case> cases = {
      {"-c cfg.yaml check-config", {"cfg.yaml", CheckConfig{}}},
      {"ctags -R", {std::nullopt, CTagsOptions{}}},
      {"ctags top.vhd -k ec -o out", {std::nullopt, CTagsOptions{"top.vhd", "out", "ec"}}},
      {"ctags -Rkec -oout", {std::nullopt, CTagsOptions{std::nullopt, "out", "ec"}}},
      {"lint", {std::nullopt, LintOptions{}}},
      {"lint a.vhd -c b.vhd", {std::nullopt, LintOptions{{"a.vhd", "b.vhd"}, true}}},
      {"-c x.yaml lint -c", {"x.yaml", LintOptions{{}, true}}},
      {"lint -- -c --help", {std::nullopt, LintOptions{{"-c", "--help"}, false}}},
      {"server", {std::nullopt, ServerOptions{}}},
      {"server my.sock --log", {std::nullopt, ServerOptions{"my.sock", false, true}}},
      {"server --prof", {std::nullopt, ServerOptions{std::nullopt, true, false}}},
      {"lsp --fs-log --lsp-log", {std::nullopt, LSPOptions{true, true}}},
      {"lsp --stdio", {std::nullopt, LSPOptions{false, false}}},
      {"client kill", {std::nullopt, ClientOptions{std::nullopt, ClientKill{}}}},
      {"client -s /tmp/s kill", {std::nullopt, ClientOptions{"/tmp/s", ClientKill{}}}},
      {"client lint", {std::nullopt, ClientOptions{std::nullopt, ClientLint{{}, ClientLintFile{}}}}},
      {"client lint -c a.vhd b.vhd",
       {std::nullopt, ClientOptions{std::nullopt, ClientLint{{{}, true}, ClientLintFile{{"a.vhd", "b.vhd"}}}}}},
      {"client lint --stdin -f top.vhd", {std::nullopt, ClientOptions{std::nullopt, ClientLint{{}, ClientLintStdIn{"top.vhd"}}}}},
      {"client lint -f top.vhd --stdin", {std::nullopt, ClientOptions{std::nullopt, ClientLint{{}, ClientLintStdIn{"top.vhd"}}}}},
      {"rpc info", {std::nullopt, RPCOptions{std::nullopt, RpcInfo{}}}},
      {"rpc -s /tmp/s kill", {std::nullopt, RPCOptions{"/tmp/s", RpcKill{}}}},
      {"rpc lint --file=a.vhd", {std::nullopt, RPCOptions{std::nullopt, RpcLint{"a.vhd"}}}},
      {"rpc parse -f a.vhd", {std::nullopt, RPCOptions{std::nullopt, RpcParse{"a.vhd"}}}},
      {"rpc references -i WORK_Signal", {std::nullopt, RPCOptions{std::nullopt, RpcReferences{"WORK_Signal"}}}},
      {"rpc imprecise-defs -i x", {std::nullopt, RPCOptions{std::nullopt, RpcImpreciseDefs{"x"}}}},
      {"rpc definitions -c 5 -l 12 -f a.vhd",
       {std::nullopt, RPCOptions{std::nullopt, RpcDefinitions{{"a.vhd", 12, 5}}}}},
      {"rpc completions -f a.vhd -l -3 -c 0",
       {std::nullopt, RPCOptions{std::nullopt, RpcCompletions{{"a.vhd", -3, 0}}}}},
  };
  // Whole records are compared, so a field that a line should have left at its default is checked
  // too.
  for (const Case& c : cases) EXPECT_EQ(parsed(c.line), c.expected) << c.line;
}

TEST(CommandLine, ClientLintSwitchesFillTheLintSettings) {
  using corvane::services::LintItem;
  using corvane::services::SeverityLevel;
  // The switch names differ from the field names they fill: --enable-latches sets latchCheck. An
  // item switch sets only whether the item is on and leaves its second member empty. Type checking
  // is a field beside lintConfig, not one of its items.
  Options options = parsed(
      "client lint --disable-type-checking --enable-latches --disable-int-no-range --enable-declared-not-assigned "
      "-l critical");
  // Starts from the defaults, so the comparison also shows that items without a switch on the line
  // stay untouched.
  LintRPCConfig expected;
  expected.typeChecking = false;
  expected.lintConfig.latchCheck = LintItem{true, std::nullopt};
  expected.lintConfig.intNoRange = LintItem{false, std::nullopt};
  expected.lintConfig.declaredNotAssigned = LintItem{true, std::nullopt};
  expected.lintConfig.threshold = SeverityLevel::SeverityCritical;
  const auto& client = std::get<ClientOptions>(options.command);
  EXPECT_EQ(std::get<ClientLint>(client.command).lintOpts.lintRpcConfig, expected);
}

TEST(CommandLine, VersionFlagGivesNoOptions) {
  for (const char* line : {"-v", "--version"}) {
    CommandLine commandLine = readCommandLine(words(line), "corvane");
    const auto* options = std::get_if<std::optional<Options>>(&commandLine);
    // A null pointer would mean that the line was refused with a CommandLineExit. The version flag
    // is a success that carries no options, so the alternative must be there and be empty. The
    // assertion also guards the dereference after it.
    ASSERT_NE(options, nullptr) << line;
    EXPECT_FALSE(options->has_value()) << line;
  }
}

TEST(CommandLine, RejectedLinesNameTheFault) {
  struct Case {
    std::string line;
    std::string message;  // the first line of the error output
  };
  // Alternatives are settled by what comes first: after "client lint a.vhd" the --stdin form is
  // closed, and after --stdin a file name is refused. Each enable/disable pair takes one switch,
  // so a repeat or its opposite is invalid. Severity levels are accepted in lower case only.
  // Numbers must be used up entirely: 12x fails, and so does +3 although -3 is read. A guess needs
  // a word close to a command, so "compl" gets none.
  const std::vector<Case> cases = {
      {"", "Missing: (-v|--version | [-c|--config FILE] COMMAND)"},
      {"-v lint", "Invalid argument `lint'"},
      {"-v -c x.yaml", "Invalid option `-c'"},
      {"check-config extra", "Invalid argument `extra'"},
      {"ctags", "Missing: (-R|--recurse | INPUT)"},
      {"ctags -R top.vhd", "Invalid argument `top.vhd'"},
      {"ctags -R top.vhd b.vhd", "Invalid argument `top.vhd': ctags takes one INPUT pattern, and the shell expanded an "
                                 "unquoted one into file names; quote it ('rtl/**/*.vhd')"},
      {"ctags --rec -R", "Invalid option `--rec'"},
      {"lint -c -c", "The option `-c' expects an argument."},
      {"lint --compact=yes", "Option `--compact' takes no value"},
      {"lsp x", "Invalid argument `x'"},
      {"Lint", "Invalid argument `Lint' (did you mean `lint'?)"},
      {"client", "Missing: COMMAND"},
      {"client lint --stdin", "Missing: (-f|--filename FILE)"},
      {"client lint a.vhd --stdin", "Invalid option `--stdin'"},
      {"client lint --stdin -f b.vhd a.vhd", "Invalid argument `a.vhd'"},
      {"client lint --enable-latches --disable-latches", "Invalid option `--disable-latches'"},
      {"client lint --enable-linting --enable-linting", "Invalid option `--enable-linting'"},
      {"client lint -l verbose", "option -l: Could not parse severity level threshold"},
      {"client lint -l Error", "option -l: Could not parse severity level threshold"},
      {"rpc", "Missing: COMMAND"},
      {"rpc Info", "Invalid argument `Info' (did you mean `info'?)"},
      {"rpc compl", "Invalid argument `compl'"},
      {"rpc info a.vhd", "Invalid argument `a.vhd'"},
      {"rpc lint a.vhd", "Invalid argument `a.vhd'"},
      {"rpc lint", "Missing: (-f|--file FILE)"},
      {"rpc completions -f a.vhd -l 12", "Missing: (-c|--column COL)"},
      {"rpc completions -f a.vhd -l 12x -c 1", "option -l: cannot parse value `12x'"},
      {"rpc completions -f a.vhd -l +3 -c 1", "option -l: cannot parse value `+3'"},
      {"rpc references -i", "The option `-i' expects an argument."},
      {"rpc lint -f a.vhd -f b.vhd", "Invalid option `-f'"},
      // An option of an enclosing level after the command word, where the line then fails: the
      // option is named, with where it goes.
      {"lint --config alt.yaml rtl/*.vhd",
       "Misplaced option `--config': it goes before the command word `lint' (--config alt.yaml lint ...)"},
      {"lint --config=alt.yaml a.vhd",
       "Misplaced option `--config': it goes before the command word `lint' (--config alt.yaml lint ...)"},
      {"ctags --config alt.yaml -R",
       "Misplaced option `--config': it goes before the command word `ctags' (--config alt.yaml ctags ...)"},
      {"client lint -s my.sock a.vhd",
       "Misplaced option `-s': it goes before the command word `lint' (client -s my.sock lint ...)"},
      // Also where the command could have ended before the option.
      {"check-config --config alt.yaml",
       "Misplaced option `--config': it goes before the command word `check-config' (--config alt.yaml "
       "check-config ...)"},
      {"lint a.vhd --config x.yaml",
       "Misplaced option `--config': it goes before the command word `lint' (--config x.yaml lint ...)"},
      {"lint -c -c x.yaml", "Misplaced option `-c': it goes before the command word `lint' (-c x.yaml lint ...)"},
      {"rpc info -s my.sock", "Misplaced option `-s': it goes before the command word `info' (rpc -s my.sock info ...)"},
      // After `lint`, -c is the compact form: a configuration file there is refused with the same hint.
      {"lint -c alt.yaml rtl/*.vhd",
       "Invalid argument `alt.yaml': lint reads VHDL files, not a configuration file (-c after the command word "
       "asks for the compact form); the configuration file goes before the command word `lint' (--config "
       "alt.yaml lint ...)"},
      {"lint a.vhd b.yml",
       "Invalid argument `b.yml': lint reads VHDL files, not a configuration file; the configuration file goes "
       "before the command word `lint' (--config b.yml lint ...)"},
  };
  for (const Case& c : cases) {
    CommandLine commandLine = readCommandLine(words(c.line), "corvane");
    const auto* exit = std::get_if<CommandLineExit>(&commandLine);
    // Ends the whole test at the first line that is wrongly accepted, since the checks below need
    // the pointer.
    ASSERT_NE(exit, nullptr) << c.line;
    // Cuts off everything after the first line, so these cases do not depend on the wording of the
    // help screens.
    EXPECT_EQ(exit->text.substr(0, exit->text.find('\n')), c.message) << c.line;
    EXPECT_TRUE(exit->toStandardError) << c.line;
    EXPECT_EQ(exit->status, 1) << c.line;
  }
}

}  // namespace

namespace {

// Declared ahead because the two functions call each other: a level holds a grammar, and its
// commands lead to further levels.
void collectLevels(const corvane::app::cli::Node& node, std::vector<const corvane::app::cli::Level*>& levels);

// Adds a level before the levels below it. The list borrows pointers into the grammar, so the
// grammar must outlive it. The walk keeps no record of visited levels and ends only because no
// command leads back to an enclosing level.
void collectLevel(const corvane::app::cli::Level& level, std::vector<const corvane::app::cli::Level*>& levels) {
  levels.push_back(&level);
  collectLevels(level.grammar, levels);
}

// Commands can hang on any node, not just on the root of a grammar, so the children are searched
// as well. Each entry must have a level, since the pointer is followed unchecked.
void collectLevels(const corvane::app::cli::Node& node, std::vector<const corvane::app::cli::Level*>& levels) {
  for (const corvane::app::cli::CommandEntry& entry : node.commands) collectLevel(*entry.level, levels);
  for (const corvane::app::cli::Node& child : node.children) collectLevels(child, levels);
}

// The switches of a level with what their help says, the unnamed ones left out.
void namedSwitches(const corvane::app::cli::Node& node, std::vector<const corvane::app::cli::Node*>& out) {
  using corvane::app::cli::NodeKind;
  // Only children are followed, never node.commands, so the switches of a sub-command are counted
  // for its own level and not for the one above.
  if (node.kind == NodeKind::Flag || node.kind == NodeKind::Option) out.push_back(&node);
  for (const corvane::app::cli::Node& child : node.children) namedSwitches(child, out);
}

// Counts runs of characters between white space, so "Stop the server" gives 3 and an empty text 0.
std::size_t wordCount(const std::string& text) {
  std::istringstream in(text);
  std::size_t count = 0;
  for (std::string word; in >> word;) ++count;
  return count;
}

// Every help screen says what its command does in a sentence, not a word, and lists every switch
// with what it does; the lint item pairs, too many to list one by one, are described together.
TEST(CommandLine, EveryHelpScreenDescribesItsCommandAndEverySwitch) {
  std::vector<const corvane::app::cli::Level*> levels;
  collectLevel(corvane::app::topLevel(), levels);
  // Keeps the loops below from passing because the walk found nothing. The commands used in the
  // tests above already make 18 levels: the top one, seven commands, two under client and eight
  // under rpc.
  ASSERT_GT(levels.size(), 15u);
  for (const corvane::app::cli::Level* level : levels) {
    // The top level is the one with an empty path, and its text is in the header instead of the
    // description.
    const std::string& about = level->path.empty() ? level->header : level->description;
    EXPECT_GE(wordCount(about), 6u) << "`" << level->path << "`: " << about;
    std::vector<const corvane::app::cli::Node*> switches;
    namedSwitches(level->grammar, switches);
    for (const corvane::app::cli::Node* node : switches) {
      // Decided by the name alone, so --enable-linting counts as one of a pair too. For such a
      // switch the level's details must hold the shared description, and its own help text is not
      // measured.
      bool pair = node->longName.starts_with("enable-") || node->longName.starts_with("disable-");
      if (pair) {
        EXPECT_NE(level->details.find("--enable-ITEM/--disable-ITEM"), std::string::npos) << level->path;
      } else {
        EXPECT_GE(wordCount(node->help), 3u) << "`" << level->path << "` --" << node->longName << ": " << node->help;
      }
    }
  }
}

}  // namespace
