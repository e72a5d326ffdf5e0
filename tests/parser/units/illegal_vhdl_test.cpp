// Illegal VHDL, each fixture a small file that GHDL refuses ('ghdl -s', --std=08 and --std=93;
// each case names GHDL's message). Each is a syntax error where it stands: the file's first
// error lies at the place given.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

namespace corvane::parser {
namespace {

// The declaration on line 2, from column 3.
std::string inPackage(std::string_view declaration) {
  return "package p is\n  " + std::string(declaration) + "\nend;\n";
}

struct Refused {
  const char* ghdl;  // what GHDL says
  std::string text;
  uint32_t line, col;
};

// "line:col message" of the error that comes first in the text, or "" for a clean file.
std::string firstError(const std::string& text) {
  const auto result = runDesignFileParser("refused.vhd", text);
  std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
  if (result->mainError) errors.push_back(*result->mainError);
  if (errors.empty()) return "";
  const ParseError& first = *std::min_element(errors.begin(), errors.end(), [](const auto& a, const auto& b) {
    return a.line != b.line ? a.line < b.line : a.col < b.col;
  });
  return std::to_string(first.line) + ":" + std::to_string(first.col) + " " + parseErrorLine(first);
}

void expectRefusedWhereTheyStand(const std::vector<Refused>& cases) {
  for (const Refused& c : cases) {
    const std::string error = firstError(c.text);
    const std::string at = std::to_string(c.line) + ":" + std::to_string(c.col) + " ";
    EXPECT_EQ(error.substr(0, at.size()), at) << c.ghdl << "\n" << c.text << error;
  }
}

TEST(IllegalVhdl, ReservedWordsOfVhdl93AsNames) {
  std::vector<Refused> cases = {{"an identifier is expected instead of 'bus'", "entity bus is end;\n", 1, 11}};
  for (std::string_view word :
       {"bus", "disconnect", "group", "impure", "label", "linkage", "literal", "postponed", "pure", "register"}) {
    // Refused right after the word.
    cases.push_back({"an identifier is expected instead of the word",
                     inPackage("constant " + std::string(word) + " : integer := 1;"), 2,
                     static_cast<uint32_t>(12 + word.size())});
  }
  expectRefusedWhereTheyStand(cases);
}

}  // namespace
}  // namespace corvane::parser
