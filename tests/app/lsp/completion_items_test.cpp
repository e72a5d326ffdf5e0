#include "app/lsp/completion_items.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"

namespace {

using namespace corvane::app::lsp;
using corvane::services::Completion;
using corvane::services::CompletionKind;

// The result written straight must be the text of the item list built as a value, byte for byte,
// texts with characters to escape and bytes that are not UTF-8 included, each item with its place
// in the answer as `sortText` in digits of one width.
TEST(CompletionItems, ResultTextIsTheTextOfTheItemList) {
  corvane::services::CompletionAnswer answer;
  answer.entries = {
      {"width", "width", "C", "CONSTANT integer", std::string("constant width : integer"),
       CompletionKind::ConstantKind},
      {"begin", "begin", "K", "K", std::nullopt, CompletionKind::KeywordKind},
      {"q\"\\/\x01\x08\x0c\x7f", "\xc3\xa9t\xe9", "", "\r", std::string("\xff"), CompletionKind::MemberKind},
  };
  answer.snippetList = std::make_shared<const corvane::services::EntitySnippets>(std::vector<Completion>{
      {"c_inst: entity work.c(_arch)\nport map (\n\tclk => _val\n);", "c", "S", "S", "Instantiate entity c",
       CompletionKind::SnipKind},
      {"d_inst: entity work.d\xe9", "d", "S", "S", "Instantiate entity d", CompletionKind::SnipKind}});
  const auto& snippets = answer.snippetList->entries();
  answer.snippets = {&snippets[1], &snippets[0], &snippets[1]};
  SnippetItemTexts items = encodeSnippetItems(*answer.snippetList);
  auto asValue = [&](std::size_t width) {
    nlohmann::json list = nlohmann::json::array();
    answer.forEach([&](const Completion& entry) {
      std::string place = std::to_string(list.size());
      list.push_back(completionToItem(entry));
      list.back()["sortText"] = std::string(width - place.size(), '0') + place;
    });
    return messageText(list);
  };
  EXPECT_EQ(completionItemsText(answer, items), asValue(1));
  answer.entriesBeforeSnippets = 1;  // the snippets after the first entry, places following the order
  EXPECT_EQ(completionItemsText(answer, items), asValue(1));
  answer.entriesBeforeSnippets = SIZE_MAX;
  answer.entries.resize(8, answer.entries.front());  // 11 items: places "00" to "10"
  EXPECT_EQ(completionItemsText(answer, items), asValue(2));
  answer.entries.clear();
  EXPECT_EQ(completionItemsText(answer, items), asValue(1));
  answer.snippets.clear();
  EXPECT_EQ(completionItemsText(answer, items), "[]");

  // Encoded over an earlier list, an entry that only looks like an earlier one's gets its own text.
  std::vector<Completion> later = answer.snippetList->entries();
  later[0].extra = "Instantiate entity c again";
  later.push_back({"e_inst: entity work.e", "e", "S", "S", "Instantiate entity e", CompletionKind::SnipKind});
  corvane::services::EntitySnippets next(later);
  EXPECT_EQ(encodeSnippetItems(next, answer.snippetList.get(), &items), encodeSnippetItems(next));
}

// A snippet is labelled with one line and inserted whole; other entries are labelled with what they insert.
TEST(CompletionItems, SnippetLabelIsOneLine) {
  const std::string snippet = "c_inst: entity work.c(_arch)\nport map (\n\tclk => _val\n);";
  nlohmann::json item = completionToItem({snippet, "c", "S", "S", "Instantiate entity c", CompletionKind::SnipKind});
  EXPECT_EQ(item.at("label"), "c_inst: entity work.c");
  EXPECT_EQ(item.at("insertText"), snippet);
  nlohmann::json width = completionToItem({"Width", "Width", "C", "C", std::nullopt, CompletionKind::ConstantKind});
  EXPECT_EQ(width.at("label"), "Width");
}

// Ports and generics are told apart from the objects of the code around them.
TEST(CompletionItems, KindsTellPortsAndGenericsFromObjects) {
  const std::pair<CompletionKind, int> kinds[] = {
      {CompletionKind::SignalKind, 6},   {CompletionKind::VariableKind, 6}, {CompletionKind::PortKind, 8},
      {CompletionKind::GenericKind, 25}, {CompletionKind::ConstantKind, 12}, {CompletionKind::MemberKind, 5}};
  for (const auto& [kind, number] : kinds) EXPECT_EQ(toCompletionItemKind(kind), number) << static_cast<int>(kind);
}

// An answer written from its result's text is the message respond() writes.
TEST(CompletionItems, AnswerWithAResultTextIsTheAnswerWithTheValue) {
  nlohmann::json result = nlohmann::json::array({{{"label", "a\xff"}, {"kind", 15}}});
  for (const RequestId& id : {RequestId{"7"}, RequestId{messageText("id \"x\"")}, RequestId{}}) {
    int pipes[2][2];
    ASSERT_EQ(::pipe(pipes[0]), 0);
    ASSERT_EQ(::pipe(pipes[1]), 0);
    FrameWriter first(pipes[0][1]);
    FrameWriter second(pipes[1][1]);
    Outgoing(first).respond(id, result);
    Outgoing(second).respondWithText(id, messageText(result));
    ::close(pipes[0][1]);
    ::close(pipes[1][1]);
    Frame a = FrameReader(pipes[0][0]).next();
    Frame b = FrameReader(pipes[1][0]).next();
    ::close(pipes[0][0]);
    ::close(pipes[1][0]);
    ASSERT_TRUE(std::holds_alternative<std::string>(a));
    ASSERT_TRUE(std::holds_alternative<std::string>(b));
    EXPECT_EQ(std::get<std::string>(b), std::get<std::string>(a));
  }
}

}  // namespace
