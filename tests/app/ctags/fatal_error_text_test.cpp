/*
 * Compares the text that parseErrorText makes of a ParseError with the full expected string. The
 * cases cover an error with unexpected and expected items, the escaping of special characters, an
 * error without items, and one that carries messages.
 */
#include "app/ctags/fatal_error_text.h"

#include <gtest/gtest.h>

namespace {

using corvane::app::parseErrorText;
using corvane::parser::ErrorItem;
using corvane::parser::ItemKind;
using corvane::parser::ParseError;

TEST(FatalErrorText, WritesTheErrorAsRecords) {
  ParseError plain;
  plain.line = 3;
  plain.col = 14;
  plain.unexpected = ErrorItem{ItemKind::Token, "x"};
  // Item texts are written as first character and rest: "identifier" becomes 'i' and "dentifier",
  // and a single character leaves an empty rest. EndOfInput is written without a text.
  plain.expected = {{ItemKind::Token, ";"}, {ItemKind::Label, "identifier"}, {ItemKind::EndOfInput, ""}};
  EXPECT_EQ(parseErrorText("./top.vhd", plain),
            "TrivialError (SourcePos {sourceName = \"./top.vhd\", sourceLine = Pos 3, sourceColumn = Pos 14} :| []) "
            "(Just (Tokens ('x' :| \"\"))) (fromList [Tokens (';' :| \"\"),Label ('i' :| \"dentifier\"),EndOfInput])");

  // Quotes, backslashes, control and non-ASCII characters are escaped as in the literals.
  ParseError escaped;
  // The literal is split before the 1 because a C++ hex escape would take that digit in as well.
  // The output has the same problem with decimal escapes: \224 followed by 1 is kept apart by \&.
  escaped.unexpected = ErrorItem{ItemKind::Label, "\xc3\xa9" "1\"'\\\t"};
  escaped.expected = {{ItemKind::Token, "'"}};
  EXPECT_EQ(parseErrorText("d\xc3\xa9j\xc3\xa0" "1.vhd", escaped),
            "TrivialError (SourcePos {sourceName = \"d\\233j\\224\\&1.vhd\", sourceLine = Pos 1, sourceColumn = Pos 1} "
            ":| []) (Just (Label ('\\233' :| \"1\\\"'\\\\\\t\"))) (fromList [Tokens ('\\'' :| \"\")])");

  ParseError none;
  EXPECT_EQ(parseErrorText("a", none),
            "TrivialError (SourcePos {sourceName = \"a\", sourceLine = Pos 1, sourceColumn = Pos 1} :| []) Nothing "
            "(fromList [])");

  ParseError message;
  // Selects the other form, which lists the messages instead of items.
  message.isMessage = true;
  message.messages = {"a", "b\n"};
  EXPECT_EQ(parseErrorText("a", message),
            "FancyError (SourcePos {sourceName = \"a\", sourceLine = Pos 1, sourceColumn = Pos 1} :| []) "
            "(fromList [ErrorFail \"a\",ErrorFail \"b\\n\"])");
}

}  // namespace
