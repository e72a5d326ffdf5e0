#include "parser/parse_result.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "parser/design_file.h"

namespace corvane::parser {
namespace {

TEST(ParseResult, WhatReadersDeriveIsMadeOnceAndKeptWithTheParse) {
  auto parse = runDesignFileParser("a.vhd", "entity a is end;\nentity b is end;\n");
  EXPECT_EQ(parse->lines().line(1), "entity b is end;");
  EXPECT_EQ(&parse->lines(), &parse->lines());
  int made = 0;
  auto make = [&] {
    ++made;
    return std::shared_ptr<const void>(std::make_shared<const int>(made));
  };
  const char first = 0, second = 0;
  auto table = parse->derived(&first, make);
  EXPECT_EQ(parse->derived(&first, make), table);
  EXPECT_NE(parse->derived(&second, make), table);
  EXPECT_EQ(made, 2);
  std::weak_ptr<const void> kept = table;
  table.reset();
  EXPECT_FALSE(kept.expired());  // held by the parse
  parse.reset();
  EXPECT_TRUE(kept.expired());  // and freed with it
}

// No lock is held while a table is made: making one may read another (and two threads may make
// two at once); a make that throws leaves the table to the next reader.
TEST(ParseResult, ATableIsMadeWithoutHoldingTheOthers) {
  auto parse = runDesignFileParser("a.vhd", "entity a is end;\n");
  const char outer = 0, inner = 0, failing = 0;
  auto number = [](int n) { return std::shared_ptr<const void>(std::make_shared<const int>(n)); };
  auto table = parse->derived(&outer, [&] {
    auto read = parse->derived(&inner, [&] { return number(1); });
    return number(*std::static_pointer_cast<const int>(read) + 1);
  });
  EXPECT_EQ(*std::static_pointer_cast<const int>(table), 2);
  EXPECT_THROW(parse->derived(&failing, []() -> std::shared_ptr<const void> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(*std::static_pointer_cast<const int>(parse->derived(&failing, [&] { return number(3); })), 3);
}

}  // namespace
}  // namespace corvane::parser
