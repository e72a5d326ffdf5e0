#include <gtest/gtest.h>

#include "parser/lexical/closers.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

struct Case {
  std::string input;
  Res result;
  std::string restOrError;
};

void check(Construct construct, Res (*closer)(Parser&, Construct), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Input in(c.input);
    EXPECT_EQ(closer(in.p, construct), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? in.rest() : errorAt(in.p), c.restOrError) << c.input;
  }
}

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

TEST(Closers, KeywordParts) {
  check(Construct::Case, parseEndKeywords,
        {
            {"end case x", COk, "x"},
            {"END Case? x", COk, "x"},
            {"end -- c\ncase;", COk, ";"},
            {"end case ?", COk, "?"},
            {"end;", CErr, "1:4 unexpected ';' expecting \"case\" or \"case?\" "},
            {"end", CErr, "1:4 unexpected end of input expecting \"case\" or \"case?\" "},
            {"end cases", CErr, "1:9 unexpected 's' expecting \"--\", \"/*\", or white space "},
            {"ends", EErr, "1:4 unexpected 's' "},
            {"x", EErr, "1:1 unexpected 'x' expecting \"end\" "},
        });
  check(Construct::Entity, parseEndKeywords,
        {
            {"end entity e", COk, "e"},
            {"end;", COk, ";"},
            {"end architecture;", COk, "architecture;"},
            {"end entityx;", COk, "entityx;"},
            {"end", COk, ""},
        });
  check(Construct::PackageBody, parseEndKeywords,
        {
            {"end package body pb", COk, "pb"},
            {"end pb", COk, "pb"},
            {"end body", COk, "body"},
            {"end package;", CErr, "1:12 unexpected ';' expecting \"body\" "},
            {"end package pb;", CErr,
             std::string("1:13 unexpected \"pb;\" expecting ") + kAfterSpace + "\"body\", or white space "},
        });
}

TEST(Closers, ClosingLinesWithOptionalKeywords) {
  check(Construct::Entity, parseEndStatement,
        {
            {"end entity e; x", COk, "x"},
            {"end e;", COk, ""},
            {"end entity;", COk, ""},
            {"end;", COk, ""},
            {"END Entity -- c\n \\odd name\\ ;", COk, ""},
            {"end entityx;", COk, ""},
            {"end 5", CErr,
             std::string("1:5 unexpected '5' expecting ") + kAfterSpace +
                 "\"entity\", ';', '\\', '_', letter, or white space "},
            {"end entity entity;", CErr, std::string("1:12 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
            {"end architecture;", CErr,
             std::string("1:5 unexpected 'a' expecting ") + kAfterSpace + "\"entity\", ';', or white space "},
            {"end e", CErr, "1:6 unexpected end of input expecting ';' "},
        });
  check(Construct::Architecture, parseEndStatement, {{"end architecture a;", COk, ""}, {"END;", COk, ""}});
  check(Construct::Package, parseEndStatement,
        {
            {"end package p;", COk, ""},
            {"end package body;", CErr,
             std::string("1:13 unexpected 'b' expecting ") + kAfterSpace + "';', or white space "},
        });
  check(Construct::PackageBody, parseEndStatement,
        {
            {"end package body pb;", COk, ""},
            {"end;", COk, ""},
            {"end pb;", COk, ""},
            {"end package;", CErr, "1:12 unexpected ';' expecting \"body\" "},
        });
}

TEST(Closers, ClosingLinesWithRequiredKeywords) {
  check(Construct::Process, parseEndStatement,
        {
            {"end process;", COk, ""},
            {"end process p ; x", COk, "x"},
            {"end;", CErr, "1:4 unexpected ';' expecting \"process\" "},
            {"end p;", CErr, std::string("1:5 unexpected \"p;\" expecting ") + kAfterSpace + "\"process\", or white space "},
        });
  check(Construct::Block, parseEndStatement, {{"end block b;", COk, ""}, {"end;", CErr, "1:4 unexpected ';' expecting \"block\" "}});
  check(Construct::Generate, parseEndStatement,
        {{"end generate;", COk, ""}, {"end g;", CErr, std::string("1:5 unexpected \"g;\" expecting ") + kAfterSpace + "\"generate\", or white space "}});
  check(Construct::Case, parseEndStatement, {{"end case;", COk, ""}, {"end case? lbl;", COk, ""}});
  check(Construct::Component, parseEndStatement,
        {
            {"end component;", COk, ""},
            {"end component c;", COk, ""},
            {"end component c d;", CErr, std::string("1:17 unexpected 'd' expecting ") + kAfterSpace + "';', or white space "},
            {"end component 5", CErr,
             std::string("1:15 unexpected '5' expecting ") + kAfterSpace + "';', '\\', '_', letter, or white space "},
            {"end component end;", CErr, std::string("1:15 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
        });
}

}  // namespace
}  // namespace corvane::parser
