/*
 * Parses one architecture whose processes and instantiations lie at several depths, gathers those
 * of one kind at a time, and compares their labels and spans with literal text. collected fills a
 * vector, which locatedText turns into a single string with the help of label or requiredLabel.
 * The vector's order shows in that string, so one comparison checks document order as well as
 * positions.
 */
#include <gtest/gtest.h>

#include <string>

#include "parser/design_file.h"
#include "services/index/source_spans.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The statements of one kind, at any depth, as the scope tables collect them.
template <class Focus, class Item>
std::vector<Located<Item>> collected(const List<Spanned<ArchConcurrentStatement>>& statements) {
  std::vector<Located<Item>> out;
  // Neither Focus nor Item can be deduced from the parameter, so callers spell out both.
  collectLocated<Focus>(statements, out);
  return out;
}

template <class Item, class Name>
std::string locatedText(const std::vector<Located<Item>>& items, Name name) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += ", ";
    // The end's column is left out, so the expectations check only the line a span ends on.
    out += name(*item.value) + "@" + std::to_string(item.start.line) + ":" + std::to_string(item.start.col) +
           "-" + std::to_string(item.end.line);
  }
  return out;
}

// A process may have no label; "?" then stands in for it, so that no empty value is dereferenced.
std::string label(const LabelledProcess& process) {
  return process.label.value ? std::string(*process.label.value) : "?";
}
template <class T>
std::string requiredLabel(const RequiredLabelled<T>& statement) {
  return std::string(statement.label.value);
}

TEST(SourceSpans, NestedItemsGetTheSpanOfTheirOwnStatementInDocumentOrder) {
  auto result = parser::runDesignFileParser(
      "f.vhd",
      "architecture rtl of e is\n"                                  // 1
      "begin\n"                                                     // 2
      "  top: process begin wait; end process;\n"                   // 3
      "  u0: entity work.leaf port map (a => b);\n"                 // 4
      "  g: for i in 0 to 3 generate\n"                             // 5
      "    b: block begin\n"                                        // 6
      "      u1: comp port map (a => b);\n"                         // 7
      "      inner: process begin wait; end process;\n"             // 8
      "    end block;\n"                                            // 9
      "  end generate;\n"                                           // 10
      "  ig: if c generate\n"                                       // 11
      "    p_if: process begin wait; end process;\n"                // 12
      "  elsif d generate\n"                                        // 13
      "    p_elsif: process begin wait; end process;\n"             // 14
      "  else generate\n"                                           // 15
      "    p_else: process begin wait; end process;\n"              // 16
      "  end generate;\n"                                           // 17
      "  cg: case s generate\n"                                     // 18
      "    when a => p_a: process begin wait; end process;\n"       // 19
      "    when others => u2: comp port map (a => b);\n"            // 20
      "  end generate;\n"                                           // 21
      "  x <= y;\n"                                                 // 22
      "end;\n");
  ASSERT_TRUE(result->succeeded());
  ASSERT_TRUE(result->recovered.empty());
  // This refers into the parse result, which must outlive every use of the statements; std::get
  // throws if the unit is not an architecture.
  const auto& statements = std::get<ArchTop>(result->designFile[0].value.designUnit.value)
                               .architecture.archStatements.value;
  EXPECT_EQ(locatedText(collected<ArchProcess, LabelledProcess>(statements), label),
            "top@3:3-4, inner@8:7-9, p_if@12:5-13, p_elsif@14:5-15, p_else@16:5-17, p_a@19:15-20");
  // u0 is not among these: an instantiation that names an entity directly is another kind,
  // collected next.
  EXPECT_EQ(locatedText(collected<ArchInstantiation, LabelledInstantiation>(statements), requiredLabel<Instantiation>),
            "u1@7:7-8, u2@20:20-21");
  EXPECT_EQ(locatedText(collected<ArchEntityInstantiation, LabelledEntityInstantiation>(statements), requiredLabel<EntityInstantiation>),
            "u0@4:3-5");
  EXPECT_TRUE((collected<ArchProcess, LabelledProcess>({}).empty()));
}

}  // namespace
}  // namespace corvane::services
