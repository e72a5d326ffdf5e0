#pragma once

// Stray text after a unit whose unexpected run holds a character that would garble a terminal or
// an editor's message line, and the message every front end must show for it instead.

#include <string>
#include <vector>

namespace corvane::testing {

struct ControlCharacterRun {
  std::string text;     // a whole file
  std::string message;  // its one finding, on one line
};

inline std::vector<ControlCharacterRun> controlCharacterRuns() {
  const std::string unit = "entity e is end entity;\n";
  const std::string expecting = " expecting \"architecture\", \"configuration\", \"context\", \"entity\", or \"package\"";
  std::vector<ControlCharacterRun> runs;
  const std::pair<std::string, std::string> characters[] = {
      {"\t", "tab"},    {"\r", "carriage return"}, {std::string(1, '\0'), "null"}, {"\x7f", "delete"},
      {"\x1b", "escape"}, {"\xC2\xA0", "non-breaking space"}, {"\xC2\x85", "next line"},
  };
  for (const auto& [character, name] : characters)
    runs.push_back({unit + "foo" + character + "bar\n", "unexpected \"foo<" + name + ">bar<newline>\"" + expecting});
  return runs;
}

}  // namespace corvane::testing
