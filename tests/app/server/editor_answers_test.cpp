#include "app/server/editor_answers.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <memory>

#include "app/jsonrpc/json_text.h"
#include "services/editor/json/completion_json.h"
#include "services/editor/json/request_location_json.h"

namespace {

using namespace corvane::app::server;
using corvane::services::Completion;
using corvane::services::CompletionKind;

// The text written straight must be the compact form of the encoded list, byte for byte.
// The answer's entries in the order it sends them.
std::vector<Completion> entriesOf(const corvane::services::CompletionAnswer& answer) {
  std::vector<Completion> list;
  answer.forEach([&](const Completion& entry) { list.push_back(entry); });
  return list;
}

TEST(EditorAnswers, CompletionTextIsTheCompactFormOfTheEncodedList) {
  corvane::services::CompletionAnswer answer;
  answer.entries = {
      {"width", "width", "C", "CONSTANT integer", std::string("constant width : integer"),
       CompletionKind::ConstantKind},
      {"begin", "begin", "K", "K", std::nullopt, CompletionKind::KeywordKind},
      {"q\"\\/\x01\x7f", "\xc3\xa9t\xe9", "", "\r", std::string(""), CompletionKind::MemberKind},
  };
  answer.snippetList = std::make_shared<const corvane::services::EntitySnippets>(corvane::services::EntitySnippets(std::vector<Completion>{
      {"c_inst: entity work.c(_arch)\nport map (\n\tclk => _val\n);", "c", "S", "S", "Instantiate entity c",
       CompletionKind::SnipKind}}));
  answer.snippets = {&answer.snippetList->entries().front(), &answer.snippetList->entries().front()};
  const std::string expected =
      corvane::app::jsonrpc::compactJson(corvane::services::encodeCompletionList(entriesOf(answer)));
  auto encoded = std::make_shared<const EncodedSnippets>(encodeSnippets(*answer.snippetList));
  EXPECT_EQ(completionsAnswerText(answer).joined(), expected);
  EXPECT_EQ(completionsAnswerText(answer, encoded).joined(), expected);
  // Snippets first, or between the entries, where the answer puts them there.
  for (std::size_t before : {0u, 1u}) {
    answer.entriesBeforeSnippets = before;
    const std::string placed =
        corvane::app::jsonrpc::compactJson(corvane::services::encodeCompletionList(entriesOf(answer)));
    EXPECT_EQ(completionsAnswerText(answer).joined(), placed) << before;
    EXPECT_EQ(completionsAnswerText(answer, encoded).joined(), placed) << before;
  }
  answer.entriesBeforeSnippets = SIZE_MAX;
  answer.entries.clear();  // the first shared text goes without its comma
  EXPECT_EQ(completionsAnswerText(answer, encoded).joined(),
            corvane::app::jsonrpc::compactJson(corvane::services::encodeCompletionList(entriesOf(answer))));
  EXPECT_EQ(completionsAnswerText(corvane::services::CompletionAnswer{}).joined(), "[]");
}

// A location's text is left out of its decoding and moved from the call once it binds: the
// decoder's verdict and message are the same, and the text is the call's own bytes.
TEST(EditorAnswers, ALocationsTextIsTakenFromTheCallNotCopied) {
  using nlohmann::json;
  const json cases[] = {
      json{{"file", "a.vhd"}, {"contents", "entity e is end;"}, {"line", 1}, {"column", 2}, {"other", {1, 2}}},
      json{{"file", "a.vhd"}, {"contents", ""}, {"line", 1}, {"column", 2}},
      json{{"file", "a.vhd"}, {"contents", 5}, {"line", 1}, {"column", 2}},
      json{{"file", "a.vhd"}, {"line", 1}, {"column", 2}},
      json{{"contents", "x"}, {"line", 1}, {"column", 2}},
      json{{"file", 3}, {"contents", "x"}, {"line", 1}, {"column", 2}},
      json{{"file", "a.vhd"}, {"contents", "x"}, {"line", 1.5}, {"column", 2}},
      json{{"file", "a.vhd"}, {"contents", "x"}, {"line", 1}},
      json::array({"a.vhd", "x", 1, 2}),
      json("a.vhd"),
  };
  for (const json& value : cases) {
    const auto expected = corvane::services::parseRequestLocation(value);
    std::any decoded;
    const std::optional<std::string> mismatch = requestLocationMismatch(value, decoded);
    if (const auto* failure = std::get_if<corvane::services::DecodeFailure>(&expected)) {
      EXPECT_EQ(mismatch, failure->message) << value;
      continue;
    }
    ASSERT_EQ(mismatch, std::nullopt) << value;
    json call = value;
    const char* bytes = call["contents"].get_ref<const std::string&>().data();
    takeRequestText(call, decoded);
    const auto& location = std::any_cast<const corvane::services::RequestLocation&>(decoded);
    EXPECT_EQ(location, std::get<corvane::services::RequestLocation>(expected)) << value;
    if (location.contents.str().size() > 15) {  // past the bytes a string holds in itself
      EXPECT_EQ(location.contents.str().data(), bytes) << value;
    }
  }
}

}  // namespace
