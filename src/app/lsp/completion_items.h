#pragma once

// The completion answer as the result of the protocol's completion request:
// its JSON text, written without building a JSON value, since the answer may
// hold an instantiation snippet of every entity of the project. Each snippet
// list's items are encoded once.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "services/index/design_index.h"
#include "services/queries/completion_query.h"
#include "services/queries/entity_snippets.h"

namespace corvane::app::lsp {

// The compact JSON text of each snippet's completion item, in the list's order. The texts of
// entries equal to one of `previous` are taken from `previousTexts`, made from that list.
using SnippetItemTexts = std::vector<std::string>;
SnippetItemTexts encodeSnippetItems(const services::EntitySnippets& snippets,
                                    const services::EntitySnippets* previous = nullptr,
                                    const SnippetItemTexts* previousTexts = nullptr);

// The answer's items as one JSON array text, each with its place in the answer as `sortText`, the
// snippets' texts taken from `items`, which must have been made from the answer's snippet list.
std::string completionItemsText(const services::CompletionAnswer& answer, const SnippetItemTexts& items);

// Safe to share between threads.
class CompletionItems {
 public:
  std::string resultText(const services::CompletionAnswer& answer);
  // Encodes the snippets ahead of the first answer that needs them.
  void prepare(const std::shared_ptr<const services::EntitySnippets>& snippets) { itemsOf(snippets); }

 private:
  // The texts of the list asked about last, each encoded anew only where the list before had no equal entry.
  std::shared_ptr<const SnippetItemTexts> itemsOf(const std::shared_ptr<const services::EntitySnippets>& snippets);

  std::mutex mutex_;
  std::shared_ptr<const services::EntitySnippets> encoded_;  // the list that `items_` were made from
  std::shared_ptr<const SnippetItemTexts> items_;
};

}  // namespace corvane::app::lsp
