#include "services/queries/completion_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/queries/served_queries.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

using V = std::vector<std::string>;

const char* kStandard =
    "package standard is\n"
    "  type boolean is (false, true);\n"
    "  type character is (nul, soh, ack, bel, 'a');\n"
    "  type integer is range 0 to 100;\n"
    "end package;\n";
const char* kIo =
    "package io is\n"
    "  procedure read (l : inout integer; value : out bit);\n"
    "  function peek (l : integer) return bit;\n"
    "  function \"*\" (l, r : bit) return bit;\n"
    "  alias bread is read [integer, bit];\n"
    "  alias bpeek is peek [integer return bit];\n"
    "end package;\n";
const char* kParts =
    "entity uart is port (tx : out bit); end;\n"
    "entity fifo_ctl is port (e : in bit); end;\n"
    "entity Fifo is port (d : in bit); end;\n"
    "entity tb is end;\n"
    "entity top is port (clk : in bit); end;\n";

// Lists as an editor gets them: each entry's kind and its first line.
class CompletionOrder : public ::testing::Test {
 protected:
  CompletionOrder() {
    std::vector<LibraryParse> project = {
        {"work", {parsed("w/io.vhd", kIo), parsed("w/parts.vhd", kParts)}},
        {"std", {parsed("s/standard.vhd", kStandard)}},
    };
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    served_.query.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    served_.query.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"work", {"w/*.vhd"}}, {"std", {"s/*.vhd"}}});
    served_.query.parses = std::make_shared<RequestParses>(keys);
  }

  static std::pair<std::string, ParseResultPtr> parsed(const std::string& file, const char* text) {
    return {file, parser::runDesignFileParser(file, text)};
  }

  // The list at the "|" of `text`.
  V listAt(std::string text) {
    const std::size_t cursor = text.find('|');
    text.erase(cursor, 1);
    const std::size_t lineStart = cursor == 0 ? 0 : text.rfind('\n', cursor - 1) + 1;
    const auto line = static_cast<int64_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(cursor), '\n'));
    RequestLocation request{dir_ / "w/top.vhd", text, line, static_cast<int64_t>(cursor - lineStart)};
    V out;
    for (const Completion& entry : testing::servedCompletions(served_, model_, request)) {
      const std::string& text = entry.insertionText;
      out.push_back(std::string(completionKindText(entry.kindEnum)) + ":" + text.substr(0, text.find('\n')));
    }
    return out;
  }
  static V head(const V& list, std::size_t size) { return V(list.begin(), list.begin() + std::min(size, list.size())); }
  static bool has(const V& list, const std::string& entry) { return std::find(list.begin(), list.end(), entry) != list.end(); }

  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
};

// The region's names first, then the snippets by name (no testbench, not the unit's own entity),
// then the reserved words.
TEST_F(CompletionOrder, AtAConcurrentStatementsStartTheRegionsNamesThenTheInstantiations) {
  const V list = listAt("use work.io.all;\narchitecture rtl of top is\n  signal s : bit;\n  constant c : integer := 1;\n"
                        "  alias s2 is s;\nbegin\n  |\nend;\n");
  EXPECT_EQ(head(list, 9), (V{"PortKind:clk", "SignalKind:s", "SignalKind:s2", "ConstantKind:c",
                              "SnipKind:Fifo_inst: entity work.Fifo(_arch)", "SnipKind:fifo_ctl_inst: entity work.fifo_ctl(_arch)",
                              "SnipKind:uart_inst: entity work.uart(_arch)", "KeywordKind:if", "KeywordKind:with"}));
  EXPECT_FALSE(has(list, "KeywordKind:ack") || has(list, "EnumKind:ack") || has(list, "FunctionKind:*"));
}

// What can begin a declaration first, in the order of use; no operator symbol, no character name.
TEST_F(CompletionOrder, AtADeclarationsStartTheWordsThatBeginOne) {
  const V words = {"KeywordKind:signal",    "KeywordKind:constant", "KeywordKind:variable", "KeywordKind:function",
                   "KeywordKind:procedure", "KeywordKind:type",     "KeywordKind:subtype",  "KeywordKind:alias",
                   "KeywordKind:attribute", "KeywordKind:component", "KeywordKind:file",    "KeywordKind:shared",
                   "KeywordKind:use",       "KeywordKind:pure",     "KeywordKind:impure",   "KeywordKind:package"};
  const char* places[] = {
      "package body io is\n  |\nend;\n",
      "package body io is\n  constant k : integer := 1;\n  |\nend;\n",
      "package body io is\n  procedure go is\n    |\n  begin\n  end procedure;\nend;\n",
      "package body io is\n  type counter is protected body\n    |\n  end protected body;\nend;\n",
      "architecture rtl of top is\n  signal s : bit;\n  |\nbegin\nend;\n",
      "architecture rtl of top is\nbegin\n  p : process\n    variable v : bit;\n    |\n  begin\n  end process;\nend;\n",
  };
  for (const char* text : places) {
    const V list = listAt(text);
    EXPECT_EQ(head(list, words.size()), words) << text;
    EXPECT_FALSE(has(list, "EnumKind:ack") || has(list, "EnumKind:bel") || has(list, "FunctionKind:*")) << text;
  }
  // Where an expression stands, a character's name is a value like any other.
  EXPECT_TRUE(has(listAt("package body io is\n  constant k : character := |\nend;\n"), "EnumKind:ack"));
}

// On the line where one unit ends and the next begins, past the next one's first word, the names
// are the next unit's: its header stands there.
TEST_F(CompletionOrder, AtAUnitsHeaderLineTheNamesOfThatUnit) {
  struct Case {
    const char* text;
    const char* seen;    // a name of the unit whose header holds the cursor
    const char* unseen;  // one of the unit before it
  };
  const Case cases[] = {
      {"package body io is\nend;\narchitecture rtl of top is |\n  signal s : bit;\nbegin\nend;\n", "PortKind:clk",
       "FunctionKind:peek"},
      {"architecture rtl of top is\n  signal s : bit;\nbegin\nend;\npackage body io is |\nend;\n", "FunctionKind:peek",
       "SignalKind:s"},
  };
  for (const Case& c : cases) {
    const V list = listAt(c.text);
    EXPECT_TRUE(has(list, c.seen)) << c.text << ::testing::PrintToString(list);
    EXPECT_FALSE(has(list, c.unseen)) << c.text << ::testing::PrintToString(list);
  }
}

// A label where one is named, with its kind; nowhere else in a process.
TEST_F(CompletionOrder, LabelsWhereALabelIsNamed) {
  auto text = [](const std::string& mark) {
    return "architecture rtl of top is\nbegin\n  p : process\n    variable v : bit;\n  begin\n    outer : for i in 0 to 1 "
           "loop\n      " + mark + "\n    end loop;\n  end process;\nend;\n";
  };
  for (const char* place : {"exit |", "next |", "next o|"}) {
    const V list = listAt(text(place));
    ASSERT_FALSE(list.empty()) << place;
    EXPECT_EQ(list.front(), "LabelKind:outer") << place << ::testing::PrintToString(list);
  }
  for (const char* place : {"|", "v := |", "v := o|"}) {
    const V list = listAt(text(place));
    EXPECT_FALSE(has(list, "LabelKind:outer") || has(list, "KeywordKind:outer") || has(list, "LabelKind:p")) << place;
  }
}

// An alias is offered as what it names: a subprogram's by its signature, an object's as the object.
TEST_F(CompletionOrder, AnAliasHasItsTargetsKind) {
  const V list = listAt("use work.io.all;\narchitecture rtl of top is\n  signal s : bit;\n  alias s2 is s;\nbegin\n"
                        "  s <= b|;\nend;\n");
  EXPECT_TRUE(has(list, "FunctionKind:bpeek") && has(list, "ProcedureKind:bread")) << ::testing::PrintToString(list);
  EXPECT_TRUE(has(listAt("use work.io.all;\narchitecture rtl of top is\n  signal s : bit;\n  alias s2 is s;\nbegin\n"
                         "  s <= s|;\nend;\n"),
                  "SignalKind:s2"));
}

}  // namespace
}  // namespace corvane::services
