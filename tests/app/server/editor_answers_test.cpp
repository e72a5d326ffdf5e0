#include "app/server/editor_answers.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/jsonrpc/json_text.h"
#include "services/editor/json/completion_json.h"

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

}  // namespace
