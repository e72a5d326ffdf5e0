/*
 * Checks attribute specifications and the entity designators they list, by printing the parsed
 * tree back to text and comparing it. Designators are tested alone first, then as part of the
 * whole item. Once "of" has been read the item recovers from errors by itself; before that it
 * fails with EmptyError and leaves the input untouched, so that an attribute declaration can still
 * be tried on it.
 */
#include <gtest/gtest.h>

#include <variant>

#include "parser/declarations/attribute_specification.h"
#include "text/utf8.h"
#include "parser/declarations/entity_designator.h"
#include "parser/production_fixture.h"

namespace corvane::parser::testing {
namespace {

// Puts back the quotes that the tree does not hold, so that a name, a character and an operator
// with the same text print differently. The backslashes of an extended name are not restored:
// "\odd name\" prints as "odd name".
std::string designator(const syntax::EntityDesignator& d) {
  std::string out;
  if (const auto* n = std::get_if<syntax::EntityTagName>(&d.designatorTag)) {
    out = std::string(n->tagName);
  } else if (const auto* c = std::get_if<syntax::EntityTagChar>(&d.designatorTag)) {
    std::string s;
    // The tag holds one code point, which is encoded as UTF-8 because it may need more than one
    // byte.
    text::appendUtf8(s, c->tagChar);
    out = "'" + s + "'";
  } else {
    out = "\"" + std::string(std::get<syntax::EntityTagOperator>(d.designatorTag).tagOperator) + "\"";
  }
  if (d.designatorSignature) out += " " + str(*d.designatorSignature);
  return out;
}

TEST(EntityDesignator, Tags) {
  // The last field is the unread input. A reserved word is reported behind its end, "signal" at
  // 1:7, but given back whole. After an opening quote there is no way back: "'ab'" fails with
  // ConsumedError and leaves "b' :". Operator text is not checked against a list, so "foo" in
  // double quotes passes.
  const Case cases[] = {
      {"foo :", ConsumedOk, "foo", ":"},
      {"FOO :", ConsumedOk, "FOO", ":"},
      {"\\odd name\\ :", ConsumedOk, "odd name", ":"},
      {"'a' :", ConsumedOk, "'a'", ":"},
      {"''' :", ConsumedOk, "'''", ":"},
      {"' ' :", ConsumedOk, "' '", ":"},
      {"\"+\" :", ConsumedOk, "\"+\"", ":"},
      {"\"AND\" :", ConsumedOk, "\"AND\"", ":"},
      {"\"foo\" :", ConsumedOk, "\"foo\"", ":"},
      {"\"\" :", ConsumedOk, "\"\"", ":"},
      {"\"a\"\"b\" :", ConsumedOk, "\"a\"", "\"b\" :"},
      {"foo [] :", ConsumedOk, "foo []", ":"},
      {"foo [integer, bit return boolean] :", ConsumedOk, "foo [integer, bit return boolean]", ":"},
      {"foo [ return boolean ] :", ConsumedOk, "foo [ return boolean]", ":"},
      {"signal :", EmptyError, "1:7 unexpected reserved word \"signal\" ", "signal :"},
      {"1 :", EmptyError, "1:1 unexpected '1' expecting '\"', ''', '\\', '_', or letter ", "1 :"},
      {"'ab' :", ConsumedError, "1:3 unexpected 'b' expecting ''' ", "b' :"},
      {"'", ConsumedError, "1:2 unexpected end of input expecting character ", ""},
      {"\"open", ConsumedError, "1:6 unexpected end of input expecting '\"' ", ""},
      {"foo [integer :", ConsumedError, "1:14 unexpected ':' expecting \"return\", ''', '(', ',', '.', ']', or the rest of Name root ", ":"},
  };
  for (const Case& c : cases) check<syntax::EntityDesignator>(c, parseEntityDesignator, designator);
  Input in("foo :");
  syntax::EntityDesignator d;
  ASSERT_EQ(parseEntityDesignator(in.p, d), ConsumedOk);
  // The missing signature leaves '[' among the hints, so an error at the ":" can still offer it.
  EXPECT_EQ(hintsLine(in.p), "unexpected ':' expecting \"--\", \"/*\", '[', or white space ");
}

std::string specText(const syntax::AttributeSpec& s) {
  std::string out = "attribute " + std::string(s.specAttributeName) + " of ";
  // The loop variable must be a reference, since its address is compared with the start of the
  // list to leave out the first comma. For "others" the list is empty, which gives the two blanks
  // in "of  :".
  for (const auto& d : s.entityNames) out += (&d == s.entityNames.begin() ? "" : ", ") + designator(d);
  // The class is printed as the number of its enumerator, 12 for signal and 6 for function, so
  // reordering the enumeration changes the expected texts below.
  out += " : " + std::to_string(static_cast<int>(s.entityClass));
  // A signature may stand behind the designator or behind the class; it is printed where it was
  // read, so the two forms stay distinct.
  if (s.specSignature) out += " " + str(*s.specSignature);
  return out + " is " + str(s.attributeValue);
}

TEST(AttributeSpecification, Forms) {
  // The fields are input, outcome, printed value, error and rest. A broken item gives ConsumedOk
  // and "absent". An unknown class is reported behind the whole word, so "foo" starting in column
  // 20 fails at 1:23 and "signals" at 1:27, although it begins with a valid class.
  const RecoveredCase cases[] = {
      {"attribute foo of bar : signal is 5;", ConsumedOk, "attribute foo of bar : 12 is 5", "", ""},
      {"ATTRIBUTE foo OF bar : SIGNAL IS 5;", ConsumedOk, "attribute foo of bar : 12 is 5", "", ""},
      {"attribute foo of bar : Units is 5;", ConsumedOk, "attribute foo of bar : 16 is 5", "", ""},
      {"attribute a of x, 'c', \"and\" : literal is 1;", ConsumedOk, "attribute a of x, 'c', \"and\" : 9 is 1", "", ""},
      {"attribute a of f : function [integer return bit] is 1;", ConsumedOk,
       "attribute a of f : 6 [integer return bit] is 1", "", ""},
      {"attribute a of f [integer return bit] : function is 1;", ConsumedOk,
       "attribute a of f [integer return bit] : 6 is 1", "", ""},
      // "all" is not a reserved word, so it reads as a name.
      {"attribute a of all : signal is 1;", ConsumedOk, "attribute a of all : 12 is 1", "", ""},
      {"attribute a of others : signal is 1; x", ConsumedOk, "attribute a of  : 12 is 1", "", "x"},
      {"attribute a of s : foo is 1; x", ConsumedOk, "absent", "1:23 unexpected Class ", "x"},
      {"attribute a of s : signals is 1; x", ConsumedOk, "absent", "1:27 unexpected Class ", "x"},
      {"attribute a of s : signal; x", ConsumedOk, "absent", "1:26 unexpected \"; \" expecting \"is\" or '[' ", "x"},
      {"attribute a of s, : signal is 1; x", ConsumedOk, "absent", "1:19 unexpected ':' expecting \"--\", \"/*\", '\"', ''', '\\', '_', letter, or white space ", "x"},
      {"attribute a of : signal is 1; x", ConsumedOk, "absent", "1:16 unexpected \": sign\" expecting \"others\", '\"', ''', '\\', '_', or letter ", "x"},
      {"attribute a of s : signal is 1\nconstant c : t;", ConsumedOk, "absent", "2:1 unexpected 'c' expecting ';' or the rest of term ", "constant c : t;"},
      {"attribute signal of s : signal is 1;", EmptyError, "absent", "1:17 unexpected reserved word \"signal\" expecting \"--\", \"/*\", or white space ", "attribute signal of s : signal is 1;"},
      {"attribute a : t;", EmptyError, "absent", "1:13 unexpected \": \" expecting \"--\", \"/*\", \"of\", or white space ", "attribute a : t;"},
  };
  for (const RecoveredCase& c : cases)
    checkRecovering<syntax::AttributeSpec>(
        c, [](Parser& p, syntax::Opt<syntax::AttributeSpec>& out) {
          // Fixes the stop set, which leaves a parser of two parameters for the check. With the
          // package set, "constant" on the second line ends the skip when the ";" is missing.
          return parseAttributeSpecificationItem(p, KeywordStopSet::PackageDeclItemStart, out);
        },
        specText);
}

}  // namespace
}  // namespace corvane::parser::testing
