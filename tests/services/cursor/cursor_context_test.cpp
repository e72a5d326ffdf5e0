#include "services/cursor/cursor_context.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parser/design_file.h"
#include "services/cursor/cursor_text.h"
#include "services/denotation/scopes/declarative_regions.h"
#include "services/denotation/tree/located_at_line.h"

namespace corvane::services {
namespace {

// Comments and literals at every level the walk goes down to, and between and after the units:
// block comments over several lines above a declaration, inside a statement and never closed.
const char* const kDesign = R"(-- a file's first comment /* not a block
library ieee; /* a block comment
  over two lines */ use ieee.std_logic_1164.all;

package p is
  /* the width of a word,
     over lines; "no string" -- nor a comment */
  constant width : integer := 8;
  constant text : string := "/* no comment -- nor this";
  constant tick : character := '"'; /* after a quote */ constant dash : character := '-';
end package;
/* between
   the units */
architecture rtl of e is
  signal s : bit; -- a line comment "with a quote
begin
  process is
    /* above a
       variable */
    variable v : integer := 0;
  begin
    v := v /* in a statement
      over lines */ + 1; report "a ""doubled"" -- quote";
    wait;
  end process;
end architecture;
-- after the last unit
/* and a block comment left open
  to the text's end
)";

// Wherever the cursor stands, the text read from where the tree shows no comment or literal open
// tells what the whole text's block comments tell.
TEST(CursorContext, ThePlaceItGivesToReadFromTellsAsTheWholeTextDoes) {
  const std::string_view text = kDesign;
  const auto parsed = parser::runDesignFileParser("design.vhd", std::string(text));
  ASSERT_TRUE(parsed->succeeded());
  const BlockComments comments = blockCommentsOf(text);
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    std::size_t from = text.size() + 1;
    contextAt(offset, *parsed, nullptr, &from);
    ASSERT_LE(from, offset) << offset;
    EXPECT_EQ(cursorTextFrom(text, from, offset), cursorTextAt(text, offset, comments))
        << offset << ": " << text.substr(from, offset - from);
  }
}

// The place is near the cursor: the start of the last item begun before it, as deep as the walk
// goes (declarations and concurrent statements, not the statements of a process).
TEST(CursorContext, ThePlaceItGivesToReadFromIsTheItemBeforeTheCursor) {
  const std::string_view text = kDesign;
  const auto parsed = parser::runDesignFileParser("design.vhd", std::string(text));
  const struct {
    std::string_view at, from;
  } cases[] = {
      {"over lines; \"no", "library ieee"},  // the unit's item holds its context clause
      {"nor a comment */", "library ieee"},
      {"after a quote", "constant tick"},
      {"variable */", "process is"},
      {"over lines */ + 1", "variable v"},
      {"doubled", "variable v"},
      {"the units */", "constant dash"},  // the package's item runs on to the next unit
      {"after the last unit", "architecture rtl"},
      {"to the text's end", "architecture rtl"},
  };
  for (const auto& [at, expected] : cases) {
    std::size_t from = 0;
    contextAt(text.find(at), *parsed, nullptr, &from);
    EXPECT_EQ(from, text.find(expected)) << at;
  }
}

// Units, a process with a function, a generate holding a block, an instantiation's port map, a
// package body's nested subprograms: the chains of every level the walk goes down.
const char* const kNested = R"(package q is
  function f(x : integer) return integer;
end package;
package body q is
  function f(x : integer) return integer is
    function g(y : integer) return integer is
    begin
      return y;
    end function;
  begin
    return g(x);
  end function;
end package body;
entity e is
  port (a : in bit; b : out bit);
end entity;
architecture rtl of e is
  signal s : bit;
begin
  p : process (a) is
    function h(z : bit) return bit is
    begin
      return z;
    end function;
  begin
    s <= h(a);
  end process;
  gen : for i in 0 to 1 generate
    signal t : bit;
  begin
    blk : block is
      signal u : bit;
    begin
      u <= t;
    end block;
    inst : entity work.e port map (a => s, b => t);
  end generate;
end architecture;
)";

// The chain found at any offset that another's descent says it holds for is the one that offset's
// own descent finds: the same item, the same place to read from and the same regions around it.
TEST(CursorContext, AChainHoldsForTheOffsetsItSaysItDoes) {
  const std::string_view text = kNested;
  const auto parsed = parser::runDesignFileParser("nested.vhd", std::string(text));
  ASSERT_TRUE(parsed->succeeded());
  struct Found {
    FileContext chain;
    const syntax::Spanned<syntax::Top>* item = nullptr;
    std::size_t codeFrom = 0;
    std::pair<std::size_t, std::size_t> holdsFor;
  };
  auto at = [&](std::size_t offset) {
    Found found;
    found.chain = contextAt(offset, *parsed, &found.item, &found.codeFrom, &found.holdsFor);
    return found;
  };
  auto origins = [&](const Found& found, std::size_t offset) {
    if (!found.item) return std::vector<const void*>{};
    return enclosingRegionOrigins(*parsed, offset, *unitOfItem(*found.item).unit, &found.chain);
  };
  std::size_t shared = 0;  // the offsets that a chain found before them holds for
  Found last = at(0);
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    const Found own = at(offset);
    EXPECT_LE(own.holdsFor.first, offset);
    EXPECT_GT(own.holdsFor.second, offset);
    if (offset < last.holdsFor.first || offset >= last.holdsFor.second) {
      last = own;
      continue;
    }
    ++shared;
    EXPECT_EQ(last.item, own.item) << offset;
    EXPECT_EQ(last.codeFrom, own.codeFrom) << offset;
    EXPECT_EQ(origins(last, offset), origins(own, offset)) << offset;
  }
  EXPECT_GT(shared, text.size() / 2);
}

}  // namespace
}  // namespace corvane::services
