#include "app/lsp/completion_items.h"

#include <string_view>
#include <unordered_map>

#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"

namespace corvane::app::lsp {

SnippetItemTexts encodeSnippetItems(const services::EntitySnippets& snippets, const services::EntitySnippets* previous,
                                    const SnippetItemTexts* previousTexts) {
  std::unordered_map<std::string_view, std::size_t> encoded;
  if (previous && previousTexts) {
    encoded.reserve(previous->entries().size());
    for (std::size_t at = 0; at < previous->entries().size(); ++at) encoded.emplace(previous->entries()[at].insertionText, at);
  }
  SnippetItemTexts texts;
  texts.reserve(snippets.entries().size());
  for (const services::Completion& snippet : snippets.entries()) {
    auto found = encoded.find(snippet.insertionText);
    if (found != encoded.end() && previous->entries()[found->second] == snippet)
      texts.push_back((*previousTexts)[found->second]);
    else
      texts.push_back(messageText(completionToItem(snippet)));
  }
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

std::shared_ptr<const SnippetItemTexts> CompletionItems::itemsOf(
    const std::shared_ptr<const services::EntitySnippets>& snippets) {
  std::lock_guard lock(mutex_);
  if (!items_ || encoded_ != snippets) {
    items_ = std::make_shared<const SnippetItemTexts>(encodeSnippetItems(*snippets, encoded_.get(), items_.get()));
    encoded_ = snippets;
  }
  return items_;
}

std::string CompletionItems::resultText(const services::CompletionAnswer& answer) {
  if (answer.snippets.empty()) return completionItemsText(answer, {});
  return completionItemsText(answer, *itemsOf(answer.snippetList));
}

}  // namespace corvane::app::lsp
