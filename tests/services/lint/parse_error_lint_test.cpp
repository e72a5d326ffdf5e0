#include "services/lint/parse_error_lint.h"

#include <gtest/gtest.h>

namespace {

using namespace corvane::services;
using corvane::parser::ErrorItem;
using corvane::parser::ItemKind;
using corvane::parser::ParseError;
using corvane::services::SeverityLevel;

ParseError endOfInputError(uint32_t line, uint32_t col) {
  ParseError error;
  error.line = line;
  error.col = col;
  error.unexpected = ErrorItem{ItemKind::EndOfInput, ""};
  error.expected = {ErrorItem{ItemKind::Token, ";"}, ErrorItem{ItemKind::Label, "identifier"}};
  return error;
}

TEST(ParseErrorLint, OneLineFormKeepsThePositionAndEndsInASpace) {
  Lint lint = parseErrorToLint(false, "entity e is\n", "src/a.vhd", endOfInputError(2, 1));
  EXPECT_EQ(lint, (Lint{"src/a.vhd", 2, 1, "unexpected end of input expecting ';' or identifier",
                        SeverityLevel::SeverityError}));
}

TEST(ParseErrorLint, MultiLineFormFramesTheSourceLineWithACaret) {
  Lint lint = parseErrorToLint(true, "entity e is\n  port (a : in bit\nend;\n", "a.vhd", endOfInputError(2, 19));
  EXPECT_EQ(lint.line, 2);
  EXPECT_EQ(lint.column, 19);
  EXPECT_EQ(lint.message,
            "a.vhd:2:19:\n"
            "  |\n"
            "2 |   port (a : in bit\n"
            "  |                   ^\n"
            "unexpected end of input\n"
            "expecting ';' or identifier\n");
}

TEST(ParseErrorLint, ExcerptEdgeCases) {
  struct Case {
    const char* name;
    std::string contents;
    std::string file;
    uint32_t line, col;
    std::string expected;
  };
  std::string hundredLines(99, '\n');
  const Case cases[] = {
      {"empty line", "a\n\nb", "f", 2, 1, "f:2:1:\n  |\n2 | <empty line>\n  | ^\n"},
      {"line past the end", "a\n", "f", 2, 1, "f:2:1:\n  |\n2 | <empty line>\n  | ^\n"},
      {"wide line number", hundredLines + "xy", "f", 100, 2, "f:100:2:\n    |\n100 | xy\n    |  ^\n"},
      {"tab is eight spaces, CR kept", "\tx\r\n", "f", 1, 9, "f:1:9:\n  |\n1 |         x\r\n  |         ^\n"},
      {"no file name", "x", "", 1, 1, "1:1:\n  |\n1 | x\n  | ^\n"},
      {"classic line ends", "a\rbc\rd", "f", 2, 2, "f:2:2:\n  |\n2 | bc\n  |  ^\n"},
  };
  for (const Case& c : cases) {
    ParseError error;
    error.line = c.line;
    error.col = c.col;
    EXPECT_EQ(renderParseErrorExcerpt(c.contents, c.file, error), c.expected + "unknown parse error\n") << c.name;
  }
}

TEST(ParseErrorLint, MessageErrorsOnOneLine) {
  ParseError error;
  error.isMessage = true;
  error.messages = {"second", "first"};
  EXPECT_EQ(parseErrorToLint(false, "", "f", error).message, "first second");
}

}  // namespace
