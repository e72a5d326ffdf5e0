/*
 * Checks the layers of a configuration declaration from the inside out: one configuration item,
 * the block configuration that holds such items, and the whole declaration around it. The table
 * tests parse a text, print the resulting node on one line with str and compare that line, or the
 * error line where a failure is expected. The item parser reads its own closing ";", while the
 * other two leave it to their caller. One test goes through runDesignFileParser instead, to see
 * how a whole file recovers from nesting that is too deep.
 */
#include <gtest/gtest.h>

#include "parser/declarations/declaration_text.h"
#include "parser/design_file.h"
#include "parser/kernel/render.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"
#include "parser/units/block_configuration.h"
#include "parser/units/component_configuration.h"
#include "parser/units/configuration_declaration.h"

namespace corvane::parser {
namespace {

using namespace testing;
using testing::str;

// Start of the expected list at places where white space was already read, so that more of it or a
// comment could still follow.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

// The using-declaration above matters here: this overload sits in the unnamed namespace and would
// otherwise hide the str overloads of testing, leaving str(item) without a match.
std::string str(const syntax::BlockConfiguration& b) {
  std::string out = "for " + std::string(b.blockSpecification);
  // Items print in tree order, each in its own brackets, so two of them read "for rtl [for u1 : c]
  // [for all : d]" and a lost or swapped item shows up in the text.
  for (const auto& item : b.componentConfigurations) out += " [" + str(item) + "]";
  return out;
}

// After "for u1" the item may still be a block or a component configuration. The error for "for u1
// and2" shows both readings open: it expects the ',' and ':' of a component list beside the '('
// and "for" of a block.
TEST(ConfigurationItem, ComponentConfigurationsAndErrors) {
  // The printed text is coarser than the input: "others" comes out as "all", and a generic map
  // leaves no trace in it. These cases therefore do not tell whether the tree holds such parts.
  struct Case {
    std::string input;
    Outcome result;
    // The printed node where the result is a success, otherwise the full error line with its
    // position.
    std::string valueOrError;
  } cases[] = {
      {"for all : and2 end for;", ConsumedOk, "for all : and2"},
      {"for u1 end for;", ConsumedOk, "for u1"},
      {"for u1 : and2 use entity work.and2(rtl); end for;", ConsumedOk, "for u1 : and2 use entity work.and2(rtl)"},
      {"FOR U1 : And2 END FOR;", ConsumedOk, "for U1 : And2"},
      {"for u1, u2 : and2 end for;", ConsumedOk, "for u1, u2 : and2"},
      {"for others : and2 end for;", ConsumedOk, "for all : and2"},
      {"for u1 : and2 use entity work.e generic map (n => 1) port map (a => b); end for;", ConsumedOk,
       "for u1 : and2 use entity work.e port map (a=>b)"},
      // Bindings the tree keeps no target of: to a configuration, left open, or only adding
      // map aspects to an earlier binding.
      {"for u1 : and2 use configuration work.cfg; end for;", ConsumedOk, "for u1 : and2"},
      {"for u1 : and2 use open; end for;", ConsumedOk, "for u1 : and2"},
      {"for u1 : and2 use open generic map (n => 1); end for;", ConsumedOk, "for u1 : and2"},
      {"for u1 : and2 generic map (n => 1) port map (a => b); end for;", ConsumedOk, "for u1 : and2"},
      {"for u1 : and2 port map (a => b); end for;", ConsumedOk, "for u1 : and2"},
      {"for u1 use configuration lib.cfg; end for;", ConsumedOk, "for u1"},
      // The block configuration of the bound architecture is read and not kept.
      {"for u1 : and2 use entity work.and2(rtl); for rtl for all : c end for; end for; end for;", ConsumedOk,
       "for u1 : and2 use entity work.and2(rtl)"},
      {"for u1 : and2 use entity work.and2(rtl) end for;", ConsumedError,
       std::string("1:41 unexpected 'e' expecting ") + kAfterSpace + "\"generic\", \"port\", ';', or white space "},
      {"for u1 : and2 end for end", ConsumedError, std::string("1:23 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
      {"for u1 and2 end for;", ConsumedError,
       std::string("1:8 unexpected \"and\" expecting ") + kAfterSpace + "\"end\", \"for\", \"use\", '(', ',', ':', or white space "},
      {"for u1 : and2 use work.pkg.all; end for;", ConsumedError,
       std::string("1:19 unexpected \"work.pkg.all;\" expecting ") + kAfterSpace + "\"configuration\", \"entity\", \"open\", or white space "},
      {"for u1 : and2 generic map (n => 1) end for;", ConsumedError,
       std::string("1:36 unexpected 'e' expecting ") + kAfterSpace + "\"port\", ';', or white space "},
      {"format", EmptyError, "1:4 unexpected 'm' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Opt<syntax::ComponentConfiguration> item;
    EXPECT_EQ(parseConfigurationItem(in.p, item), c.result) << c.input;
    // An item left empty by a successful parse becomes "not kept", which no case here expects, so
    // it fails with a readable text instead of being dereferenced. The expected outcome picks what
    // is compared; if the actual one differs, the check above has already failed.
    EXPECT_EQ(isOk(c.result) ? (item ? str(*item) : "not kept") : errorAt(in.p), c.valueOrError) << c.input;
  }
}

// The outermost "for" takes a plain name: "for gen(1)" fails at the parenthesis in column 8, while
// the nested "for g(1)", "for g(0 to 3)" and "for g(alt)" are read.
TEST(BlockConfiguration, ItemsInOrder) {
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
  } cases[] = {
      {"for rtl end for;", ConsumedOk, "for rtl"},
      {"FOR Rtl END -- c\n FOR;", ConsumedOk, "for Rtl"},
      {"for rtl for u1 : c end for; for all : d use entity work.d; end for; end for;", ConsumedOk,
       "for rtl [for u1 : c] [for all : d use entity work.d]"},
      // A nested block configuration without items reads as a component configuration.
      {"for rtl for inner end for; end for;", ConsumedOk, "for rtl [for inner]"},
      // Nested block configurations, of blocks and of generate statements, are read and not
      // kept; the component configurations beside them are.
      {"for rtl for inner for u1 : c end for; end for; for u2 : c end for; end for;", ConsumedOk, "for rtl [for u2 : c]"},
      {"for rtl for g(1) for u : c end for; end for; for g(0 to 3) end for; for g(alt) end for; "
       "for b1 use work.p.all; for u : c end for; end for; for b2 use entity work.e; for x end for; end for; end for;",
       ConsumedOk, "for rtl"},
      {"for rtl use work.all; use work.p.x; for all : c end for; end for;", ConsumedOk, "for rtl [for all : c]"},
      {"for gen(1) end for;", ConsumedError, "1:8 unexpected \"(1)\" expecting \"end\", \"for\", or \"use\" "},
      // A binding needs a component.
      {"for rtl use entity work.e; end for;", ConsumedError, std::string("1:19 unexpected reserved word \"entity\" expecting ") + kAfterSpace + "or white space "},
      {"for rtl for g(1 to) end for; end for;", ConsumedError, "1:19 unexpected \") en\" expecting '+', '-', '_', letter, or term "},
      {"for a.b end for;", ConsumedError, "1:6 unexpected \".b \" expecting \"end\", \"for\", or \"use\" "},
      {"for rtl end configuration;", ConsumedError, std::string("1:13 unexpected \"con\" expecting ") + kAfterSpace + "\"for\", or white space "},
      {"for end for;", ConsumedError, std::string("1:8 unexpected reserved word \"end\" expecting ") + kAfterSpace + "or white space "},
      // A longer word ends the list without leaving "for" pending.
      {"for rtl format", ConsumedError, std::string("1:9 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", \"use\", or white space "},
      {"fork", EmptyError, "1:4 unexpected 'k' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::BlockConfiguration block;
    EXPECT_EQ(parseBlockConfiguration(in.p, block), c.result) << c.input;
    EXPECT_EQ(isOk(c.result) ? str(block) : errorAt(in.p), c.valueOrError) << c.input;
    // The final ";" stays unread for the caller, unlike the ";" after each nested item, which has
    // to be consumed before the next item can start.
    if (isOk(c.result)) { EXPECT_EQ(in.rest(), ";") << c.input; }
  }
}

// Nested block configurations nest to the limit and no deeper, without exhausting the stack:
// the file has one error, "nesting too deep", and the unit after it is read.
TEST(BlockConfiguration, DeepNestingEndsInOneError) {
  std::string text = "configuration c of e is for rtl ";
  // The text is balanced: the 400 openers have 400 closers, and the last line closes "for rtl" and
  // the configuration. Depth is thus the one thing wrong with it.
  for (int i = 0; i < 400; ++i) text += "for b ";
  for (int i = 0; i < 400; ++i) text += "end for; ";
  text += "end for; end;\nentity later is end;\n";
  const auto result = runDesignFileParser("deep.vhd", text);
  ASSERT_FALSE(result->mainError);
  // Stops the test here if the count is off, because front() on an empty list is undefined.
  ASSERT_EQ(result->recovered.size(), 1u);
  EXPECT_EQ(parseErrorLine(result->recovered.front()), "nesting too deep ");
  // The unit counted is the entity; the configuration that went too deep is not kept.
  EXPECT_EQ(result->designFile.size(), 1u);
}

// The closing name is not compared with the declared one, so "end other;" closes cfg. The entity
// has to be a simple name: "work.e" fails at the "." in column 26. "configurations" is refused at
// its "s" in column 14 and still counts as nothing consumed.
TEST(ConfigurationDeclaration, WholeDeclarations) {
  // Begins with a blank and ends with one, so that it fits between "configuration cfg of e" and
  // the closing words that vary from case to case.
  const std::string block = " is for rtl for u1 : c use entity work.e(a); end for; end for; ";
  struct Case {
    std::string input;
    Outcome result;
    std::string valueOrError;
  } cases[] = {
      {"configuration cfg of e is for rtl end for; end;", ConsumedOk, "cfg of e: for rtl"},
      {"configuration cfg of e" + block + "end configuration;", ConsumedOk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"configuration cfg of e" + block + "end configuration cfg;", ConsumedOk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"configuration cfg of e" + block + "end other;", ConsumedOk, "cfg of e: for rtl [for u1 : c use entity work.e(a)]"},
      {"CONFIGURATION Cfg OF E IS FOR Rtl END FOR; END CONFIGURATION;", ConsumedOk, "Cfg of E: for Rtl"},
      {"configuration cfg of work.e is for rtl end for; end;", ConsumedError,
       "1:26 unexpected \".e\" expecting \"is\" "},
      {"configuration cfg of e is use work.all; use work.p.k; for rtl end for; end;", ConsumedOk, "cfg of e: for rtl"},
      {"configuration cfg of e is for rtl end for end;", ConsumedError,
       std::string("1:43 unexpected 'e' expecting ") + kAfterSpace + "';', or white space "},
      {"configuration cfg of e is for rtl end for; for", ConsumedError,
       std::string("1:44 unexpected \"for\" expecting ") + kAfterSpace + "\"end\", or white space "},
      {"configuration cfg of e is end;", ConsumedError,
       std::string("1:27 unexpected \"end\" expecting ") + kAfterSpace + "\"for\", \"use\", or white space "},
      {"configurations", EmptyError, "1:14 unexpected 's' "},
  };
  for (const auto& c : cases) {
    Input in(c.input);
    syntax::Configuration config;
    EXPECT_EQ(parseConfigurationDeclaration(in.p, config), c.result) << c.input;
    // Name, entity and block are joined into one line, such as "cfg of e: for rtl", so a single
    // comparison covers the three fields.
    EXPECT_EQ(isOk(c.result) ? std::string(config.configurationName) + " of " +
                                   std::string(config.configurationEntity) + ": " + str(config.configurationBlock)
                             : errorAt(in.p),
              c.valueOrError)
        << c.input;
    if (isOk(c.result)) { EXPECT_EQ(in.rest(), ";") << c.input; }
  }

  // The absent closing words stay pending for the caller's ";".
  Input in("configuration cfg of e is for rtl end for; end 5");
  syntax::Configuration config;
  ASSERT_EQ(parseConfigurationDeclaration(in.p, config), ConsumedOk);
  // The declaration succeeds although no ";" follows, since asking for it is the caller's part.
  // The blank after "end" is consumed, which leaves just the "5".
  EXPECT_EQ(in.rest(), "5");
  EXPECT_EQ(hintsLine(in.p),
            std::string("unexpected '5' expecting ") + kAfterSpace + "\"configuration\", '\\', '_', letter, or white space ");
}

}  // namespace
}  // namespace corvane::parser
