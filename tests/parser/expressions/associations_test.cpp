/*
 * Pins down how association lists are parsed, alone and inside port maps, generic maps and
 * procedure calls. Many cases go through runOn, which gives a text its own arena and parser and
 * returns only numbers and strings, so nothing compared here points into a tree that is gone.
 * Cases that look at recovered errors or at the unread text build an Input and call the production
 * directly. Apart from one search for '(', error and hint lines are compared in full, so a change
 * in what a production expects shows up even when the trees stay the same.
 */
#include <gtest/gtest.h>

#include "parser/expressions/associations.h"
#include "parser/expressions/expression_fixture.h"
#include "parser/expressions/map_aspects.h"
#include "parser/expressions/procedure_call.h"
#include "parser/parse_fixture.h"
#include "parser/recovered_errors.h"

namespace corvane::parser::testing {
namespace {

// The text starts after the "(": the production reads neither parenthesis, so a good list stops on
// the ")" that its caller must read.
ExpressionOutcome associationList(std::string_view text) {
  return runOn<syntax::PortMap>(text, parseAssociationList, [](const syntax::PortMap& m) { return dumpList(m); });
}

// The end is the offset of the ")", with white space and comments before it already read: in "a --
// c\n => b)" it is 12. The "opened" row keeps "open" from matching the start of a longer
// identifier.
TEST(AssociationList, PositionalThenNamed) {
  struct Case {
    const char* text;
    const char* list;
    Outcome res;
    uint32_t end;
  } cases[] = {
      {"a)", "a", ConsumedOk, 1},
      {"open)", "open", ConsumedOk, 4},
      {"OPEN)", "open", ConsumedOk, 4},
      {"opened)", "opened", ConsumedOk, 6},
      {"a + 1)", "(+ a 1)", ConsumedOk, 5},
      {"a, b, c)", "a, b, c", ConsumedOk, 7},
      {"a => b, c => d)", "a=>b, c=>d", ConsumedOk, 14},
      {"a, b => c, d => e)", "a, b=>c, d=>e", ConsumedOk, 17},
      {"a => open)", "a=>open", ConsumedOk, 9},
      {"x(1) => y)", "x(1)=>y", ConsumedOk, 9},
      {"rec.field => y)", "rec.field=>y", ConsumedOk, 14},
      {"to_integer(count) => n)", "to_integer(count)=>n", ConsumedOk, 22},
      {"a -- c\n => b)", "a=>b", ConsumedOk, 12},
      {"a /* c */ => b)", "a=>b", ConsumedOk, 14},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = associationList(c.text);
    EXPECT_EQ(o.res, c.res) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.list) << c.text;
    EXPECT_EQ(o.end, c.end) << c.text;
  }
}

// The stop offset and the message can come from different attempts. For "a + 1 => b)" the parser
// stands at 2, after the formal "a ", while the message is about the "=" at offset 6 that stopped
// the positional attempt.
TEST(AssociationList, Errors) {
  const Row cases[] = {
      // The list is never empty: without an element it fails where one should begin.
      {")", EmptyError, 0, R"~(unexpected ')' expecting "??", "open", '+', '-', '\', '_', letter, or term )~"},
      // A "," commits to a further element.
      {"a, )", ConsumedError, 3,
       R"~(unexpected ')' expecting "--", "/*", "??", "open", '+', '-', '\', '_', letter, term, or white space )~"},
      // After a named element only named ones follow.
      {"a => b, c)", ConsumedError, 9, R"~(unexpected ')' expecting "=>", '(', or '.' )~"},
      // An expression before "=>" is no formal: the positional attempt got farther (to the "=>",
      // with what could have continued the expression) than the formal a.
      {"a + 1 => b)", ConsumedError, 2, R"~(unexpected '=' expecting '\', '_', letter, or the rest of term )~"},
  };
  for (const Row& c : cases) expectRow<syntax::PortMap>(c, parseAssociationList, [](const syntax::PortMap& m) { return dumpList(m); });
}

TEST(AssociationList, WhatCouldHaveBegunOrContinuedAnElement) {
  // "(, a)": no element, refused at the ",", which the error names alone.
  ExpressionOutcome o = associationList(", a)");
  EXPECT_EQ(o.res, EmptyError);
  EXPECT_EQ(o.message, R"~(unexpected ',' expecting "??", "open", '+', '-', '\', '_', letter, or term )~");
  // "(a b)": the list ends after a; the caller's ")" then fails at b, with "," expected too.
  ExpressionOutcome missingComma = associationList("x y");
  EXPECT_EQ(missingComma.res, ConsumedOk);
  // The space after x belongs to the element, so the list ends at 2 and not at 1. The message is
  // filled although the parse succeeded, because runOn stores the pending hints there.
  EXPECT_EQ(missingComma.end, 2u);
  EXPECT_EQ(missingComma.message, R"~(unexpected 'y' expecting ''', '(', ',', '.', or the rest of term )~");
  // A positional element broken inside that no formal can begin: refused where it broke.
  ExpressionOutcome broken = associationList("(1 + ))");
  // EmptyError lets the caller try something else, even though the message tells of a failure at
  // offset 5, inside the parentheses.
  EXPECT_EQ(broken.res, EmptyError);
  EXPECT_EQ(broken.message, R"~(unexpected "))" expecting "--", "/*", '_', letter, term, or white space )~");
}

// A parser that recursed once per element would go 20000 calls deep here. The text holds a0 to
// a19999 and then one named element, hence "20000+1".
TEST(AssociationList, LongListsUseNoStack) {
  std::string text = "a0";
  for (int i = 1; i < 20000; ++i) text += ", a" + std::to_string(i);
  text += ", x => 1)";
  ExpressionOutcome o = runOn<syntax::PortMap>(text, parseAssociationList, [](const syntax::PortMap& m) {
    return std::to_string(m.positionalActuals.size()) + "+" + std::to_string(m.namedAssociations.size());
  });
  EXPECT_EQ(o.res, ConsumedOk);
  EXPECT_EQ(o.value, "20000+1");
}

using GenericMap = syntax::Opt<const syntax::PortMap*>;

// Three states share one value: no value means there is no generic map, a null pointer means the
// box "<>", and any other pointer is a list. The absent case must be tested first, since *g may
// only be read when a value is there.
std::string showGenericMap(const GenericMap& g) {
  if (!g) return "absent";
  if (*g == nullptr) return "box";
  return "(" + dumpList(**g) + ")";
}

// A port map has no box form, so null simply means absent. An empty map that was written has a
// non-null pointer and shows as "()".
std::string showPortMap(const syntax::PortMap* m) { return m ? "(" + dumpList(*m) + ")" : "absent"; }

TEST(MapAspects, PortAndGenericMaps) {
  struct Case {
    const char* text;
    const char* port;     // parsePortMapAspect
    const char* generic;  // parseGenericMapAspect
  } cases[] = {
      {";", "absent", "absent"},
      {"PORT MAP (a, b => c);", "(a, b=>c)", "absent"},
      {"port -- c\n map /* c */ ( clk => sys_clk );", "(clk=>sys_clk)", "absent"},
      {"portmap (a);", "absent", "absent"},
      {"generic map (<>);", "absent", "box"},
      {"GENERIC MAP ( <> );", "absent", "box"},
      {"generic map (w => 8, d => 2);", "absent", "(w=>8, d=>2)"},
      {"generic map (<>= 1);", "absent", "(<>= 1)"},
      {"generics map (a);", "absent", "absent"},
  };
  // Each text goes to both productions. The one whose keywords are not there must still succeed
  // and report "absent", which is what makes the aspects optional.
  for (const Case& c : cases) {
    ExpressionOutcome port = runOn<const syntax::PortMap*>(c.text, parsePortMapAspect, showPortMap);
    EXPECT_TRUE(isOk(port.res)) << c.text << ": " << port;
    EXPECT_EQ(port.value, c.port) << c.text;
    ExpressionOutcome generic = runOn<GenericMap>(c.text, parseGenericMapAspect, showGenericMap);
    // The "(<>= 1)" entry marks a row that must fail and is no dumped tree. Comparing through
    // string_view checks the characters, where == on two char pointers would compare addresses.
    if (std::string_view(c.generic) == "(<>= 1)") {
      EXPECT_EQ(generic.res, ConsumedError) << c.text;  // "<>" followed by "=" is no box, and no actual
      continue;
    }
    EXPECT_TRUE(isOk(generic.res)) << c.text << ": " << generic;
    EXPECT_EQ(generic.value, c.generic) << c.text;
  }
}

TEST(MapAspects, Errors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"port x", R"~(unexpected 'x' expecting "--", "/*", "map", or white space )~"},
      {"port map a", R"~(unexpected 'a' expecting "--", "/*", '(', or white space )~"},
      {"port map (a ;", R"~(unexpected ';' expecting ''', '(', ')', ',', '.', '_', letter, or the rest of term )~"},
      {"port map (a, );", R"~(unexpected ");" expecting "--", "/*", "??", "open", '+', '-', '\', '_', letter, term, or white space )~"},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = runOn<const syntax::PortMap*>(c.text, parsePortMapAspect, showPortMap);
    EXPECT_EQ(o.res, ConsumedError) << c.text << ": " << o;
    EXPECT_EQ(o.message, c.message) << c.text;
  }
  // Once "<>" is read as the box, only ")" may follow, so the box cannot be mixed with further
  // elements.
  ExpressionOutcome box = runOn<GenericMap>("generic map (<>, a)", parseGenericMapAspect, showGenericMap);
  EXPECT_EQ(box.res, ConsumedError);
  EXPECT_EQ(box.message, R"~(unexpected ',' expecting ')' )~");
  ExpressionOutcome noMap = runOn<GenericMap>("generic (a)", parseGenericMapAspect, showGenericMap);
  EXPECT_EQ(noMap.res, ConsumedError);
  EXPECT_EQ(noMap.message, R"~(unexpected "(a)" expecting "--", "/*", "map", or white space )~");
}

// Recovery keeps the outcome ConsumedOk and puts the error in p.recovered, so a test of the
// outcome alone would not notice the empty list.
TEST(MapAspects, AnEmptyMapIsRecordedAndReadAsEmpty) {
  Input port("port map ( /* nothing */ );");
  const syntax::PortMap* ports = nullptr;
  EXPECT_EQ(parsePortMapAspect(port.p, ports), ConsumedOk);
  EXPECT_EQ(showPortMap(ports), "()");
  EXPECT_EQ(port.rest(), ";");
  // ASSERT ends the test here if nothing was recorded, before element 0 is read below.
  ASSERT_EQ(port.p.recovered.size(), 1u);
  EXPECT_EQ(parseErrorLine(recoveredErrors(port.p)[0]),
            R"~(unexpected ')' expecting "??", "open", '+', '-', '\', '_', letter, or term )~");
  // A list, not the box, though the box is expected too.
  Input generic("generic map ();");
  GenericMap generics;
  EXPECT_EQ(parseGenericMapAspect(generic.p, generics), ConsumedOk);
  EXPECT_EQ(showGenericMap(generics), "()");
  ASSERT_EQ(generic.p.recovered.size(), 1u);
  EXPECT_EQ(parseErrorLine(recoveredErrors(generic.p)[0]),
            R"~(unexpected ')' expecting "<>", "??", "open", '+', '-', '\', '_', letter, or term )~");
}

// These forms also read the ";" and the white space after it: "port map (a); x" ends at 14, on the
// x. Once the map has been read, a missing ";" is an error.
TEST(MapAspects, BlockHeaderFormsOwnTheirSemicolon) {
  ExpressionOutcome port = runOn<const syntax::PortMap*>("port map (a); x", parseBlockPortMapAspect, showPortMap);
  EXPECT_EQ(port.res, ConsumedOk);
  EXPECT_EQ(port.end, 14u);
  ExpressionOutcome missing = runOn<const syntax::PortMap*>("port map (a) port", parseBlockPortMapAspect, showPortMap);
  EXPECT_EQ(missing.res, ConsumedError);
  EXPECT_EQ(missing.message, R"~(unexpected 'p' expecting "--", "/*", ';', or white space )~");
  ExpressionOutcome absent = runOn<GenericMap>("port map (a);", parseBlockGenericMapAspect, showGenericMap);
  // EmptyOk with end 0 means that nothing was read, so the port map is still there for the next
  // production.
  EXPECT_EQ(absent.res, EmptyOk);
  EXPECT_EQ(absent.end, 0u);
  ExpressionOutcome generic = runOn<GenericMap>("generic map (a => 1);", parseBlockGenericMapAspect, showGenericMap);
  EXPECT_EQ(generic.res, ConsumedOk);
  EXPECT_EQ(generic.value, "(a=>1)");
}

// Columns count from 1 and the end column is where the next token starts, so "p (a);" gives 1-3
// but "p(a);" would give 1-2.
std::string showCall(const syntax::ProcedureCall& c) {
  std::string name(c.procedure.value.componentName);
  return name + "@" + std::to_string(c.procedure.start.col) + "-" + std::to_string(c.procedure.end.col) + "(" +
         dumpList(c.arguments) + ")";
}

TEST(ProcedureCall, NameAndArguments) {
  struct Case {
    const char* text;
    const char* call;
  } cases[] = {
      {"p;", "p@1-2()"},
      {"p (a);", "p@1-3(a)"},
      {"write_reg(addr, data => d);", "write_reg@1-10(addr, data=>d)"},
      {"p(open);", "p@1-2(open)"},
  };
  for (const Case& c : cases) {
    ExpressionOutcome o = runOn<syntax::ProcedureCall>(c.text, parseProcedureCall, showCall);
    EXPECT_TRUE(isOk(o.res)) << c.text << ": " << o;
    EXPECT_EQ(o.value, c.call) << c.text;
  }
  ExpressionOutcome unclosed = runOn<syntax::ProcedureCall>("p(a;", parseProcedureCall, showCall);
  EXPECT_EQ(unclosed.res, ConsumedError);
  EXPECT_EQ(unclosed.message, R"~(unexpected ';' expecting ''', ')', ',', '_', letter, or the rest of term )~");
  // An empty list is recorded and read as empty.
  ExpressionOutcome empty = runOn<syntax::ProcedureCall>("p();", parseProcedureCall, showCall);
  EXPECT_EQ(empty.res, ConsumedOk);
  EXPECT_EQ(empty.value, "p@1-2()");
  // Only a wholly empty list is recovered. After a "," another element is required, so this fails
  // at offset 4, on the ")".
  ExpressionOutcome trailing = runOn<syntax::ProcedureCall>("p(a,);", parseProcedureCall, showCall);
  EXPECT_EQ(trailing.res, ConsumedError);
  EXPECT_EQ(trailing.end, 4u);
  // Without parentheses "(" stays expected for the caller's ";".
  ExpressionOutcome bare = runOn<syntax::ProcedureCall>("p x", parseProcedureCall, showCall);
  EXPECT_EQ(bare.res, ConsumedOk);
  EXPECT_NE(bare.message.find("'('"), std::string::npos) << bare.message;
}

}  // namespace
}  // namespace corvane::parser::testing
