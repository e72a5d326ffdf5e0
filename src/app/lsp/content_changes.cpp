#include "app/lsp/content_changes.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/lsp/edited_text.h"

namespace corvane::app::lsp {

namespace {

std::uint64_t& workOnThisThread() {
  thread_local std::uint64_t work = 0;
  return work;
}

}  // namespace

std::string changedText(const std::string& text, std::vector<ContentChange>& changes) {
  // None while the text is the one given or a whole new one, which is moved, not copied: an
  // editor's whole text of a large document, copied in pieces and joined again, was held three
  // times over beside the document's tables.
  std::optional<EditedText> current;
  std::optional<std::string> whole;  // the last whole new text, while no change after it has a range
  for (ContentChange& change : changes) {
    std::string replacement = std::move(change.text);
    if (!change.range) {
      if (current) workOnThisThread() += current->work();
      current.reset();
      whole = std::move(replacement);
      continue;
    }
    if (!current) {
      current.emplace(whole ? std::string_view(*whole) : std::string_view(text));
      whole.reset();
    }
    // The end is placed first: the start then lies on its line or before it, where the known line
    // stands.
    const std::size_t end = current->offsetOf(change.range->end.line, change.range->end.character);
    const std::size_t start = current->offsetOf(change.range->start.line, change.range->start.character);
    current->replace(start, std::max(start, end), replacement);
  }
  if (!current) return whole ? std::move(*whole) : text;
  workOnThisThread() += current->work();
  return current->take();
}

std::uint64_t changeWorkOnThisThread() { return workOnThisThread(); }

}  // namespace corvane::app::lsp
