#include "services/tags/generate_tags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "parser/design_file.h"
#include "parser/line_ends.h"

namespace {

using namespace corvane::services;
using corvane::parser::ParseResult;
using corvane::parser::runDesignFileParser;

// Every kind of tag: package items (constants one per name, an operator function), a package
// body's subprograms, an entity, an architecture with an unlabelled and a labelled process,
// signals and variables (several names, one tag each; a resolution function, a constraint too
// long for one narrow line), component and entity instantiations with and without library and
// architecture, nested blocks and generates, and the branches that are never walked.
const char* const kFixture = R"(library ieee;
use ieee.std_logic_1164.all;

package util_pkg is
  constant WIDTH, DEPTH : integer := 8;
  type state_t is (idle, busy);
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  function "+"(a, b : word_t) return word_t;
  procedure reset(signal s : out word_t);
  component fifo is
    port (clk : in std_logic);
  end component;
  signal pkg_sig : std_logic;
  alias w is WIDTH;
end package;

package body util_pkg is
  function "+"(a, b : word_t) return word_t;
  function "+"(a, b : word_t) return word_t is
    procedure hidden is
    begin
    end procedure;
  begin
    return a;
  end function;
  procedure reset(signal s : out word_t) is
  begin
  end procedure;
  constant HIDDEN : integer := 1;
end package body;

entity top is
  port (clk : in std_logic);
end entity;

architecture rtl of top is
  signal a, b : std_logic := '0';
  signal bus_q : resolved std_logic_vector(7 downto 0);
  signal mem : mem_t(0 to 1023, 0 to 1023, 0 to 1023, 0 to 1023);
  constant K : integer := 3;
begin
  a <= b;
  process (clk)
    variable v1, v2 : integer;
    constant c : integer := 0;
  begin
  end process;
  clocked : process (clk)
    variable acc : integer;
  begin
  end process;
  u_fifo : fifo port map (clk => clk);
  u_direct : entity work.fifo_impl(rtl) port map (clk => clk);
  u_bare : entity fifo_impl port map (clk => clk);
  gen_outer : for i in 0 to 1 generate
    blk : block
    begin
      gen_inner : if true generate
        u_deep : entity lib2.deep port map (clk => clk);
      else generate
        u_else : entity lib2.deep port map (clk => clk);
      end generate;
    end block;
  end generate;
  gen_case : case 1 generate
    when others =>
      u_case : fifo port map (clk => clk);
  end generate;
end architecture;
)";

std::shared_ptr<const ParseResult> parse(const std::string& text, const std::string& name = "src/top.vhd") {
  auto result = runDesignFileParser(name, text);
  EXPECT_TRUE(result->succeeded());
  EXPECT_TRUE(result->recovered.empty());
  return result;
}

// The tags file's lines (without its header) of the files: every file's tag lines, in byte order
// as the ctags command merges them, each ended by a line feed.
std::string generateTags(const TagKinds& kinds, const std::vector<const ParseResult*>& files) {
  const TagKindConfig config = tagKindConfig(kinds);
  std::vector<std::string> lines;
  for (const ParseResult* file : files) {
    std::vector<std::string> more = fileTagLines(config, *file);
    lines.insert(lines.end(), more.begin(), more.end());
  }
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string tagsOf(const TagKinds& kinds, const std::vector<std::string>& texts) {
  std::vector<std::shared_ptr<const ParseResult>> results;
  std::vector<const ParseResult*> files;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    results.push_back(parse(texts[i], "f" + std::to_string(i) + ".vhd"));
    files.push_back(results.back().get());
  }
  return generateTags(kinds, files);
}

// The kind letters of the lines, in file order.
std::string kindsOf(const std::string& tags) {
  std::string kinds;
  std::istringstream lines(tags);
  for (std::string line; std::getline(lines, line);) kinds += line[line.find("\tkind:") + 6];
  return kinds;
}

TEST(GenerateTags, GoldenFileWithEveryKind) {
  auto result = parse(kFixture);
  std::string tags = generateTags(TagKindString{"eapisPfrCctTbv"}, {result.get()});
  EXPECT_EQ(tags,
            "+\tsrc/top.vhd\t18;\"\tkind:f\tpackagebody:util_pkg\tline:18\n"
            "+\tsrc/top.vhd\t19;\"\tkind:f\tpackagebody:util_pkg\tline:19\n"
            "+\tsrc/top.vhd\t8;\"\tkind:f\tpackage:util_pkg\tline:8\n"
            "DEPTH\tsrc/top.vhd\t5;\"\tkind:c\tpackage:util_pkg\tline:5\n"
            "Unnamed process\tsrc/top.vhd\t43;\"\tkind:p\tarchitecture:rtl\tline:43\n"
            "WIDTH\tsrc/top.vhd\t5;\"\tkind:c\tpackage:util_pkg\tline:5\n"
            "a\tsrc/top.vhd\t37;\"\tkind:s\tarchitecture:rtl\tline:37\tsignature: : std_logic\n"
            "acc\tsrc/top.vhd\t49;\"\tkind:v\tprocess:clocked\tline:49\n"
            "b\tsrc/top.vhd\t37;\"\tkind:s\tarchitecture:rtl\tline:37\tsignature: : std_logic\n"
            "bus_q\tsrc/top.vhd\t38;\"\tkind:s\tarchitecture:rtl\tline:38\t"
            "signature: : resolved std_logic_vector (7 downto 0)\n"
            "clocked\tsrc/top.vhd\t48;\"\tkind:p\tarchitecture:rtl\tline:48\n"
            "fifo\tsrc/top.vhd\t10;\"\tkind:C\tpackage:util_pkg\tline:10\n"
            "mem\tsrc/top.vhd\t39;\"\tkind:s\tarchitecture:rtl\tline:39\t"
            "signature: : mem_t (0 to 1023,0 to 1023,0 to 1023,0 to 1023)\n"
            "reset\tsrc/top.vhd\t26;\"\tkind:r\tpackagebody:util_pkg\tline:26\n"
            "reset\tsrc/top.vhd\t9;\"\tkind:r\tpackage:util_pkg\tline:9\n"
            "rtl\tsrc/top.vhd\t36;\"\tkind:a\tline:36\tsignature: of entity top\n"
            "state_t\tsrc/top.vhd\t6;\"\tkind:t\tpackage:util_pkg\tline:6\n"
            "top\tsrc/top.vhd\t32;\"\tkind:e\tline:32\n"
            "u_bare\tsrc/top.vhd\t54;\"\tkind:i\tarchitecture:rtl\tline:54\tsignature: of entity .fifo_impl()\n"
            "u_deep\tsrc/top.vhd\t59;\"\tkind:i\tarchitecture:rtl\tline:59\tsignature: of entity lib2.deep()\n"
            "u_direct\tsrc/top.vhd\t53;\"\tkind:i\tarchitecture:rtl\tline:53\t"
            "signature: of entity work.fifo_impl(rtl)\n"
            "u_fifo\tsrc/top.vhd\t52;\"\tkind:i\tarchitecture:rtl\tline:52\tsignature: of component fifo\n"
            "util_pkg\tsrc/top.vhd\t17;\"\tkind:b\tline:17\n"
            "util_pkg\tsrc/top.vhd\t4;\"\tkind:P\tline:4\n"
            "v1\tsrc/top.vhd\t44;\"\tkind:v\tprocess:Unnamed process\tline:44\n"
            "v2\tsrc/top.vhd\t44;\"\tkind:v\tprocess:Unnamed process\tline:44\n"
            "word_t\tsrc/top.vhd\t7;\"\tkind:T\tpackage:util_pkg\tline:7\n");
  // Classic line ends and CR LF give the same lines.
  for (const char* lineEnd : {"\r", "\r\n"}) {
    auto other = parse(corvane::parser::testing::withLineEnds(kFixture, lineEnd));
    EXPECT_EQ(generateTags(TagKindString{"eapisPfrCctTbv"}, {other.get()}), tags) << int(lineEnd[1]);
  }
}

// Declarations the grammar reads beyond the architecture's own part: the signals of blocks and of
// every generate body, elsif, else and case-generate branches and the blocks within them too (in
// the architecture's scope, as the statements of the walked bodies), the
// methods of a protected type (in the type's scope), and a package made from a generic one.
TEST(GenerateTags, SignalsOfBlocksAndGeneratesMethodsAndPackageInstances) {
  const std::string text =
      "package mem_pkg is\n"
      "  type ram_t is protected\n"
      "    procedure write(a : natural; d : integer);\n"
      "    impure function read(a : natural) return integer;\n"
      "  end protected ram_t;\n"
      "end package;\n"
      "package int_fifo is new work.fifo_g generic map (width => 8);\n"
      "architecture rtl of top is\n"
      "begin\n"
      "  gen : for i in 0 to 3 generate\n"
      "    signal g : bit;\n"
      "  begin\n"
      "    blk : block\n"
      "      signal b1, b2 : bit_vector(1 downto 0);\n"
      "    begin\n"
      "    end block;\n"
      "  end generate;\n"
      "  first : if true generate\n"
      "    signal f : bit;\n"
      "  begin\n"
      "  elsif false generate\n"
      "    signal ei : bit;\n"
      "  begin\n"
      "  else generate\n"
      "    signal e : bit;\n"
      "  begin\n"
      "    inner : block\n"
      "      signal eb : bit;\n"
      "    begin\n"
      "      pe : process begin wait; end process;\n"
      "    end block;\n"
      "  end generate;\n"
      "  sel : case 2 generate\n"
      "    when 1 =>\n"
      "      signal c1 : bit;\n"
      "    begin\n"
      "    when others =>\n"
      "      signal c2 : bit;\n"
      "    begin\n"
      "  end generate;\n"
      "end architecture;\n";
  EXPECT_EQ(tagsOf(TagKindString{"eapisPfrCctTb"}, {text}),
            "b1\tf0.vhd\t14;\"\tkind:s\tarchitecture:rtl\tline:14\tsignature: : bit_vector (1 downto 0)\n"
            "b2\tf0.vhd\t14;\"\tkind:s\tarchitecture:rtl\tline:14\tsignature: : bit_vector (1 downto 0)\n"
            "c1\tf0.vhd\t35;\"\tkind:s\tarchitecture:rtl\tline:35\tsignature: : bit\n"
            "c2\tf0.vhd\t38;\"\tkind:s\tarchitecture:rtl\tline:38\tsignature: : bit\n"
            "e\tf0.vhd\t25;\"\tkind:s\tarchitecture:rtl\tline:25\tsignature: : bit\n"
            "eb\tf0.vhd\t28;\"\tkind:s\tarchitecture:rtl\tline:28\tsignature: : bit\n"
            "ei\tf0.vhd\t22;\"\tkind:s\tarchitecture:rtl\tline:22\tsignature: : bit\n"
            "f\tf0.vhd\t19;\"\tkind:s\tarchitecture:rtl\tline:19\tsignature: : bit\n"
            "g\tf0.vhd\t11;\"\tkind:s\tarchitecture:rtl\tline:11\tsignature: : bit\n"
            "int_fifo\tf0.vhd\t7;\"\tkind:P\tline:7\n"
            "mem_pkg\tf0.vhd\t1;\"\tkind:P\tline:1\n"
            "ram_t\tf0.vhd\t2;\"\tkind:t\tpackage:mem_pkg\tline:2\n"
            "read\tf0.vhd\t4;\"\tkind:f\ttype:ram_t\tline:4\n"
            "rtl\tf0.vhd\t8;\"\tkind:a\tline:8\tsignature: of entity top\n"
            "write\tf0.vhd\t3;\"\tkind:r\ttype:ram_t\tline:3\n");
  // The methods need their type's kind and their own; the instance the package kind.
  EXPECT_EQ(kindsOf(tagsOf(TagKindString{"Pf"}, {text})), "PP");
  EXPECT_EQ(kindsOf(tagsOf(TagKindString{"Ptr"}, {text})), "PPtr");
  EXPECT_EQ(kindsOf(tagsOf(TagKindString{"as"}, {text})), "sssssssssa");
  // The processes of the other branches stay untagged, as their instantiations do.
  EXPECT_EQ(kindsOf(tagsOf(TagKindString{"ap"}, {text})), "a");
}

// An enclosing unit's switch gates everything inside it; an inner switch only its own kind.
TEST(GenerateTags, SwitchesOfEnclosingConstructsGateTheirContents) {
  struct Case {
    std::string letters;
    std::string kinds;  // the kind letters of the lines, sorted by line
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"xyzE", ""},
      {"pvis", ""},  // no architecture: nothing inside it either
      {"fr", ""},    // no package and no body
      {"apv", "paapv"},
      {"av", "aa"},                                  // variables need their process
      {"ap", "paap"},
      {"bf", "fb"},                                  // the package's function needs its package
      {"Pc", "ccP"},
      {"eP", "eP"},
      {"a,e", "aae"},
  };
  const std::string text =
      "package p is constant c1, c2 : integer := 0; function f return integer; end;\n"
      "package body p is function f return integer is begin return 0; end; procedure q is begin end; end;\n"
      "entity e is end;\n"
      "architecture a of e is begin\n  pr : process begin end process;\nend;\n"
      "architecture a of e is begin\n  process\n    variable x : integer;\n  begin end process;\nend;\n";
  for (const Case& c : cases) EXPECT_EQ(kindsOf(tagsOf(TagKindString{c.letters}, {text})), c.kinds) << c.letters;
}

TEST(GenerateTags, InstanceIgnorePatternIsSearchedInTheUnitName) {
  const std::string text =
      "architecture s of t is begin\n"
      "  u1 : fifo port map (a => b);\n"
      "  u2 : fifo2 port map (a => b);\n"
      "  u3 : entity work.ram_b port map (a => b);\n"
      "  fifo : uart port map (a => b);\n"
      "  g : for i in 0 to 1 generate u4 : entity work.fifo port map (a => b); end generate;\n"
      "end;\n";
  struct Case {
    std::optional<std::string> pattern;
    std::string tagged;  // the labels that keep their tag, in sorted order
  };
  const std::vector<Case> cases = {
      {std::nullopt, "fifo u1 u2 u3 u4"},
      {"", "fifo u1 u2 u3 u4"},
      {"^fifo$|ram", "fifo u2"},  // the label plays no part; the library neither
      {"FIFO", "fifo u1 u2 u3 u4"},  // case-sensitive
      {"work", "fifo u1 u2 u3 u4"},
      {"o2", "fifo u1 u3 u4"},
  };
  for (const Case& c : cases) {
    TagKindConfig kinds;
    kinds.Architecture = kinds.Instantiation = true;
    if (c.pattern) kinds.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(InstanceIgnorePattern::compile(*c.pattern));
    std::string tags = tagsOf(TagKindEnables{kinds}, {text});
    std::string labels;
    std::istringstream lines(tags);
    for (std::string line; std::getline(lines, line);)
      if (line.find("kind:i") != std::string::npos) labels += (labels.empty() ? "" : " ") + line.substr(0, line.find('\t'));
    EXPECT_EQ(labels, c.tagged) << c.pattern.value_or("(none)");
  }
  TagKindConfig off;
  off.Architecture = true;
  off.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(InstanceIgnorePattern::compile("nothing"));
  EXPECT_EQ(kindsOf(tagsOf(TagKindEnables{off}, {text})), "a");
}

TEST(GenerateTags, InvalidPatternsAreRejectedWhenCompiled) {
  for (const char* pattern : {"fifo_(a|b", "[a-", "a{2,1}"}) {
    auto compiled = InstanceIgnorePattern::compile(pattern);
    ASSERT_TRUE(std::holds_alternative<std::string>(compiled)) << pattern;
    EXPECT_EQ(std::get<std::string>(compiled).rfind("InstanceIgnoreRegex is not a valid regular expression: ", 0), 0u);
  }
  EXPECT_TRUE(std::holds_alternative<std::string>(InstanceIgnorePattern::compile(std::string("a\0b", 3))));
}

// Lines sort by their bytes: upper case before lower, a tab (ending a name) before any name
// character, line numbers as text; equal lines all stay; the files' order does not matter.
TEST(GenerateTags, LinesSortByTextAndKeepDuplicates) {
  const std::string first = "entity count is end;\nentity B is end;\n\n\n\n\n\n\nentity a is end;\n";
  const std::string second = "entity count_en is end;\nentity counter is end;\n";
  const std::string duplicate = "package p is constant x, x : integer := 0; end;\n";
  EXPECT_EQ(tagsOf(TagKindString{"e"}, {first, second}),
            "B\tf0.vhd\t2;\"\tkind:e\tline:2\n"
            "a\tf0.vhd\t9;\"\tkind:e\tline:9\n"
            "count\tf0.vhd\t1;\"\tkind:e\tline:1\n"
            "count_en\tf1.vhd\t1;\"\tkind:e\tline:1\n"
            "counter\tf1.vhd\t2;\"\tkind:e\tline:2\n");
  auto firstResult = parse(first, "x.vhd");
  auto secondResult = parse(second, "y.vhd");
  EXPECT_EQ(generateTags(TagKindString{"e"}, {secondResult.get(), firstResult.get()}),
            generateTags(TagKindString{"e"}, {firstResult.get(), secondResult.get()}));
  EXPECT_EQ(tagsOf(TagKindString{"c"}, {duplicate}), "");
  EXPECT_EQ(tagsOf(TagKindString{"Pc"}, {duplicate}),
            "p\tf0.vhd\t1;\"\tkind:P\tline:1\n"
            "x\tf0.vhd\t1;\"\tkind:c\tpackage:p\tline:1\n"
            "x\tf0.vhd\t1;\"\tkind:c\tpackage:p\tline:1\n");
  std::string tenAndNine = "entity e is end;\n\n\n\n\n\n\n\nentity e is end;\n\nentity e is end;\n";
  EXPECT_EQ(kindsOf(tagsOf(TagKindString{"e"}, {tenAndNine})), "eee");
  EXPECT_NE(tagsOf(TagKindString{"e"}, {tenAndNine}).find("\t11;\"\tkind:e\tline:11\ne\tf0.vhd\t1;"), std::string::npos);
}

TEST(GenerateTags, NoTagsGiveTheEmptyText) {
  EXPECT_EQ(tagsOf(TagKindString{"eapisPfrCctTbv"}, {}), "");
  EXPECT_EQ(tagsOf(TagKindString{"eapisPfrCctTbv"}, {"configuration c of e is for a end for; end;\n"}), "");
}

TEST(TagKindConfig, LettersSwitchOnTheirKindsOnly) {
  auto on = [](const std::string& letters) {
    TagKindConfig config = tagKindConfig(TagKindString{letters});
    std::string switches;
    for (const TagKindSwitch& kind : kTagKindSwitches)
      if (config.*kind.field) switches += kind.letter;
    EXPECT_FALSE(config.InstanceIgnoreRegex);
    return switches;
  };
  EXPECT_EQ(on("eapisPfrCctTb"), "eapisPfrCctTb");
  EXPECT_EQ(on("bTtcCrfPsivpae"), "eapvisPfrCctTb");
  EXPECT_EQ(on(""), "");
  EXPECT_EQ(on("EAVISFRB xyz"), "");
  EXPECT_EQ(on("e, e, a"), "ea");
  EXPECT_EQ(on("P"), "P");
  EXPECT_EQ(on("p"), "p");
  EXPECT_EQ(on("C"), "C");
  EXPECT_EQ(on("T"), "T");

  TagKindConfig record;
  record.Instantiation = true;
  record.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(InstanceIgnorePattern::compile("fifo"));
  EXPECT_EQ(tagKindConfig(TagKindEnables{record}), record);
}

}  // namespace
