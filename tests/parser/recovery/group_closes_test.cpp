#include "parser/recovery/group_closes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/reserved_words.h"
#include "parser/random_pieces.h"

namespace corvane::parser {
namespace {

// The close of the "(" at `open`, read from there alone, one character after another.
uint32_t closeReadAlone(std::string_view t, size_t open) {
  auto at = [&t](size_t i) { return i < t.size() ? t[i] : '\0'; };
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  int depth = 0;
  // What a quote holding a parenthesis may be here: a character literal, either, a tick, or what
  // `word` tells.
  enum Quote { Literal, Either, Tick, AfterWord } quote = Literal;
  std::string word;
  auto resolved = [&] {
    if (quote != AfterWord) return quote;
    if (!isReservedWord(word)) return Tick;
    return word == "range" ? Either : Literal;
  };
  bool inWord = false;
  for (size_t i = open; i < t.size(); ++i) {
    const char c = t[i];
    const bool wordGoesOn = inWord;
    inWord = isWord(c);
    if (c == '(') {
      ++depth;
      quote = Literal;
    } else if (c == ')') {
      if (--depth == 0) return static_cast<uint32_t>(i);
      quote = Tick;
    } else if (c == ';' || c == '%') {
      return GroupCloses::kNeverClosed;
    } else if (c == '\'' && at(i + 2) == '\'' && std::string_view("();\"%\\").find(at(i + 1)) != std::string_view::npos) {
      const Quote q = resolved();
      if (q == Either) return GroupCloses::kUnknownClose;
      if (q == Literal) i += 2;
      quote = q == Literal ? Tick : Either;
    } else if (c == '"' || c == '\\') {
      i = t.find(c, i + 1);
      quote = Tick;
    } else if (c == '-' && at(i + 1) == '-') {
      i = t.find_first_of("\r\n", i + 2);
      quote = resolved();
    } else if (c == '/' && at(i + 1) == '*') {
      i = t.find("*/", i + 2);
      if (i != std::string_view::npos) ++i;
      quote = resolved();
    } else if (isWord(c)) {
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      word = wordGoesOn ? word + lower : std::string(1, lower);
      quote = AfterWord;
    } else if (std::string_view(" \t\n\r\v\f").find(c) == std::string_view::npos) {
      quote = std::string_view(",=<>+-*/&|:.").find(c) == std::string_view::npos ? Either : Literal;
    }
    if (i == std::string_view::npos) break;
  }
  return GroupCloses::kNeverClosed;
}

// Every "(" asked about in order, from one reset, closes where the text read from it alone closes
// it: readings that part in strings and comments and meet again keep their groups apart.
TEST(GroupCloses, EachGroupClosesAsReadFromItsOpening) {
  static const char* const kPieces[] = {"(", ")", "(", ")", "\"", "--", "/*", "*/", "\n", "\r", ";",
                                        "'('", "'a'", "%", "x", " ", "-", "*", "/", "\\", "'\\'", ",", "')'", "and ", "to", "x1", "range "};
  testing::RandomPieces random(11);
  int closedLater = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string text = random.text(kPieces, 40);
    GroupCloses closes;
    closes.reset(text, 0);
    for (uint32_t off = 0; off < text.size(); ++off) {
      if (text[off] != '(') continue;
      const uint32_t expected = closeReadAlone(text, off);
      if (expected < GroupCloses::kUnknownClose && off > 0) ++closedLater;
      ASSERT_EQ(closes.closeOf(off), expected) << text << " at " << off;
    }
  }
  EXPECT_GT(closedLater, 1500);
}

// At text the count cannot tell, a group stays open to an unknown place, unless more groups are
// open inside it than a parse may nest, whichever readings they were opened in.
TEST(GroupCloses, AGroupTooDeepToReadNeverCloses) {
  for (const char* stop : {"'('", "')'", "'\"'"}) {
    for (const char* between : {"", "\"a\"", "\"(--\"\n"}) {
      const std::string text = std::string(150, '(') + between + std::string(150, '(') + " range " + stop;
      GroupCloses closes;
      closes.reset(text, 0);
      int outer = 0;  // groups opened before, counted from the first
      for (uint32_t off = 0; off < text.size(); ++off) {
        if (text[off] != '(' || off + std::string_view(stop).size() + 7 >= text.size()) continue;
        const bool first = off < 150;
        const bool tooDeep = first && 300 - outer > static_cast<int>(kMaxNesting);
        outer += first;
        EXPECT_EQ(closes.closeOf(off), tooDeep ? GroupCloses::kNeverClosed : GroupCloses::kUnknownClose)
            << stop << " " << between << " at " << off;
      }
    }
  }
}

}  // namespace
}  // namespace corvane::parser
