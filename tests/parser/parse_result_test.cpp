#include "parser/parse_result.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace corvane::parser
