// A declared name given back as its declaration writes it: an extended identifier's text between
// its backslashes, every other name as it is.

#include "services/symbols/written_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::services {
namespace {

TEST(WrittenName, OnlyWhatNoBasicIdentifierSpellsGetsItsBackslashes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"clk", "clk"},
      {"Data_Out2", "Data_Out2"},
      {"req[valid]", "\\req[valid]\\"},
      {"Data Out", "\\Data Out\\"},
      {"2fast", "\\2fast\\"},        // a basic identifier begins with a letter
      {"a__b", "\\a__b\\"},          // ... has no two underscores in a row
      {"tail_", "\\tail_\\"},        // ... nor one at its end
      {"_x", "\\_x\\"},              // ... nor at its start
      {"signal", "\\signal\\"},      // a reserved word is written extended
      {"and", "and"},                // an operator function's name
      {"+", "+"},
      {"?<=", "?<="},
      {"a\\\\b", "\\a\\\\b\\"},      // a doubled backslash, kept as written
      {"\u00E9t\u00E9", "\u00E9t\u00E9"},  // letters beyond ASCII
      {"XNOR", "XNOR"},
      {"??", "??"},
  };
  for (const auto& [name, written] : cases) EXPECT_EQ(writtenName(name), written) << name;
}

}  // namespace
}  // namespace corvane::services
