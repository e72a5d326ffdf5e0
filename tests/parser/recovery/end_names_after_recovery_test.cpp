// One fault in a file of nested named constructs, each mutant a single fault (a closing line
// deleted, or the ";" at a line's end): recovery from it never leaves an error at the end name of
// a construct the fault did not touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "parser/kernel/render.h"

namespace corvane::parser {
namespace {

// The lines of a file of nested named constructs.
const std::vector<std::string> kNamedConstructs = {
    "entity e is end;",
    "architecture a of e is",
    "  signal s : bit;",
    "begin",
    "  p : process",
    "    variable i : integer;",
    "  begin",
    "    l : for j in 0 to 3 loop",
    "      if s = '1' then",
    "        i := j;",
    "      end if;",
    "    end loop l;",
    "    c : case i is",
    "      when 0 => s <= '1';",
    "      when others => null;",
    "    end case c;",
    "    wait;",
    "  end process p;",
    "  q : process",
    "  begin",
    "    w : while s = '0' loop",
    "      wait on s;",
    "    end loop w;",
    "    wait;",
    "  end process q;",
    "  b : block",
    "  begin",
    "    r : process (s)",
    "    begin",
    "      if s = '1' then",
    "        null;",
    "      end if;",
    "    end process r;",
    "  end block b;",
    "  g : for k in 0 to 1 generate",
    "    t : process",
    "    begin",
    "      wait;",
    "    end process t;",
    "  end generate g;",
    "end architecture a;",
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// The column of the name on a closing line ("end ... name;"), or 0.
uint32_t endNameColumn(const std::string& line) {
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos || line.compare(first, 4, "end ") != 0 || line.back() != ';') return 0;
  const size_t name = line.rfind(' ') + 1;
  const std::string word = line.substr(name, line.size() - 1 - name);
  for (const char* keyword : {"if", "loop", "case", "process", "block", "generate", "architecture"})
    if (word == keyword) return 0;
  return static_cast<uint32_t>(name + 1);
}

struct Place {
  uint32_t line, col;
};

// The end names of the lines other than `faulty` (numbered from 1), where they stand once
// `deleted` says whether that line was taken out.
std::vector<Place> untouchedEndNames(const std::vector<std::string>& lines, size_t faulty, bool deleted) {
  std::vector<Place> places;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 == faulty) continue;
    if (const uint32_t col = endNameColumn(lines[i]))
      places.push_back({static_cast<uint32_t>(deleted && i + 1 > faulty ? i : i + 1), col});
  }
  return places;
}

void expectNoErrorAt(const std::string& text, const std::vector<Place>& names, const std::string& mutant) {
  const auto result = runDesignFileParser("mutant.vhd", text);
  std::vector<ParseError> errors(result->recovered.begin(), result->recovered.end());
  if (result->mainError) errors.push_back(*result->mainError);
  EXPECT_FALSE(errors.empty()) << mutant;
  for (const ParseError& e : errors)
    for (const Place& name : names)
      if (e.line == name.line && e.col == name.col)
        ADD_FAILURE() << mutant << ": " << e.line << ":" << e.col << " " << parseErrorLine(e);
}

TEST(EndNamesAfterRecovery, NoErrorAtAnEndNameTheFaultDidNotTouch) {
  const std::vector<std::string>& lines = kNamedConstructs;
  ASSERT_TRUE(runDesignFileParser("whole.vhd", joined(lines))->recovered.empty());
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t first = line.find_first_not_of(' ');
    if (line.compare(first, 4, "end ") == 0) {
      std::vector<std::string> mutant = lines;
      mutant.erase(mutant.begin() + static_cast<long>(i));
      expectNoErrorAt(joined(mutant), untouchedEndNames(lines, i + 1, true), "line " + std::to_string(i + 1) + " deleted");
    }
    if (line.back() == ';' && line.find(" is end;") == std::string::npos) {
      std::vector<std::string> mutant = lines;
      mutant[i].pop_back();
      expectNoErrorAt(joined(mutant), untouchedEndNames(lines, i + 1, false),
                      "';' of line " + std::to_string(i + 1) + " deleted");
    }
  }
}

}  // namespace
}  // namespace corvane::parser
