#include "services/queries/entity_snippets.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/queries/open_text_tables.h"

namespace {

using namespace corvane::services;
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
// and without regard to letter case; a text that an earlier entry has too (an entity declared
// alike in two files) comes once.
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
    std::set<std::string> seen;
    for (const std::string& text : texts) {
      if (!seen.insert(text).second) continue;
      // "É" ("\xc3\x89") lower-cases to "é" ("\xc3\xa9"), which `lower` leaves alone.
      std::string key = text.starts_with("\xc3\x89") ? "\xc3\xa9" + lower(text.substr(2)) : lower(text);
      if (key.starts_with(lower(prefix))) expected.push_back(text);
    }
    EXPECT_EQ(found(snippets, prefix), expected) << "prefix \"" << prefix << '"';
  }
  EXPECT_TRUE(EntitySnippets({}).matching(TypedPrefix("a")).empty());
}

}  // namespace

// Made over the snippets of an earlier index, the list is the one made afresh: the entries of the
// files that changed in their places by the files' ranks (smaller files first, of equal ones the
// one listed later), those of an entity gone left out, and none of an entity without ports (a
// testbench's, which nothing instantiates).
TEST(EntitySnippets, MadeOverAnEarlierListTheyAreTheListMadeAfresh) {
  auto parsed = [](const std::string& key, const std::string& text) {
    return std::make_pair(key, ParseResultPtr(corvane::parser::runDesignFileParser(key, text)));
  };
  auto model = std::make_shared<ProjectModel>();
  std::vector<LibraryParse> project = {{"work",
                                        {parsed("a.vhd", "entity a is port (p : bit); end;\n"),
                                         parsed("b.vhd", "entity b is port (p : bit); end;\n"),
                                         parsed("c.vhd", "entity c is port (x : in bit); end;\nentity c2 is end;\n"),
                                         parsed("d.vhd", "entity d is port (p : bit); end;\n")}}};
  loadProjectModel(*model, project, 1, buildLibraryPatterns("/home", {{"work", {"*.vhd"}}}));
  auto before = entitySnippets(*model->index.load());
  OpenTextTables tables(model);
  OpenFileParses files = {
      // Grown past the others: its entities go last, one of them changed and one more.
      {"a.vhd",
       {"work",
        parsed("a.vhd", "entity a is port (y : in bit); end;\nentity a2 is port (p : bit); end;\nentity tb is end;\n"
                        "-- grown\n")
            .second}},
      {"c.vhd", {"work", parsed("c.vhd", "entity c is port (x : in bit); end;\n").second}},
      {"e.vhd", {"work", parsed("e.vhd", "entity e is port (p : bit); end;\n").second}},
  };
  auto index = tables.tablesWith(files)->index;
  EntitySnippets over = entitySnippets(*index, &before);
  std::vector<std::string> names;
  for (const Completion& entry : over.entries()) names.push_back(entry.menuText);
  EXPECT_EQ(names, (std::vector<std::string>{"e", "d", "b", "c", "a", "a2"}));
  EXPECT_EQ(over.entries(), entitySnippets(*index).entries());
  std::vector<std::string> beforeNames;
  for (const Completion& entry : before.entries()) beforeNames.push_back(entry.menuText);
  EXPECT_EQ(beforeNames, (std::vector<std::string>{"d", "b", "a", "c"}));
}

// Sorted by name for a statement's start, the snippets of the unit's own entity left out.
TEST(EntitySnippets, ByNameWithoutTheUnitsOwnEntity) {
  std::vector<Completion> entries;
  for (const char* name : {"uart", "Fifo", "top", "adc", "fifo_ctl"})
    entries.push_back(Completion{std::string(name) + "_inst: entity work." + name, name, "S", "S", std::nullopt,
                                 CompletionKind::SnipKind});
  EntitySnippets snippets(entries);
  auto names = [&](const std::string& prefix, std::string_view own) {
    std::vector<std::string> texts;
    for (const Completion* entry : snippets.matchingByName(TypedPrefix(prefix), own)) texts.push_back(entry->menuText);
    return texts;
  };
  EXPECT_EQ(names("", ""), (std::vector<std::string>{"adc", "Fifo", "fifo_ctl", "top", "uart"}));
  EXPECT_EQ(names("", "TOP"), (std::vector<std::string>{"adc", "Fifo", "fifo_ctl", "uart"}));
  EXPECT_EQ(names("f", "fifo"), (std::vector<std::string>{"fifo_ctl"}));
}
