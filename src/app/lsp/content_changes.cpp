#include "app/lsp/content_changes.h"

#include <algorithm>
#include <optional>

#include "app/lsp/edited_text.h"

namespace corvane::app::lsp {

namespace {

std::uint64_t& workOnThisThread() {
  thread_local std::uint64_t work = 0;
  return work;
}

}  // namespace

std::string changedText(const std::string& text, std::vector<ContentChange>& changes) {
  std::optional<EditedText> current;  // none while the text is the one given: a whole new text needs no copy of it
  for (ContentChange& change : changes) {
    std::string replacement = std::move(change.text);
    if (!change.range) {
      if (current) workOnThisThread() += current->work();
      current.emplace(std::move(replacement));
      continue;
    }
    if (!current) current.emplace(text);
    // The end is placed first: the start then lies on its line or before it, where the known line
    // stands.
    const std::size_t end = current->offsetOf(change.range->end.line, change.range->end.character);
    const std::size_t start = current->offsetOf(change.range->start.line, change.range->start.character);
    current->replace(start, std::max(start, end), replacement);
  }
  if (!current) return text;
  workOnThisThread() += current->work();
  return current->take();
}

std::uint64_t changeWorkOnThisThread() { return workOnThisThread(); }

}  // namespace corvane::app::lsp
