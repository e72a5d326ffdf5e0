#include "services/queries/entity_snippet_list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using corvane::services::Completion;
using corvane::services::EntitySnippets;
using corvane::services::TypedPrefix;

// The texts of the entries the prefix finds, in the order found.
std::vector<std::string> found(const EntitySnippets& snippets, const std::string& prefix) {
  std::vector<std::string> texts;
  for (const Completion* entry : snippets.matching(TypedPrefix(prefix))) texts.push_back(entry->insertionText);
  return texts;
}

// The name order only finds the candidates: they come back in entry order, exactly as a pass
// over every entry would give them, whether the run is narrow (sorted back) or wide (one pass),
// and without regard to letter case.
TEST(EntitySnippets, PrefixFindsTheSameEntriesInEntryOrderAsAFullPass) {
  std::vector<std::string> texts = {"b_2", "a_1", "b_1", "ab", "B_3", "b_2", "\xc3\xa9t", "c", "b", "a", "ba", "bb",
                                    "\xc3\x89T_2", "Ab_1", "x_inst: entity w.x(_arch)\nport map (\n\tA => _val\n);"};
  for (int i = 0; i < 20; ++i) texts.push_back("z" + std::to_string(i % 7));
  std::vector<Completion> entries;
  for (const std::string& text : texts) entries.push_back(Completion{text, text, "S", "S", std::nullopt, {}});
  EntitySnippets snippets(entries);
  auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (std::string prefix : {"", "b", "b_", "b_2", "b_22", "B", "a", "AB", "abc", "\xc3\xa9t", "z", "z3", "y", "\xff",
                             "c", "x_inst", "X_INSTX"}) {
    std::vector<std::string> expected;
    for (const std::string& text : texts) {
      // "É" ("\xc3\x89") lower-cases to "é" ("\xc3\xa9"), which `lower` leaves alone.
      std::string key = text.starts_with("\xc3\x89") ? "\xc3\xa9" + lower(text.substr(2)) : lower(text);
      if (key.starts_with(lower(prefix))) expected.push_back(text);
    }
    EXPECT_EQ(found(snippets, prefix), expected) << "prefix \"" << prefix << '"';
  }
  EXPECT_TRUE(EntitySnippets({}).matching(TypedPrefix("a")).empty());
}

}  // namespace
