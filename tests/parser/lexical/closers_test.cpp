/*
 * Tables of closing lines are run through two readers: parseEndKeywords, which takes "end" and the
 * construct's own words and leaves the rest, and parseEndStatement, which goes on through an
 * optional name and the ";". Every table passes through check, which gives each row a fresh Input,
 * so rows cannot affect one another. A row pins down the outcome and then either the text left
 * over or the error with its position. The tables differ in whether the construct's words may be
 * left out after "end".
 */
#include <gtest/gtest.h>

#include "parser/lexical/closers.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// restOrError is read according to result: after a success it is the input still unread, after a
// failure it is "line:column message", with both numbers counted from 1.
struct Case {
  std::string input;
  Outcome result;
  std::string restOrError;
};

// The closer comes in as a function pointer because both readers share one signature, so the same
// loop serves keyword tables and whole closing lines.
void check(Construct construct, Outcome (*closer)(Parser&, Construct), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Input in(c.input);
    EXPECT_EQ(closer(in.p, construct), c.result) << c.input;
    // The expected outcome, not the returned one, picks what is compared, so a row with an
    // unexpected outcome can report a second mismatch here.
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
}

// These items show up where a space was already read before the failing character, since more
// space or a comment could still follow: "end p;" lists them, "end;" does not. The matching "or
// white space" closes the message. As this is a plain pointer, messages wrap a neighbour in
// std::string before joining with +.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

TEST(Closers, KeywordParts) {
  // The word is required here. "ends" fails as EmptyError, since "end" must be a whole word, but
  // once "end" has been read a missing "case" is a ConsumedError.
  check(Construct::Case, parseEndKeywords,
        {
            {"end case x", ConsumedOk, "x"},
            // A plain case statement's closer: its "?" is left to what follows, which refuses it.
            {"END Case? x", ConsumedOk, "? x"},
            {"end -- c\ncase;", ConsumedOk, ";"},
            {"end case ?", ConsumedOk, "?"},
            {"end;", ConsumedError, "1:4 unexpected ';' expecting \"case\" "},
            {"end", ConsumedError, "1:4 unexpected end of input expecting \"case\" "},
            {"end cases", ConsumedError, "1:9 unexpected 's' expecting \"--\", \"/*\", or white space "},
            {"ends", EmptyError, "1:4 unexpected 's' "},
            {"x", EmptyError, "1:1 unexpected 'x' expecting \"end\" "},
        });
  // A matching case statement ends with "case?" alone.
  check(Construct::MatchingCase, parseEndKeywords,
        {
            {"end case? x", ConsumedOk, "x"},
            {"end case ?;", ConsumedOk, ";"},
            {"end case;", ConsumedError, "1:9 unexpected ';' expecting '?' "},
            {"end case x;", ConsumedError, std::string("1:10 unexpected 'x' expecting ") + kAfterSpace + "'?', or white space "},
        });
  // With an optional word, whatever is not the whole word "entity" is left unread, even another
  // reserved word: "end architecture;" succeeds and leaves "architecture;".
  check(Construct::Entity, parseEndKeywords,
        {
            {"end entity e", ConsumedOk, "e"},
            {"end;", ConsumedOk, ";"},
            {"end architecture;", ConsumedOk, "architecture;"},
            {"end entityx;", ConsumedOk, "entityx;"},
            {"end", ConsumedOk, ""},
        });
  // The two words are optional as a pair. After "package" has been read, "body" must follow, so
  // "end package;" fails at column 12, while "end body" succeeds and leaves "body".
  check(Construct::PackageBody, parseEndKeywords,
        {
            {"end package body pb", ConsumedOk, "pb"},
            {"end pb", ConsumedOk, "pb"},
            {"end body", ConsumedOk, "body"},
            {"end package;", ConsumedError, "1:12 unexpected ';' expecting \"body\" "},
            {"end package pb;", ConsumedError,
             std::string("1:13 unexpected \"pb;\" expecting ") + kAfterSpace + "\"body\", or white space "},
        });
}

TEST(Closers, ClosingLinesWithOptionalKeywords) {
  // The expected items tell why the name was not read. "5" cannot start a name, so the ways to
  // start one are listed; a reserved word such as "architecture" is refused as a name without
  // leaving them, and just "entity", ';' and the space items remain.
  check(Construct::Entity, parseEndStatement,
        {
            {"end entity e; x", ConsumedOk, "x"},
            {"end e;", ConsumedOk, ""},
            {"end entity;", ConsumedOk, ""},
            {"end;", ConsumedOk, ""},
            {"END Entity -- c\n \\odd name\\ ;", ConsumedOk, ""},
            {"end entityx;", ConsumedOk, ""},
            {"end 5", ConsumedError,
             std::string("1:5 unexpected '5' expecting ") + kAfterSpace +
                 "\"entity\", ';', '\\', '_', letter, or white space "},
            {"end entity entity;", ConsumedError, std::string("1:12 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
            {"end architecture;", ConsumedError,
             std::string("1:5 unexpected 'a' expecting ") + kAfterSpace + "\"entity\", ';', or white space "},
            {"end e", ConsumedError, "1:6 unexpected end of input expecting ';' "},
        });
  check(Construct::Architecture, parseEndStatement, {{"end architecture a;", ConsumedOk, ""}, {"END;", ConsumedOk, ""}});
  // "body" is reserved and so cannot serve as the package's name; the line fails at column 13,
  // where a ';' could have stood.
  check(Construct::Package, parseEndStatement,
        {
            {"end package p;", ConsumedOk, ""},
            {"end package body;", ConsumedError,
             std::string("1:13 unexpected 'b' expecting ") + kAfterSpace + "';', or white space "},
        });
  // "end pb;" passes because the whole pair is absent, but "end package;" does not: the ';' comes
  // where "body" is due.
  check(Construct::PackageBody, parseEndStatement,
        {
            {"end package body pb;", ConsumedOk, ""},
            {"end;", ConsumedOk, ""},
            {"end pb;", ConsumedOk, ""},
            {"end package;", ConsumedError, "1:12 unexpected ';' expecting \"body\" "},
        });
}

TEST(Closers, ClosingLinesWithRequiredKeywords) {
  // The name stays optional though the word is not. In "end p;" the unexpected part is compared
  // with the seven letters of "process" and is cut short by the end of the input, hence "p;".
  check(Construct::Process, parseEndStatement,
        {
            {"end process;", ConsumedOk, ""},
            {"end process p ; x", ConsumedOk, "x"},
            {"end;", ConsumedError, "1:4 unexpected ';' expecting \"process\" "},
            {"end p;", ConsumedError, std::string("1:5 unexpected \"p;\" expecting ") + kAfterSpace + "\"process\", or white space "},
        });
  check(Construct::Block, parseEndStatement, {{"end block b;", ConsumedOk, ""}, {"end;", ConsumedError, "1:4 unexpected ';' expecting \"block\" "}});
  check(Construct::Generate, parseEndStatement,
        {{"end generate;", ConsumedOk, ""}, {"end g;", ConsumedError, std::string("1:5 unexpected \"g;\" expecting ") + kAfterSpace + "\"generate\", or white space "}});
  // The "?" left behind by the plain case keywords is neither a name nor ';'. It stands at column
  // 9, right after the eight characters of "end case", with no space read, so no space items are
  // listed.
  check(Construct::Case, parseEndStatement,
        {{"end case;", ConsumedOk, ""}, {"end case? lbl;", ConsumedError, "1:9 unexpected '?' expecting ';', '\\', '_', or letter "}});
  // The failures show what is still open at each point: before a name, a digit also reports how
  // names start; after the name "c", or at the reserved word "end", ';' is the one token left.
  check(Construct::Component, parseEndStatement,
        {
            {"end component;", ConsumedOk, ""},
            {"end component c;", ConsumedOk, ""},
            {"end component c d;", ConsumedError, std::string("1:17 unexpected 'd' expecting ") + kAfterSpace + "';', or white space "},
            {"end component 5", ConsumedError,
             std::string("1:15 unexpected '5' expecting ") + kAfterSpace + "';', '\\', '_', letter, or white space "},
            {"end component end;", ConsumedError, std::string("1:15 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
        });
}

}  // namespace
}  // namespace corvane::parser
