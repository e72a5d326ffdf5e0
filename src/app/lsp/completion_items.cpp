/*
 * Builds the completion answer by joining item texts. A snippet list is encoded into texts that
 * run parallel to its entries, and the next list borrows the texts of entries it shares with the
 * one before. An answer then finds its snippets' texts by index and splices in the sortText, which
 * depends on the answer and so is not kept with them.
 */
#include "app/lsp/completion_items.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

#include "app/lsp/outgoing.h"
#include "app/lsp/protocol_records.h"

namespace corvane::app::lsp {

SnippetItemTexts encodeSnippetItems(const services::EntitySnippets& snippets, const services::EntitySnippets* previous,
                                    const SnippetItemTexts* previousTexts) {
  // The keys are views into the strings of `previous`, which has to stay alive and unchanged
  // during the call. Of entries with the same insertion text, the first is the one found.
  std::unordered_map<std::string_view, std::size_t> encoded;
  if (previous && previousTexts) {
    encoded.reserve(previous->entries().size());
    for (std::size_t at = 0; at < previous->entries().size(); ++at) encoded.emplace(previous->entries()[at].insertionText, at);
  }
  SnippetItemTexts texts;
  texts.reserve(snippets.entries().size());
  for (const services::Completion& snippet : snippets.entries()) {
    auto found = encoded.find(snippet.insertionText);
    // The insertion text just finds a candidate: the whole entry must be equal, or a change in
    // another member would keep its old text.
    if (found != encoded.end() && previous->entries()[found->second] == snippet)
      texts.push_back((*previousTexts)[found->second]);
    else
      texts.push_back(messageText(completionToItem(snippet)));
  }
  return texts;
}

namespace {

// The item's text with its place in the answer as `sortText`, digits of one width so that the
// texts sort as the places do: clients that sort by label keep the answer's order with it. The
// member is spliced in before the closing brace, where the JSON writer, which orders members by
// name, puts it.
void appendWithPlace(std::string& text, std::string_view item, std::size_t place, std::size_t width) {
  // Anything past the opening bracket means an item is already there.
  if (text.size() > 1) text += ',';
  text.append(item.substr(0, item.size() - 1));
  text += R"(,"sortText":")";
  const std::string digits = std::to_string(place);
  // `width` must be at least the number of digits, as the unsigned difference would wrap. With 11
  // items the width is 2, and place 3 is written "03".
  text.append(width - digits.size(), '0');
  text += digits;
  text += "\"}";
}

}  // namespace

std::string completionItemsText(const services::CompletionAnswer& answer, const SnippetItemTexts& items) {
  std::vector<std::string> entries;
  entries.reserve(answer.entries.size());
  const std::size_t width = std::to_string(answer.size() > 0 ? answer.size() - 1 : 0).size();
  // Two brackets, and per item its text plus the width plus 15: the comma before it, 13 characters
  // up to the opening quote and 2 at the end, less the brace cut off.
  std::size_t size = 2 + answer.size() * (width + 15);
  for (const services::Completion& entry : answer.entries) {
    entries.push_back(messageText(completionToItem(entry)));
    size += entries.back().size();
  }
  // The answer's snippets point into this list's array, so the distance from its first entry is
  // also the index into `items`.
  const services::Completion* first = answer.snippetList ? answer.snippetList->entries().data() : nullptr;
  for (const services::Completion* snippet : answer.snippets) size += items[static_cast<std::size_t>(snippet - first)].size();
  std::string text;
  text.reserve(size);
  text += '[';
  std::size_t place = 0;
  for (std::size_t i = 0; i < answer.leading(); ++i) appendWithPlace(text, entries[i], place++, width);
  for (const services::Completion* snippet : answer.snippets)
    appendWithPlace(text, items[static_cast<std::size_t>(snippet - first)], place++, width);
  for (std::size_t i = answer.leading(); i < entries.size(); ++i) appendWithPlace(text, entries[i], place++, width);
  text += ']';
  return text;
}

std::shared_ptr<const SnippetItemTexts> CompletionItems::itemsOf(
    const std::shared_ptr<const services::EntitySnippets>& snippets) {
  // Held while encoding, so a second thread asking for the same list waits and then shares the
  // texts.
  std::lock_guard lock(mutex_);
  if (!items_ || encoded_ != snippets) {
    // The old pair is read before it is replaced, and `encoded_` follows once encoding has
    // succeeded: an exception leaves list and texts matching.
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
