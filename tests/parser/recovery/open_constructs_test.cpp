#include "parser/recovery/open_constructs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane::parser {
namespace {

constexpr uint16_t kIf = closerBit(Construct::If);
constexpr uint16_t kLoop = closerBit(Construct::Loop);

// A construct stays open while any of its kind is: an inner loop's end leaves the outer one open,
// and each guard leaves the record as it found it.
TEST(OpenConstructs, GuardsKeepWhatIsOpenAroundTheStatements) {
  Parser p("");
  {
    const ClosedBy outer(p, Construct::Loop);
    {
      const ClosedBy inner(p, Construct::Loop);
      const ClosedBy ifStatement(p, Construct::If);
      const ClosersOpen branch(p, kElsifElseBit);
      EXPECT_EQ(p.openConstructs.closers, kLoop | kIf | kElsifElseBit);
      EXPECT_EQ(p.openConstructs.innermostWord, "if");
    }
    EXPECT_EQ(p.openConstructs.closers, kLoop);
    EXPECT_EQ(p.openConstructs.innermostWord, "loop");
  }
  EXPECT_EQ(p.openConstructs.closers, 0u);
  EXPECT_TRUE(p.openConstructs.innermostWord.empty());
}

// "end" is matched only before the word of a construct among those asked for, and the place of
// that word is given without consuming anything.
TEST(OpenConstructs, WordAfterEndOfAnAskedConstruct) {
  const struct {
    std::string_view text;
    uint16_t closers;
    std::optional<uint32_t> word;
  } cases[] = {
      {"end if;", kIf, 4},
      {"END  Loop outer;", kIf | kLoop, 5},
      {"end -- c\n  process;", closerBit(Construct::Process), 11},
      {"end case?;", closerBit(Construct::MatchingCase), 4},  // a matching case shares the case's word
      {"end case;", closerBit(Construct::MatchingCase), 4},
      {"end  architecture;", closerBit(Construct::Architecture), 5},
      {"end if;", kLoop, std::nullopt},
      {"end if;", kElsifElseBit | kWhenBit, std::nullopt},
      {"end ifs;", kIf, std::nullopt},
      {"ending if;", kIf, std::nullopt},
      {"end;", kIf, std::nullopt},
  };
  for (const auto& c : cases) {
    Parser p(c.text);
    EXPECT_EQ(wordAfterEndOfOneOf(p, c.closers), c.word) << c.text;
    EXPECT_EQ(p.s.off, 0u) << c.text;
  }
}

}  // namespace
}  // namespace corvane::parser
