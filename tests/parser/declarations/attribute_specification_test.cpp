#include <gtest/gtest.h>

#include <variant>

#include "parser/declarations/attribute_specification.h"
#include "parser/kernel/utf8.h"
#include "parser/declarations/entity_designator.h"
#include "parser/statements/statement_fixture.h"

namespace corvane::parser::testing {
namespace {

std::string designator(const syntax::EntityDesignator& d) {
  std::string out;
  if (const auto* n = std::get_if<syntax::EntityTagName>(&d.designatorTag)) {
    out = std::string(n->tagName);
  } else if (const auto* c = std::get_if<syntax::EntityTagChar>(&d.designatorTag)) {
    std::string s;
    appendUtf8(s, c->tagChar);
    out = "'" + s + "'";
  } else {
    out = "\"" + std::string(std::get<syntax::EntityTagOperator>(d.designatorTag).tagOperator) + "\"";
  }
  if (d.designatorSignature) out += " " + str(*d.designatorSignature);
  return out;
}

struct Case {
  std::string_view text;
  Res res;
  std::string expected;
  std::string rest;
};

TEST(EntityDesignator, Tags) {
  const Case cases[] = {
      {"foo :", COk, "foo", ":"},
      {"FOO :", COk, "FOO", ":"},
      {"\\odd name\\ :", COk, "odd name", ":"},
      {"'a' :", COk, "'a'", ":"},
      {"''' :", COk, "'''", ":"},
      {"' ' :", COk, "' '", ":"},
      {"\"+\" :", COk, "\"+\"", ":"},
      {"\"AND\" :", COk, "\"AND\"", ":"},
      {"\"foo\" :", COk, "\"foo\"", ":"},
      {"\"\" :", COk, "\"\"", ":"},
      {"\"a\"\"b\" :", COk, "\"a\"", "\"b\" :"},
      {"foo [] :", COk, "foo []", ":"},
      {"foo [integer, bit return boolean] :", COk, "foo [integer, bit return boolean]", ":"},
      {"foo [ return boolean ] :", COk, "foo [ return boolean]", ":"},
      {"signal :", EErr, "TODO", "signal :"},
      {"1 :", EErr, "TODO", "1 :"},
      {"'ab' :", CErr, "TODO", "b' :"},
      {"'", CErr, "TODO", ""},
      {"\"open", CErr, "TODO", ""},
      {"foo [integer :", CErr, "TODO", ":"},
  };
  for (const Case& c : cases) {
    const Outcome o = run<syntax::EntityDesignator>(c.text, parseEntityDesignator, designator);
    EXPECT_EQ(o.res, c.res) << c.text;
    EXPECT_EQ(isOk(o.res) ? o.value : o.error, c.expected) << c.text;
    EXPECT_EQ(o.rest, c.rest) << c.text;
  }
  Input in("foo :");
  syntax::EntityDesignator d;
  ASSERT_EQ(parseEntityDesignator(in.p, d), COk);
  EXPECT_EQ(hintsLine(in.p), "TODO");
}

std::string specText(const syntax::AttributeSpec& s) {
  std::string out = "attribute " + std::string(s.specAttributeName) + " of ";
  for (const auto& d : s.entityNames) out += (&d == s.entityNames.begin() ? "" : ", ") + designator(d);
  out += " : " + std::to_string(static_cast<int>(s.entityClass));
  if (s.specSignature) out += " " + str(*s.specSignature);
  return out + " is " + str(s.attributeValue);
}

struct SpecCase {
  std::string_view text;
  Res res;
  std::string value;     // the specification's text (class by number), or "absent"
  std::string recorded;  // the newest recorded error
  std::string rest;
};

TEST(AttributeSpecification, Forms) {
  const SpecCase cases[] = {
      {"attribute foo of bar : signal is 5;", COk, "attribute foo of bar : 12 is 5", "", ""},
      {"ATTRIBUTE foo OF bar : SIGNAL IS 5;", COk, "attribute foo of bar : 12 is 5", "", ""},
      {"attribute foo of bar : Units is 5;", COk, "attribute foo of bar : 16 is 5", "", ""},
      {"attribute a of x, 'c', \"and\" : literal is 1;", COk, "attribute a of x, 'c', \"and\" : 9 is 1", "", ""},
      {"attribute a of f : function [integer return bit] is 1;", COk,
       "attribute a of f : 6 [integer return bit] is 1", "", ""},
      {"attribute a of f [integer return bit] : function is 1;", COk,
       "attribute a of f [integer return bit] : 6 is 1", "", ""},
      {"attribute a of all : signal is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of others : signal is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of s : foo is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of s : signals is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of s : signal; x", COk, "absent", "TODO", "x"},
      {"attribute a of s, : signal is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of : signal is 1; x", COk, "absent", "TODO", "x"},
      {"attribute a of s : signal is 1\nconstant c : t;", COk, "absent", "TODO", "constant c : t;"},
      {"attribute signal of s : signal is 1;", EErr, "absent", "TODO", "attribute signal of s : signal is 1;"},
      {"attribute a : t;", EErr, "absent", "TODO", "attribute a : t;"},
  };
  for (const SpecCase& c : cases) {
    Input in(c.text);
    syntax::Opt<syntax::AttributeSpec> out;
    const Res r = parseAttributeSpecificationItem(in.p, KeywordStopSet::PackageDeclItemStart, out);
    EXPECT_EQ(r, c.res) << c.text;
    EXPECT_EQ(out ? specText(*out) : "absent", c.value) << c.text;
    EXPECT_EQ(isOk(r) ? lastRecorded(in.p) : errorAt(in.p), c.recorded) << c.text;
    EXPECT_EQ(in.rest(), c.rest) << c.text;
  }
}

}  // namespace
}  // namespace corvane::parser::testing
