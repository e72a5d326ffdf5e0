#include "app/lsp/document_symbols.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "parser/design_file.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

const char* kNested =
    "entity e is port (a, b : in bit); end;\n"
    "architecture rtl of e is\n"
    "  signal x : bit;\n"
    "begin\n"
    "  p: process\n"
    "    variable v : integer;\n"
    "  begin wait; end process;\n"
    "  g: for i in 0 to 1 generate\n"
    "    signal s : bit;\n"
    "  begin\n"
    "    q: process begin wait; end process;\n"
    "    b: block begin end block;\n"
    "  end generate;\n"
    "  u: entity work.c;\n"
    "end;\n"
    "package k is new work.g;\n";

// The records' text of the file, and the parts it was given in.
struct Written {
  std::string text;
  std::vector<std::size_t> parts;
};

Written written(const std::string& file, bool flat) {
  auto parse = parser::runDesignFileParser("t.vhd", file);
  EXPECT_TRUE(parse->succeeded());
  const TextLines lines(file);
  const std::string uri = "file:///t.vhd";
  Written out;
  writeDocumentSymbols(parse->designFile, parse->lines(), lines, flat ? &uri : nullptr, [&](std::string_view part) {
    out.text += part;
    out.parts.push_back(part.size());
  });
  return out;
}

// The names of a tree of records, each symbol's children in brackets.
std::string shape(const json& records) {
  std::string out;
  for (const json& record : records) {
    if (!out.empty()) out += ", ";
    out += record["name"].get<std::string>();
    if (record.contains("children")) out += " [" + shape(record["children"]) + "]";
  }
  return out;
}

// Each record's members come in name order, with no white space, as a JSON value with sorted keys
// would be written: the text is exactly such a value's.
TEST(DocumentSymbols, RecordsAreWrittenAsTheirValuesWithMembersByName) {
  for (bool flat : {false, true}) {
    const std::string text = written(kNested, flat).text;
    EXPECT_EQ(json::parse(text).dump(), text) << flat;
  }
}

TEST(DocumentSymbols, TreeHoldsEachSymbolsChildrenAndFlatListsThemAfterIt) {
  const json tree = json::parse(written(kNested, false).text);
  EXPECT_EQ(shape(tree), "e [a, b], rtl [x, p [v], g [s, q, b], u], k");
  std::string names;
  for (const json& record : json::parse(written(kNested, true).text)) {
    if (!names.empty()) names += " ";
    names += record["name"].get<std::string>();
    EXPECT_EQ(record["location"]["uri"], "file:///t.vhd");
  }
  EXPECT_EQ(names, "e a b rtl x p v g s q b u k");
  // A symbol that holds nothing has no children member.
  EXPECT_FALSE(tree[2].contains("children"));
  EXPECT_EQ(tree[1]["children"][1]["selectionRange"], json::parse(R"({"end":{"character":3,"line":4},
                                                                      "start":{"character":2,"line":4}})"));
}

TEST(DocumentSymbols, ALargeOutlineIsGivenInPartsOfBoundedSize) {
  std::string file = "package big is\n";
  const int constants = 5000;
  for (int i = 0; i < constants; ++i) file += "  constant c" + std::to_string(i) + " : integer := " + std::to_string(i) + ";\n";
  file += "end package;\n";
  for (bool flat : {false, true}) {
    const Written out = written(file, flat);
    const json records = json::parse(out.text);
    const json& symbols = flat ? records : records[0]["children"];
    EXPECT_EQ(symbols.size(), flat ? constants + 1u : std::size_t{constants}) << flat;
    // Many parts, none much more than the few kilobytes of memory it was written through.
    EXPECT_GT(out.parts.size(), 5u) << flat;
    for (std::size_t part : out.parts) EXPECT_LT(part, std::size_t{65 * 1024}) << flat;
  }
}

}  // namespace
}  // namespace corvane::app::lsp
