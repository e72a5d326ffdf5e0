// Legal VHDL of many kinds, each fixture a file that GHDL analyses without complaint: every one
// reads without any error and keeps each of its design units.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

namespace corvane::parser {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(CORVANE_SOURCE_DIR) / "tests/parser/legal_vhdl";

std::vector<std::string> fixtureNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kFixtures))
    if (entry.path().extension() == ".vhd") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string readFixture(const std::string& name) {
  std::ifstream in(kFixtures / (name + ".vhd"), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// The fixtures begin each design unit, and nothing else, at the start of a line; a context
// reference there names its context with a dot.
size_t unitsWritten(const std::string& text) {
  size_t units = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    for (const char* word : {"entity ", "architecture ", "package ", "configuration "})
      if (line.rfind(word, 0) == 0) ++units;
    if (line.rfind("context ", 0) == 0 && line.find('.') == std::string::npos) ++units;
  }
  return units;
}

class LegalVhdl : public ::testing::TestWithParam<std::string> {};

TEST_P(LegalVhdl, ReadsWithoutErrorAndKeepsEveryUnit) {
  const std::string text = readFixture(GetParam());
  const auto result = runDesignFileParser(GetParam() + ".vhd", text);
  ASSERT_FALSE(result->mainError) << parseErrorLine(*result->mainError);
  for (const ParseError& e : result->recovered) ADD_FAILURE() << e.line << ":" << e.col << " " << parseErrorLine(e);
  EXPECT_EQ(result->designFile.size(), unitsWritten(text));
}

// Forms of the grammar that GHDL refuses for reasons beyond it (it reads no PSL declaration in a
// package or an entity, and no postponed PSL directive): read without error all the same.
TEST(LegalGrammar, PslDeclarationsInPackagesAndEntitiesAndPostponedDirectives) {
  for (const char* text : {
           "package p is\n  sequence s is {a; b};\n  property q is always (a -> next b);\nend package;\n",
           "entity e is\n  port (a, b : bit);\n  property q is always (a -> next b);\nend entity;\n",
           "entity e is end;\narchitecture a of e is\n  signal a, b : bit;\nbegin\n"
           "  postponed assert always {a; b};\nend;\n",
       }) {
    const auto result = runDesignFileParser("psl.vhd", text);
    EXPECT_FALSE(result->mainError) << text;
    EXPECT_TRUE(result->recovered.empty()) << text << parseErrorLine(result->recovered[0]);
  }
}

// A procedure named through an index (`y(1).z`, a method of an array element): the grammar reads
// it, though GHDL holds no protected object in an array and so takes no such file.
TEST(LegalGrammar, ProcedureCallsSelectedAfterAnIndex) {
  for (const char* call : {"y(1).z;", "y(1).z(2, open);", "y(1).z(2).w;", "u: y(1).z;"}) {
    const std::string text = "entity e is end;\narchitecture a of e is\nbegin\n  process\n  begin\n    " +
                             std::string(call) + "\n    wait;\n  end process;\nend;\n";
    const auto result = runDesignFileParser("call.vhd", text);
    EXPECT_FALSE(result->mainError) << call;
    EXPECT_TRUE(result->recovered.empty()) << call << parseErrorLine(result->recovered[0]);
  }
}

// A signal parameter of kind bus: the grammar has it, though GHDL refuses it for the parameter's
// kind.
TEST(LegalGrammar, SignalParametersOfKindBus) {
  for (const char* declaration : {"procedure q (signal s : inout bit bus);",
                                  "procedure q (signal s : out resolved bit bus := '0'; x : bit);",
                                  "function f (signal s : bit bus) return bit;"}) {
    const std::string text = "package p is\n  " + std::string(declaration) + "\nend;\n";
    const auto result = runDesignFileParser("bus.vhd", text);
    EXPECT_FALSE(result->mainError) << declaration;
    EXPECT_TRUE(result->recovered.empty()) << declaration << parseErrorLine(result->recovered[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LegalVhdl, ::testing::ValuesIn(fixtureNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace corvane::parser
