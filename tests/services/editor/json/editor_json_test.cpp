/*
 * Checks the JSON forms of completions, source locations and request locations in both directions:
 * the exact text the encoders write, and what the decoders return or refuse. A decoder yields a
 * Decoded that holds either the value or a failure with a message and a path of steps to the
 * offending place. Tests therefore check failureText or failureOf first and read the value or the
 * failure's fields afterwards. Messages are compared literally, so a change of wording or number
 * format in a decoder shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/editor/json/completion_json.h"
#include "services/editor/json/loc_json.h"
#include "services/editor/json/request_location_json.h"

namespace corvane::services {
namespace {

Json parse(const std::string& text) { return Json::parse(text); }

// Lets a path be written as a braced list mixing member names and element indexes. The steps must
// be spelled std::string or size_t so that each picks the intended kind of step.
Location at(std::initializer_list<LocationStep> steps) { return steps; }

// The failure's message, or "" for a success.
template <class T>
std::string failureText(const Decoded<T>& decoded) {
  const auto* failure = failureOf(decoded);
  return failure ? failure->message : "";
}

// std::get throws when the Decoded holds a failure, so callers first assert that failureText is
// empty; that way a refused input is reported with its message instead of an exception.
template <class T>
const T& valueOf(const Decoded<T>& decoded) {
  return std::get<T>(decoded);
}

TEST(EditorJson, RecordsRoundTripThroughWrittenText) {
  // The three records cover detailed being absent, being present, and every text being empty, so
  // an empty string must survive the trip without turning into an absent value.
  const std::vector<Completion> completions = {
      {"clk", "clk", "S", "SIGNAL std_logic", std::nullopt, CompletionKind::SignalKind},
      {"f", "f", "F", "FUNCTION () RETURN integer ", "FUNCTION f () RETURN integer ", CompletionKind::FunctionKind},
      {"", "", "", "", "", CompletionKind::SnipKind}};
  auto completionsBack = parseCompletionList(parse(writeJson(encodeCompletionList(completions))));
  ASSERT_EQ(failureText(completionsBack), "");
  EXPECT_EQ(valueOf(completionsBack), completions);

  // The lines include both ends of the int64_t range, which a detour through double could not
  // keep: INT64_MAX would round up to 2^63.
  const std::vector<Loc> locs = {{"a.vhd", 12, {}}, {"", -3, {}}, {"b\xc3\xa9.vhd", INT64_MAX, {}}, {"c.vhd", INT64_MIN, {}}};
  EXPECT_EQ(writeJson(encodeLocList(locs)),
            R"([{"locFName":"a.vhd","locLine":12},{"locFName":"","locLine":-3},)"
            "{\"locFName\":\"b\xc3\xa9.vhd\",\"locLine\":9223372036854775807},"
            R"({"locFName":"c.vhd","locLine":-9223372036854775808}])");

  // The contents hold line breaks, which must be escaped in the written text and restored by the
  // parser.
  const RequestLocation request{"src/\xc3\xa9t\xc3\xa9.vhd", "entity e is\nend;\n", 3, 7};
  auto requestBack = parseRequestLocation(parse(writeJson(requestLocationToJSON(request))));
  ASSERT_EQ(failureText(requestBack), "");
  EXPECT_EQ(valueOf(requestBack), request);

  // Walks the enumerators by number, which relies on them running from 0 without gaps and on
  // SnipKind being the last. A kind added after SnipKind would not be covered until this bound
  // moves.
  for (int k = 0; k <= static_cast<int>(CompletionKind::SnipKind); ++k) {
    const auto kind = static_cast<CompletionKind>(k);
    auto back = parseCompletionKind(Json(std::string(completionKindText(kind))));
    ASSERT_EQ(failureText(back), "");
    EXPECT_EQ(valueOf(back), kind);
  }
}

TEST(EditorJson, WrittenFormsHoldEveryMemberAndPlainIntegers) {
  EXPECT_EQ(writeJson(encodeCompletionList({})), "[]");
  EXPECT_EQ(writeJson(encodeLocList({})), "[]");
  const Json entry = completionToJSON({"a", "b", "K", "K", std::nullopt, CompletionKind::KeywordKind});
  EXPECT_EQ(entry.size(), 6u);
  // An absent detailed is written as an explicit null, not left out, which is why the entry still
  // has six members.
  EXPECT_TRUE(entry.at("detailed").is_null());
  EXPECT_EQ(entry.at("kindEnum"), "KeywordKind");
  EXPECT_EQ(writeJson(locToJSON({"a.vhd", -12, {}})), R"({"locFName":"a.vhd","locLine":-12})");
  const Json request = requestLocationToJSON({"a.vhd", "x\ny", 3, 7});
  EXPECT_EQ(request.size(), 4u);
  // The number must come out as 3, not 3.0.
  EXPECT_EQ(writeJson(request.at("line")), "3");
  EXPECT_EQ(request.at("contents"), "x\ny");
}

TEST(EditorJson, TextsThatAreNotUtf8AreWrittenWithReplacementCharacters) {
  const std::string replacement = "\xef\xbf\xbd";
  // 0xff can't occur in UTF-8, so it becomes one U+FFFD and the text around it stays. The contents
  // end in a lead byte with nothing after it, and encoding them must not throw either.
  EXPECT_EQ(requestLocationToJSON({"a\xff.vhd", "x\xc3", 0, 0}).at("file"), "a" + replacement + ".vhd");
  // These three bytes would encode the surrogate U+D800, which UTF-8 forbids. Each byte is
  // replaced by itself, so three replacement characters are expected, not one.
  EXPECT_EQ(writeJson(locToJSON({"\xed\xa0\x80", 1, {}})),
            R"({"locFName":")" + replacement + replacement + replacement + R"(","locLine":1})");
  const Json bad = std::string("\xfe");  // a value built elsewhere: the writer still never throws
  EXPECT_EQ(writeJson(bad), "\"" + replacement + "\"");
}

TEST(EditorJson, AbsentAndNullDetailedDecodeAlike) {
  const std::string base = R"("insertionText":"a","menuText":"a","kind":"S","extra":"e","kindEnum":"SnipKind")";
  auto absent = parseCompletion(parse("{" + base + "}"));
  // Besides the null, this text carries a member the record doesn't know, which the decoder must
  // ignore.
  auto null = parseCompletion(parse("{" + base + R"(,"detailed":null,"other":5})"));
  ASSERT_EQ(failureText(absent), "");
  ASSERT_EQ(failureText(null), "");
  EXPECT_EQ(valueOf(absent), valueOf(null));
  EXPECT_FALSE(valueOf(absent).detailed.has_value());
}

TEST(EditorJson, WholeNumbersInAnyFormAreRead) {
  // What counts is the value, not the notation: 0.7e1 is 7 and 120e-1 is 12, so a fraction or a
  // negative exponent alone is no reason to refuse. 0e99 is 0 despite its exponent, and the two
  // limits of int64_t must be read exactly.
  const std::vector<std::pair<std::string, int64_t>> cases = {
      {"7", 7},   {"7.0", 7}, {"0.7e1", 7}, {"120e-1", 12}, {"-0", 0}, {"0e99", 0},
      {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN}, {"-4", -4}};
  for (const auto& [text, line] : cases) {
    // line comes before file here, so members have to be found by name, not by position.
    auto request = parseRequestLocation(parse(R"({"line":)" + text + R"(,"file":"f","contents":"","column":0})"));
    ASSERT_EQ(failureText(request), "") << text;
    EXPECT_EQ(valueOf(request).line, line) << text;
  }
}

// One row of the failure table. result is computed while the table is being built, and nullopt in
// it means that the decoder accepted the input.
struct FailureCase {
  std::string name;
  std::optional<DecodeFailure> result;
  DecodeFailure expected;
};

// Discards the value type, so that failures from decoders of lists, records and kinds fit into one
// table. The failure is copied out because the Decoded is usually a temporary.
template <class T>
std::optional<DecodeFailure> drop(const Decoded<T>& decoded) {
  if (const auto* failure = failureOf(decoded)) return *failure;
  return std::nullopt;
}

// Two rules run through the paths below. A member of the wrong type is reported at the member
// itself, while a missing one is reported at the record, with the key named in the message.
// Members are checked in a fixed order and the first problem wins: with insertionText a number and
// kind absent, only insertionText is reported.
TEST(EditorJson, DecoderFailuresCarryTheirExactMessageAndPath) {
  const std::string intFailure = "Int is either floating or will cause over or underflow: ";
  const std::string entry = R"({"insertionText":"a","menuText":"a","kind":"S","extra":"e","kindEnum":"SnipKind"})";
  // Puts the given JSON text in as the line of an otherwise valid request, so that a failure can
  // come from that number alone.
  auto withLine = [](const std::string& line) {
    return parseRequestLocation(parse(R"({"file":"f","contents":"","line":)" + line + R"(,"column":0})"));
  };
  // Indexes count from 0, so a fault in the third entry has the step 2. A number of the wrong type
  // for file is answered with "expected String", for contents with "expected Text". Refused
  // numbers are printed in a normalised form, not as typed: 1e-1 gives 0.1 and 2500000.5 stays
  // plain, but 0.025 gives 2.5e-2 and 12345678.5 gives 1.23456785e7. The text of an unknown kind
  // goes into the message without escaping its quotes or backslashes.
  const std::vector<FailureCase> cases = {
      // lists
      {"list of object", drop(parseCompletionList(parse("{}"))), {"expected [a], encountered Object", {}}},
      {"list of null", drop(parseCompletionList(parse("null"))), {"expected [a], encountered Null", {}}},
      {"list of string", drop(parseCompletionList(parse(R"("x")"))), {"expected [a], encountered String", {}}},
      {"list of true", drop(parseCompletionList(parse("true"))), {"expected [a], encountered Boolean", {}}},
      {"list of number", drop(parseCompletionList(parse("3"))), {"expected [a], encountered Number", {}}},
      {"first failing element", drop(parseCompletionList(parse("[" + entry + ",7,{}]"))),
       {"expected record (:*:), encountered Number", at({size_t{1}})}},
      {"element null", drop(parseCompletionList(parse("[" + entry + ",null]"))),
       {"expected record (:*:), encountered Null", at({size_t{1}})}},
      // records
      {"record of array", drop(parseCompletion(parse("[]"))), {"expected record (:*:), encountered Array", {}}},
      {"record of string", drop(parseRequestLocation(parse(R"("a")"))),
       {"expected record (:*:), encountered String", {}}},
      {"record of false", drop(parseRequestLocation(parse("false"))),
       {"expected record (:*:), encountered Boolean", {}}},
      {"missing menuText in element 2",
       drop(parseCompletionList(parse("[" + entry + "," + entry +
                                      R"(,{"insertionText":"a","kind":"S","extra":"e","kindEnum":"SnipKind"}])"))),
       {"key \"menuText\" not present", at({size_t{2}})}},
      {"null kindEnum in element 2",
       drop(parseCompletionList(parse("[" + entry + "," + entry +
                                      R"(,{"insertionText":"a","menuText":"a","kind":"S","extra":"e","kindEnum":null}])"))),
       {"expected Text, encountered Null", at({size_t{2}, std::string("kindEnum")})}},
      {"first absent member", drop(parseCompletion(parse(R"({"insertionText":"a","kind":"S","extra":"e"})"))),
       {"key \"menuText\" not present", {}}},
      {"earlier member fails first", drop(parseCompletion(parse(R"({"insertionText":1,"menuText":"a"})"))),
       {"expected Text, encountered Number", at({std::string("insertionText")})}},
      {"detailed number",
       drop(parseCompletion(parse(
           R"({"insertionText":"a","menuText":"a","kind":"S","extra":"e","detailed":3,"kindEnum":"SnipKind"})"))),
       {"expected Text, encountered Number", at({std::string("detailed")})}},
      {"every member absent", drop(parseRequestLocation(parse("{}"))), {"key \"file\" not present", {}}},
      {"contents number, line absent", drop(parseRequestLocation(parse(R"({"file":"a","contents":4})"))),
       {"expected Text, encountered Number", at({std::string("contents")})}},
      {"file number", drop(parseRequestLocation(parse(R"({"file":5})"))),
       {"expected String, encountered Number", at({std::string("file")})}},
      {"contents null", drop(parseRequestLocation(parse(R"({"file":"a","contents":null,"line":1,"column":1})"))),
       {"expected Text, encountered Null", at({std::string("contents")})}},
      {"contents and line absent", drop(parseRequestLocation(parse(R"({"file":"a","column":1})"))),
       {"key \"contents\" not present", {}}},
      {"column fraction", drop(parseRequestLocation(parse(R"({"file":"a","contents":"","line":1,"column":2.5})"))),
       {intFailure + "2.5", at({std::string("column")})}},
      // completion kinds
      {"kind lower case", drop(parseCompletionKind(parse(R"("signalkind")"))),
       {"The key \"signalkind\" was not found", {}}},
      {"kind upper T", drop(parseCompletionKind(parse(R"("SubTypeKind")"))),
       {"The key \"SubTypeKind\" was not found", {}}},
      {"kind with space", drop(parseCompletionKind(parse(R"(" SignalKind")"))),
       {"The key \" SignalKind\" was not found", {}}},
      {"kind empty", drop(parseCompletionKind(parse(R"("")"))), {"The key \"\" was not found", {}}},
      {"kind quote inside", drop(parseCompletionKind(parse(R"("a\"b\\")"))), {"The key \"a\"b\\\" was not found", {}}},
      {"kind number", drop(parseCompletionKind(parse("0"))), {"expected Text, encountered Number", {}}},
      {"kind array", drop(parseCompletionKind(parse(R"(["SignalKind"])"))), {"expected Text, encountered Array", {}}},
      {"kind object", drop(parseCompletionKind(parse(R"({"tag":"SignalKind"})"))),
       {"expected Text, encountered Object", {}}},
      // whole numbers
      {"line string", drop(withLine(R"("12")")), {"expected Int, encountered String", at({std::string("line")})}},
      {"line null", drop(withLine("null")), {"expected Int, encountered Null", at({std::string("line")})}},
      {"line 7.5", drop(withLine("7.5")), {intFailure + "7.5", at({std::string("line")})}},
      {"line 0.25", drop(withLine("0.25")), {intFailure + "0.25", at({std::string("line")})}},
      {"line 0.025", drop(withLine("0.025")), {intFailure + "2.5e-2", at({std::string("line")})}},
      {"line 1e-1", drop(withLine("1e-1")), {intFailure + "0.1", at({std::string("line")})}},
      {"line 2500000.5", drop(withLine("2500000.5")), {intFailure + "2500000.5", at({std::string("line")})}},
      {"line 12345678.5", drop(withLine("12345678.5")),
       {intFailure + "1.23456785e7", at({std::string("line")})}},
      {"line 2^63", drop(withLine("9223372036854775808")),
       {intFailure + "9.223372036854775808e18", at({std::string("line")})}},
      {"line 1e19", drop(withLine("1e19")), {intFailure + "1.0e19", at({std::string("line")})}},
      {"line 1e30", drop(withLine("1e30")), {intFailure + "1.0e30", at({std::string("line")})}},
      {"line -1e19", drop(withLine("-1e19")), {intFailure + "-1.0e19", at({std::string("line")})}},
      {"line -2.5", drop(withLine("-2.5")), {intFailure + "-2.5", at({std::string("line")})}},
  };
  for (const auto& c : cases) {
    // Guards the dereferences below. It also ends the whole test at the first input that was
    // wrongly accepted, so later rows are not compared in that run.
    ASSERT_TRUE(c.result.has_value()) << c.name;
    EXPECT_EQ(c.result->message, c.expected.message) << c.name;
    EXPECT_EQ(c.result->location, c.expected.location) << c.name;
  }
}

// A list can be part of a larger message. The decoder then gets the path that leads to the list,
// and its own steps are appended to it.
TEST(EditorJson, FailuresInsideNestedValuesKeepTheOuterPath) {
  const JsonPath root;
  const JsonPath params = root.key("params");
  const std::string entry = R"({"insertionText":"a","menuText":"a","kind":"S","extra":"e","kindEnum":"SnipKind"})";
  // The first entry is valid and the second has true as its kindEnum, so the expected path is
  // params, result, 1, kindEnum.
  auto failed = parseCompletionList(
      parse("[" + entry + R"(,{"insertionText":"a","menuText":"a","kind":"S","extra":"e","kindEnum":true}])"),
      params.key("result"));
  ASSERT_NE(failureOf(failed), nullptr);
  EXPECT_EQ(failureOf(failed)->location,
            at({std::string("params"), std::string("result"), size_t{1}, std::string("kindEnum")}));
  EXPECT_EQ(failureOf(failed)->message, "expected Text, encountered Boolean");
}

}  // namespace
}  // namespace corvane::services
