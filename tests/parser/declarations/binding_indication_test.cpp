/*
 * Checks what an entity, configuration or component is bound to: first the entity aspect with its
 * maps, then the "use" clauses around it. The binding parser stops in front of the ";", and the
 * parsers for "use" differ in whether they take it and whether "use" may be missing. Parts that
 * are optional and absent stay behind as hints, so that the caller's next error can name them, and
 * several cases check just that.
 */
#include <gtest/gtest.h>

#include "declaration_text.h"
#include "parse_case.h"
#include "parser/declarations/binding_indication.h"
#include "parser/declarations/use_binding.h"
#include "parser/lexical/lexical_test_support.h"
#include "parser/parse_fixture.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Goes in front of the expected words where the failure follows a blank: "port (a" fails at 1:22
// with it, while "cpu()" fails right behind the "(" without it.
constexpr const char* kAfterSpace = "\"--\", \"/*\", ";

using Case = ParseCase;

TEST(BindingIndication, EntityAspectArchitectureAndPortMap) {
  // Names keep their spelling, while keywords, blanks and comments are printed in one form. The
  // maps have a fixed order: a generic map behind the port map is left unread, and the outcome is
  // still ConsumedOk because the end of the binding is the caller's to check.
  const Case cases[] = {
      {"entity work.cpu(rtl);", ConsumedOk, "entity work.cpu(rtl)", ";"},
      {"ENTITY Work . Cpu ( Rtl ) ;", ConsumedOk, "entity Work.Cpu(Rtl)", ";"},
      {"entity/*c*/work--c\n.cpu;", ConsumedOk, "entity work.cpu", ";"},
      {"entity work.alu(rtl) port map (a => x, b => y);", ConsumedOk, "entity work.alu(rtl) port map (a=>x,b=>y)", ";"},
      {"Entity Work.Alu Port Map (a => x);", ConsumedOk, "entity Work.Alu port map (a=>x)", ";"},
      // Only one library level; the second "." is the caller's.
      {"entity work.lib2.cpu", ConsumedOk, "entity work.lib2", ".cpu"},
      // The generic map is read and not kept.
      {"entity work.alu(rtl) generic map (w => 8) port map (a => x);", ConsumedOk, "entity work.alu(rtl) port map (a=>x)", ";"},
      {"entity work.alu generic map (w => 8);", ConsumedOk, "entity work.alu", ";"},
      {"entity work.alu port map (a => x) generic map (w => 8)", ConsumedOk, "entity work.alu port map (a=>x)",
       "generic map (w => 8)"},
      // The entity by its name alone: no library.
      {"entity alu port map (a => x);", ConsumedOk, "entity alu port map (a=>x)", ";"},
      {"entity alu(rtl);", ConsumedOk, "entity alu(rtl)", ";"},
      {"entity work.alu port (a => x)", ConsumedError,
       std::string("1:22 unexpected \"(a \" expecting ") + kAfterSpace + "\"map\", or white space ", ""},
      {"entity work.cpu()", ConsumedError, "1:17 unexpected ')' expecting '\\', '_', or letter ", ""},
      {"entity work.cpu(rtl", ConsumedError, "1:20 unexpected end of input expecting ')' ", ""},
      {"entity work.cpu(rtl, fast)", ConsumedError, "1:20 unexpected ',' expecting ')' ", ""},
      {"entity work.end", ConsumedError, "1:16 unexpected reserved word \"end\" ", ""},
      {"use entity work.alu", EmptyError, "1:1 unexpected \"use en\" expecting \"entity\" ", ""},
      {"open", EmptyError, "1:1 unexpected \"open\" expecting \"entity\" ", ""},
      {"configuration work.cfg", EmptyError, "1:1 unexpected \"config\" expecting \"entity\" ", ""},
      {"entityx", EmptyError, "1:7 unexpected 'x' ", ""},
  };
  for (const Case& c : cases)
    expectParse<syntax::ConfigurationTarget>(c, parseBindingIndication, [](const auto& t) { return str(t); });
}

TEST(BindingIndication, AbsentOptionalPartsStayPending) {
  Input bare("entity work.alu;");
  syntax::ConfigurationTarget target;
  ASSERT_EQ(parseBindingIndication(bare.p, target), ConsumedOk);
  // No blank was read before the ";", so white space is not offered. All three optional parts are,
  // the architecture's '(' included.
  EXPECT_EQ(hintsLine(bare.p), "unexpected ';' expecting \"generic\", \"port\", or '(' ");

  Input withArchitecture("entity work.alu(rtl) ;");
  ASSERT_EQ(parseBindingIndication(withArchitecture.p, target), ConsumedOk);
  // With the architecture read, '(' is gone from the hints, and the blank in front of ";" adds
  // white space and comments.
  EXPECT_EQ(hintsLine(withArchitecture.p),
            std::string("unexpected ';' expecting ") + kAfterSpace + "\"generic\", \"port\", or white space ");
}

TEST(UseBindings, OptionalFormsAndTheirSemicolon) {
  // The same text can differ between the two forms: "generic map (n => 1)" without "use" is a
  // binding in a component configuration, but gives EmptyOk in a specification, which leaves it
  // unread. "user" does not count as "use", since the whole word must match.
  struct UseCase {
    std::string input;
    bool withSemicolon;  // parseUseBinding (component configurations) or the form inside a "for ... use" clause
    Outcome result;
    // The printed target if the outcome is a success, otherwise the error message; "-" stands for
    // no target.
    std::string valueOrError;
    std::string rest;
  } cases[] = {
      {"use entity work.e(rtl); end for;", true, ConsumedOk, "entity work.e(rtl)", "end for;"},
      {"use entity work.e(rtl);", false, ConsumedOk, "entity work.e(rtl)", ";"},
      {"USE Entity work.e;", false, ConsumedOk, "entity work.e", ";"},
      {"end for;", true, EmptyOk, "-", "end for;"},
      {"generic map (n => 1);", false, EmptyOk, "-", "generic map (n => 1);"},
      {"user;", false, EmptyOk, "-", "user;"},
      {"use entity work.e end for;", true, ConsumedError,
       std::string("1:19 unexpected 'e' expecting ") + kAfterSpace + "\"generic\", \"port\", '(', ';', or white space ", ""},
      // "use configuration" and "use open" bind to no target the tree keeps.
      {"use open;", false, ConsumedOk, "-", ";"},
      {"use open port map (a => b); end for;", true, ConsumedOk, "-", "end for;"},
      {"use configuration work.cfg;", true, ConsumedOk, "-", ""},
      {"use configuration work.cfg generic map (n => 1);", false, ConsumedOk, "-", ";"},
      // A component configuration's binding may only add map aspects to an earlier one.
      {"generic map (n => 1) port map (a => b); end for;", true, ConsumedOk, "-", "end for;"},
      {"port map (a => b); end for;", true, ConsumedOk, "-", "end for;"},
      {"use work.pkg.all;", true, ConsumedError,
       std::string("1:5 unexpected \"work.pkg.all;\" expecting ") + kAfterSpace + "\"configuration\", \"entity\", \"open\", or white space ", ""},
      {"use configuration;", false, ConsumedError, "1:18 unexpected ';' expecting '\\', '_', or letter ", ""},
      {"generic map (n => 1) end for;", true, ConsumedError,
       std::string("1:22 unexpected 'e' expecting ") + kAfterSpace + "\"port\", ';', or white space ", ""},
  };
  for (const UseCase& c : cases) {
    Input in(c.input);
    // A null target does not mean that no clause was read: "use open" gives null with ConsumedOk,
    // and a missing clause gives null with EmptyOk. The outcome is needed to tell them apart.
    const syntax::ConfigurationTarget* binding = nullptr;
    const Outcome r = c.withSemicolon ? parseUseBinding(in.p, binding) : parseSpecificationUseBinding(in.p, binding);
    EXPECT_EQ(r, c.result) << c.input;
    // The rest is compared after a success alone, so the empty rest in the failing cases says
    // nothing about how far they read.
    if (isOk(c.result)) {
      EXPECT_EQ(str(binding), c.valueOrError) << c.input;
      EXPECT_EQ(in.rest(), c.rest) << c.input;
    } else {
      EXPECT_EQ(errorAt(in.p), c.valueOrError) << c.input;
    }
  }

  // Without "use", "use" stays pending for the caller's next error.
  Input absent(";");
  const syntax::ConfigurationTarget* binding = nullptr;
  ASSERT_EQ(parseUseBinding(absent.p, binding), EmptyOk);
  // A component configuration may go on with a bare map, so "generic" and "port" are hinted beside
  // "use".
  EXPECT_EQ(hintsLine(absent.p), "unexpected ';' expecting \"generic\", \"port\", or \"use\" ");

  Input required("entity work.e;");
  const syntax::ConfigurationTarget* target = nullptr;
  // This parser demands "use" where the two above accept its absence, so the same lack is an
  // EmptyError here. The message quotes three characters, "ent", as many as "use" has.
  EXPECT_EQ(parseUseBindingIndication(required.p, target), EmptyError);
  EXPECT_EQ(errorAt(required.p), "1:1 unexpected \"ent\" expecting \"use\" ");
}

}  // namespace
}  // namespace corvane::parser
