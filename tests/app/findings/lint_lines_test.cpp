/*
 * Checks how the errors of one parse become printed lines, in a plain form and in a compact one
 * that marks each line with "e". Two helpers build errors by hand, while the flood test runs the
 * real parser. lintLines gives whole lines, and lintLineTails gives the same text split into the
 * file's part and one tail for each error.
 */
#include "app/findings/lint_lines.h"

#include <gtest/gtest.h>

#include "parser/design_file.h"

namespace {

using namespace corvane::app;
using corvane::parser::ErrorItem;
using corvane::parser::ItemKind;
using corvane::parser::ParseError;
using corvane::parser::ParseResult;

ParseError unexpectedChar(uint32_t line, uint32_t col, std::string got, std::vector<std::string> expected) {
  ParseError error;
  error.line = line;
  error.col = col;
  error.unexpected = ErrorItem{ItemKind::Token, std::move(got)};
  for (std::string& item : expected) error.expected.push_back(ErrorItem{ItemKind::Token, std::move(item)});
  return error;
}

// An error with isMessage set is printed as its own text, without the "unexpected" and "expecting"
// words.
ParseError message(uint32_t line, uint32_t col, std::string text) {
  ParseError error;
  error.line = line;
  error.col = col;
  error.isMessage = true;
  error.messages = {std::move(text)};
  return error;
}

TEST(LintLines, RecoveredErrorsInTheOrderMetThenTheFatalOne) {
  ParseResult result;
  result.fileName = "./top.vhd";
  result.recovered = {unexpectedChar(7, 2, "x", {";"}), message(4, 1, "first\nsecond")};  // newest first
  // The expected items are not printed in the order given here. A single character stands in
  // single quotes and the longer "end" in double quotes.
  result.mainError = unexpectedChar(9, 14, "x", {";", ")", "end"});
  EXPECT_EQ(lintLines(result, false), (std::vector<std::string>{
                                          "./top.vhd:4:1: first second",
                                          "./top.vhd:7:2: unexpected 'x' expecting ';'",
                                          "./top.vhd:9:14: unexpected 'x' expecting \"end\", ')', or ';'",
                                      }));
  EXPECT_EQ(lintLines(result, true), (std::vector<std::string>{
                                         "./top.vhd:4:1:e:first second",
                                         "./top.vhd:7:2:e:unexpected 'x' expecting ';'",
                                         "./top.vhd:9:14:e:unexpected 'x' expecting \"end\", ')', or ';'",
                                     }));
  // The file's part is held once, however many lines there are.
  for (bool compact : {false, true}) {
    const LintLineTails tails = lintLineTails(result, compact);
    // The colon after the file name belongs to the file's part in the plain form and to the tail
    // in the compact one, so joining the two gives the same line as lintLines.
    EXPECT_EQ(tails.file, compact ? "./top.vhd" : "./top.vhd:");
    ASSERT_EQ(tails.tails.size(), 3u);
    EXPECT_EQ(tails.tails[0], compact ? ":4:1:e:first second" : "4:1: first second");
  }
}

// Past the number of errors reported, one line at the first error not shown tells how many there are.
TEST(LintLines, AFloodEndsWithTheCountOfTheErrorsNotShown) {
  std::string text = "package p is\n";
  for (int i = 0; i < 1500; ++i) text += "1;\n";
  auto result = corvane::parser::runDesignFileParser("./flood.vhd", text);
  for (bool compact : {false, true}) {
    std::vector<std::string> lines = lintLines(*result, compact);
    ASSERT_EQ(lines.size(), 1001u);
    // A search from the end limited to position 0 matches a prefix only, so the rest of the
    // parser's wording may change freely.
    EXPECT_EQ(lines[999].rfind(compact ? "./flood.vhd:1001:1:e:unexpected" : "./flood.vhd:1001:1: unexpected", 0), 0u);
    // 1,000 shown and 501 not shown make 1,501 errors: one more than the 1,500 bad lines, in a
    // package that is never ended.
    EXPECT_EQ(lines.back(), compact ? "./flood.vhd:1002:1:e:501 more errors not shown"
                                    : "./flood.vhd:1002:1: 501 more errors not shown");
  }
}

TEST(LintLines, AFileWithoutErrorsPrintsNothing) {
  ParseResult result;
  result.fileName = "./clean.vhd";
  EXPECT_TRUE(lintLines(result, false).empty());
  EXPECT_TRUE(lintLines(result, true).empty());
  // Nor holds anything while it waits for its turn.
  for (bool compact : {false, true}) {
    const LintLineTails tails = lintLineTails(result, compact);
    EXPECT_TRUE(tails.file.empty());
    EXPECT_TRUE(tails.tails.empty());
  }
}

TEST(LintLines, AnEmptyFileNameLeavesOnlyThePosition) {
  // With no name the colon after it goes too, so the line starts with a digit.
  EXPECT_EQ(plainParseErrorLine("", message(1, 2, "m")), "1:2: m");
}

}  // namespace
