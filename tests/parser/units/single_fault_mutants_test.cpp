// Single-fault mutants of the shared corpora whose recovery keeps the construct the fault broke:
// no error stands at the closer of a statement the fault did not end, far from the fault, where
// GHDL has none. The mutants and GHDL's verdicts are in single_fault_mutants.txt (written by
// bench/single-fault-mutant-table), so the test needs no GHDL.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "test_inputs.h"

namespace corvane::parser {
namespace {

struct Mutant {
  std::string source;
  size_t offset = 0, deleted = 0;
  std::string inserted;
  uint32_t faultLine = 0;
  std::vector<uint32_t> ghdlLines;
  std::string id;
};

// The pieces of `text` between the `separator`s.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

std::vector<Mutant> readMutants() {
  std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/tests/parser/units/single_fault_mutants.txt");
  EXPECT_TRUE(in) << "single_fault_mutants.txt";
  std::vector<Mutant> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = split(line, '\t');
    EXPECT_EQ(f.size(), 7u) << line;
    if (f.size() != 7) continue;
    Mutant m{f[0], std::stoul(f[1]), std::stoul(f[2]), f[3], static_cast<uint32_t>(std::stoul(f[4])), {}, f[6]};
    if (!f[5].empty())
      for (const std::string& n : split(f[5], ',')) m.ghdlLines.push_back(static_cast<uint32_t>(std::stoul(n)));
    out.push_back(m);
  }
  return out;
}

bool beginsWithEnd(const std::string& line) {
  size_t i = 0;
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  if (line.size() < i + 3) return false;
  for (size_t k = 0; k < 3; ++k)
    if (std::tolower(static_cast<unsigned char>(line[i + k])) != "end"[k]) return false;
  return true;
}

bool near(uint32_t a, uint32_t b) { return (a > b ? a - b : b - a) <= 2; }

TEST(SingleFaultMutants, NoErrorAtAFarCloserWhereGhdlHasNone) {
  const std::string shared = std::string(CORVANE_CORPUS_DIR) + "/..";
  ASSERT_TRUE(testing::inputPresent(shared + "/corpus", "the shared corpus"));
  const std::vector<Mutant> mutants = readMutants();
  ASSERT_FALSE(mutants.empty());
  for (const Mutant& m : mutants) {
    std::string text = testing::fileBytes(shared + "/" + m.source);
    ASSERT_LE(m.offset + m.deleted, text.size()) << m.id << " " << m.source;
    text.replace(m.offset, m.deleted, m.inserted);
    const auto result = runDesignFileParser("mutant.vhd", text);
    std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
    if (result->mainError) errors.push_back(*result->mainError);
    EXPECT_FALSE(errors.empty()) << m.id << " " << m.source << ": GHDL refuses it";
    // The text's lines, 1-based as a reader counts them.
    const std::vector<std::string> lines = split(text, '\n');
    for (const ParseError& e : errors) {
      if (near(e.line, m.faultLine) || e.line > lines.size() || !beginsWithEnd(lines[e.line - 1])) continue;
      bool ghdlNear = false;
      for (uint32_t g : m.ghdlLines) ghdlNear = ghdlNear || near(e.line, g);
      EXPECT_TRUE(ghdlNear) << m.id << " " << m.source << " (fault at line " << m.faultLine << "): an error at "
                            << e.line << ":" << e.col << ", " << lines[e.line - 1];
    }
  }
}

}  // namespace
}  // namespace corvane::parser
