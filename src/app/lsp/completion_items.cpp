#include "app/lsp/completion_items.h"

#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"

namespace corvane::app::lsp {

SnippetItemTexts encodeSnippetItems(const services::EntitySnippets& snippets) {
  SnippetItemTexts texts;
  texts.reserve(snippets.entries().size());
  for (const services::Completion& snippet : snippets.entries()) texts.push_back(messageText(completionToItem(snippet)));
  return texts;
}

std::string completionItemsText(const services::CompletionAnswer& answer, const SnippetItemTexts& items) {
  std::vector<std::string> entries;
  entries.reserve(answer.entries.size());
  std::size_t size = 2 + answer.size();
  for (const services::Completion& entry : answer.entries) {
    entries.push_back(messageText(completionToItem(entry)));
    size += entries.back().size();
  }
  const services::Completion* first = answer.snippetList ? answer.snippetList->entries().data() : nullptr;
  for (const services::Completion* snippet : answer.snippets) size += items[static_cast<std::size_t>(snippet - first)].size();
  std::string text;
  text.reserve(size);
  text += '[';
  for (const std::string& entry : entries) {
    if (text.size() > 1) text += ',';
    text += entry;
  }
  for (const services::Completion* snippet : answer.snippets) {
    if (text.size() > 1) text += ',';
    text += items[static_cast<std::size_t>(snippet - first)];
  }
  text += ']';
  return text;
}

std::string CompletionItems::resultText(const services::CompletionAnswer& answer) {
  if (answer.snippets.empty()) return completionItemsText(answer, {});
  return completionItemsText(answer, *items_.of(answer.snippetList, encodeSnippetItems));
}

}  // namespace corvane::app::lsp
