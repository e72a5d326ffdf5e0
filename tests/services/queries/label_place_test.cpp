/*
 * Runs a table of VHDL fragments through labelNamedAt and compares its answer with the flag beside
 * each one, with no state shared between rows.
 */
#include "services/queries/label_place.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::services {
namespace {

// Each text marks with "@" where the typed word begins.
TEST(LabelPlace, AfterExitNextAndTheEndOfALabelledStatement) {
  const std::pair<const char*, bool> cases[] = {
      {"exit @", true},          {"  next @lo", true},       {"EXIT\n  @", true},       {"end loop @", true},
      {"end  Process @", true},  {"end generate @", true},   {"end postponed process @", true},
      {"end @", true},           {"end if @", true},         {"v := @", false},         {"exited @", false},
      {"@", false},              {"loop @", false},          {"my_end loop @", false},  {"; @", false},
  };
  for (const auto& [marked, named] : cases) {
    std::string text = marked;
    // The marker is taken out before the call, so "exit @" becomes "exit " with offset 5, the end
    // of the text.
    const std::size_t at = text.find('@');
    text.erase(at, 1);
    EXPECT_EQ(labelNamedAt(text, at), named) << marked;
  }
}

}  // namespace
}  // namespace corvane::services
