#include "services/queries/unit_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace corvane::services {
namespace {

// Each text marks with "@" where "x" goes, on the line asked about; the mark is taken out first.
// An expected text begins with an empty line for each line of the text before the unit.
TEST(UnitTextAround, TheUnitAtTheCursorWithItsContextClauseOnItsOwnLines) {
  const std::string kFirst = "library ieee;\nuse ieee.std_logic_1164.all;\n\nentity e is\nend;\n";
  const std::string kSecond = "-- the body\nuse work.p.all;\narchitecture a of e is\n  use work.q.all;\nbegin\n";
  const std::string kNext = "\nLIBRARY work;\ncontext work.c;\npackage p is\nend;\n";
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"an architecture with its entity and the entity's context clause, not the next unit",
       "package other is\nend;\n" + kFirst + kSecond + "  q <= r.@\n  g: if true generate\n  end generate;\nend;\n" + kNext,
       std::string(2, '\n') + kFirst + kSecond + "  q <= r.x\n  g: if true generate\n  end generate;\nend;\n"},
      {"a unit cut before the next one's context clause and comment",
       "library ieee;\nuse ieee.std_logic_1164.all;\n\nentity e is\n  @\nend;\n" + kSecond,
       "library ieee;\nuse ieee.std_logic_1164.all;\n\nentity e is\n  x\nend;\n"},
      {"the last unit, to the text's end, without another entity's",
       "entity d is end;\nARCHITECTURE a OF E is\nbegin\n  @", "\nARCHITECTURE a OF E is\nbegin\n  x"},
      {"a package body with its package", "package p is\nend;\npackage body P is\n  @\nend;\n",
       "package p is\nend;\npackage body P is\n  x\nend;\n"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    const std::size_t at = text.find('@');
    text.erase(at, 1);
    const std::int64_t line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    const UnitText unit = unitTextAround(RequestText(text), line, at, "x");
    // The unit's first line is the one the expected text leaves empty lines for.
    const std::size_t lines = c.expected.find_first_not_of('\n');
    EXPECT_EQ(unit.text, c.expected.substr(lines)) << c.what;
    EXPECT_EQ(unit.firstLine, static_cast<std::int64_t>(lines)) << c.what;
  }
}

}  // namespace
}  // namespace corvane::services
