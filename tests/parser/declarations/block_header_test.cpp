/*
 * Runs parseBlockHeader over short texts and checks the parts it stored, the input it left, the
 * hints still pending after success and the errors it fails with. Each test walks a table, and
 * every row gets its own Input and BlockHeader, so no row depends on another. The local str turns
 * a header into one line, so a row compares a string instead of a tree.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parser/declarations/block_header.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

// Opens the expectation list where a blank was just read and more space or a comment may follow.
// It ends in a comma and a blank so the next expectation can be appended.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// The inner calls reach the overloads of declaration_text.h through the using-declaration above.
// Without it this str would hide them, since a using-directive alone makes those names visible in
// an outer scope.
std::string str(const syntax::BlockHeader& h) {
  return "generic " + str(h.headerGenerics) + " map " + str(h.headerGenericMap) + " port " + str(h.headerPorts) +
         " map " + str(h.headerPortMap);
}

// The four parts are optional but keep one order: after a port clause, "generic (w : natural);" is
// left in the input. A generic map of "<>" prints like an absent one.
TEST(BlockHeader, PartsInTheirOrder) {
  struct Case {
    std::string input;
    std::string header;
    std::string rest;
  } cases[] = {
      {"begin", "generic - map - port - map -", "begin"},
      {"generic (n : integer := 4); generic map (n => 8); port (a : in bit); port map (a => s); begin",
       "generic (n : integer := 4) map (n=>8) port (a : in bit) map (a=>s)", "begin"},
      {"generic (w : natural); port (d : in bit); begin", "generic (w : natural) map - port (d : in bit) map -", "begin"},
      {"port (d : in bit); port map (d => x); begin", "generic - map - port (d : in bit) map (d=>x)", "begin"},
      {"generic (w : natural); generic map (<>); begin", "generic (w : natural) map - port - map -", "begin"},
      {"port (d : in bit); port map (x, y); begin", "generic - map - port (d : in bit) map (x,y)", "begin"},
      {"port (d : in bit); generic (w : natural);", "generic - map - port (d : in bit) map -", "generic (w : natural);"},
      {"GENERIC (w : natural); Generic Map (w => 8); begin", "generic (w : natural) map (w=>8) port - map -", "begin"},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::BlockHeader header;
    // For "begin" the rest equals the input, so nothing was read and the outcome is EmptyOk.
    EXPECT_EQ(parseBlockHeader(in.p, header), c.rest == c.input ? EmptyOk : ConsumedOk) << c.input;
    EXPECT_EQ(str(header), c.header) << c.input;
    EXPECT_EQ(in.rest(), c.rest) << c.input;
  }
}

// A part that could still have come leaves its first word as a hint. After a generic clause
// "generic" is still offered, because its map may follow; after the map just "port" remains.
TEST(BlockHeader, WhatStaysPendingAfterTheHeader) {
  struct Case {
    std::string input;
    std::string hints;
  } cases[] = {
      {"begin", "unexpected 'b' expecting \"generic\" or \"port\" "},
      {"generic (w : natural); begin", std::string("unexpected 'b' expecting ") + kAfterSpace + "\"generic\", \"port\", or white space "},
      {"generic (w : natural); generic map (w => 8); begin", std::string("unexpected 'b' expecting ") + kAfterSpace + "\"port\", or white space "},
      {"port (d : in bit); begin", std::string("unexpected 'b' expecting ") + kAfterSpace + "\"port\", or white space "},
      {"port (d : in bit); port map (d => x); begin", std::string("unexpected 'b' expecting ") + kAfterSpace + "or white space "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::BlockHeader header;
    // isOk accepts both success outcomes, which the first row needs because it reads nothing.
    ASSERT_TRUE(isOk(parseBlockHeader(in.p, header))) << c.input;
    EXPECT_EQ(hintsLine(in.p), c.hints) << c.input;
  }
}

// Once "generic" or "port" is read the parser is committed, so each row is a ConsumedError. After
// a complete generic clause a second "generic" is taken as the start of its map, hence the demand
// for "map" at column 32.
TEST(BlockHeader, Errors) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      {"generic map (w => 8);", std::string("1:9 unexpected 'm' expecting ") + kAfterSpace + "'(', or white space "},
      {"port map (d => x);", std::string("1:6 unexpected 'm' expecting ") + kAfterSpace + "'(', or white space "},
      {"generic (w : natural) port (d : in bit);", std::string("1:23 unexpected 'p' expecting ") + kAfterSpace + "';', or white space "},
      {"generic (w : natural); generic map (w => 8) port (d : in bit);",
       std::string("1:45 unexpected 'p' expecting ") + kAfterSpace + "';', or white space "},
      {"generic (a : natural); generic (b : natural);", std::string("1:32 unexpected \"(b \" expecting ") + kAfterSpace + "\"map\", or white space "},
      {"port (d : bit); port (e : bit);", std::string("1:22 unexpected \"(e \" expecting ") + kAfterSpace + "\"map\", or white space "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::BlockHeader header;
    EXPECT_EQ(parseBlockHeader(in.p, header), ConsumedError) << c.input;
    EXPECT_EQ(errorAt(in.p), c.error) << c.input;
  }
}

}  // namespace
}  // namespace corvane::parser
