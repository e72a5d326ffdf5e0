#include <gtest/gtest.h>

#include "parser/declarations/declaration_text.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"
#include "parser/units/block_configuration.h"
#include "parser/units/component_configuration.h"
#include "parser/units/configuration_declaration.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

std::string str(const syntax::BlockConfiguration& b) {
  std::string out = "for " + std::string(b.blockSpecification);
  for (const auto& item : b.componentConfigurations) out += " [" + str(item) + "]";
  return out;
}

TEST(ComponentConfiguration, ItemsAndErrors) {
  struct Case {
    std::string input;
    Res result;
    std::string valueOrError;
  } cases[] = {
      {"for all : and2 end for;", COk, "for all : and2"},
      {"for u1 end for;", COk, "for u1"},
      {"for u1 : and2 use entity work.and2(rtl); end for;", COk, "for u1 : and2 use entity work.and2(rtl)"},
      {"FOR U1 : And2 END FOR;", COk, "for U1 : And2"},
      {"for u1 : and2 use entity work.and2(rtl) end for;", CErr,
       std::string("1:41 unexpected 'e' expecting ") + kAfterSpace + "\"port\", ';', or white space "},
      {"for u1 : and2 end for end", CErr, std::string("1:23 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
      {"for u1 and2 end for;", CErr, std::string("1:8 unexpected \"and\" expecting ") + kAfterSpace + "\"end\", \"use\", ':', or white space "},
      {"for others : and2 end for;", CErr,
       std::string("1:11 unexpected reserved word \"others\" expecting ") + kAfterSpace + "or white space "},
      {"for u1, u2 : and2 end for;", CErr, "1:7 unexpected \", u\" expecting \"end\", \"use\", or ':' "},
      {"for u1 : and2 for rtl end for; end for;", CErr,
       std::string("1:15 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", \"use\", or white space "},
      {"format", EErr, "1:4 unexpected 'm' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::ComponentConfiguration item;
    EXPECT_EQ(parseComponentConfiguration(in.p, item), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? str(item) : errorAt(in.p), c.valueOrError) << c.input;
  }
}

TEST(BlockConfiguration, ItemsInOrder) {
  struct Case {
    std::string input;
    Res result;
    std::string valueOrError;
  } cases[] = {
      {"for rtl end for;", COk, "for rtl"},
      {"FOR Rtl END -- c\n FOR;", COk, "for Rtl"},
      {"for rtl for u1 : c end for; for all : d use entity work.d; end for; end for;", COk,
       "for rtl [for u1 : c] [for all : d use entity work.d]"},
      // A nested block configuration without items reads as a component configuration.
      {"for rtl for inner end for; end for;", COk, "for rtl [for inner]"},
      {"for rtl for inner for u1 : c end for; end for; end for;", CErr,
       std::string("1:19 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", \"use\", ':', or white space "},
      {"for gen(1) end for;", CErr, "1:8 unexpected \"(1)\" expecting \"end\" or \"for\" "},
      {"for a.b end for;", CErr, "1:6 unexpected \".b \" expecting \"end\" or \"for\" "},
      {"for rtl use work.all; end for;", CErr, std::string("1:9 unexpected \"use\" expecting ") + kAfterSpace + "\"end\", \"for\", or white space "},
      {"for rtl end configuration;", CErr, std::string("1:13 unexpected \"con\" expecting ") + kAfterSpace + "\"for\", or white space "},
      {"for end for;", CErr, std::string("1:8 unexpected reserved word \"end\" expecting ") + kAfterSpace + "or white space "},
      // A longer word ends the list without leaving "for" pending.
      {"for rtl format", CErr, std::string("1:9 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", or white space "},
      {"fork", EErr, "1:4 unexpected 'k' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::BlockConfiguration block;
    EXPECT_EQ(parseBlockConfiguration(in.p, block), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? str(block) : errorAt(in.p), c.valueOrError) << c.input;
    if (isOk(c.result)) EXPECT_EQ(in.rest(), ";") << c.input;
  }
}

TEST(ConfigurationDeclaration, WholeDeclarations) {
  const std::string block = " is for rtl for u1 : c use entity work.e(a); end for; end for; ";
  struct Case {
    std::string input;
    Res result;
    std::string valueOrError;
  } cases[] = {
      {"configuration cfg of e is for rtl end for; end;", COk, "cfg of e: for rtl"},
      {"configuration cfg of e" + block + "end configuration;", COk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"configuration cfg of e" + block + "end configuration cfg;", COk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"configuration cfg of e" + block + "end other;", COk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"CONFIGURATION Cfg OF E IS FOR Rtl END FOR; END CONFIGURATION;", COk, "Cfg of E: for Rtl"},
      {"configuration cfg of work.e is for rtl end for; end;", CErr,
       "1:26 unexpected \".e\" expecting \"is\" "},
      {"configuration cfg of e is use work.all; for rtl end for; end;", CErr,
       std::string("1:27 unexpected \"use\" expecting ") + kAfterSpace + "\"for\", or white space "},
      {"configuration cfg of e is for rtl end for end;", CErr,
       std::string("1:43 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
      {"configuration cfg of e is for rtl end for; for", CErr,
       std::string("1:44 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", or white space "},
      {"configuration cfg of e is end;", CErr, std::string("1:27 unexpected \"end\" expecting ") + kAfterSpace + "\"for\", or white space "},
      {"configurations", EErr, "1:14 unexpected 's' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Configuration config;
    EXPECT_EQ(parseConfigurationDeclaration(in.p, config), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? std::string(config.configurationName) + " of " +
                                   std::string(config.configurationEntity) + ": " + str(config.configurationBlock)
                             : errorAt(in.p),
              c.valueOrError)
        << c.input;
    if (isOk(c.result)) EXPECT_EQ(in.rest(), ";") << c.input;
  }

  // The absent closing words stay pending for the caller's ";".
  Input in("configuration cfg of e is for rtl end for; end 5");
  syntax::Configuration config;
  ASSERT_EQ(parseConfigurationDeclaration(in.p, config), COk);
  EXPECT_EQ(in.rest(), "5");
  EXPECT_EQ(hintsLine(in.p),
            std::string("unexpected '5' expecting ") + kAfterSpace + "\"configuration\", '\\', '_', letter, or white space ");
}

}  // namespace
}  // namespace corvane::parser
