#include "app/lsp/content_changes.h"

#include <algorithm>
#include <optional>

#include "app/lsp/session.h"
#include "app/lsp/edited_text.h"

namespace corvane::app::lsp {

namespace {

std::int64_t lineParam(const nlohmann::json& change, const std::string& at) {
  return integerParam(change, (at + "/line").c_str());
}
std::int64_t characterParam(const nlohmann::json& change, const std::string& at) {
  return integerParam(change, (at + "/character").c_str());
}

std::uint64_t& workOnThisThread() {
  thread_local std::uint64_t work = 0;
  return work;
}

}  // namespace

std::string changedText(const std::string& text, nlohmann::json& changes) {
  std::optional<EditedText> current;  // none while the text is the one given: a whole new text needs no copy of it
  for (nlohmann::json& change : changes) {
    std::string replacement = takeStringParam(change, "/text");
    if (!change.contains("range") || change["range"].is_null()) {
      if (current) workOnThisThread() += current->work();
      current.emplace(std::move(replacement));
      continue;
    }
    if (!current) current.emplace(text);
    const std::int64_t startLine = lineParam(change, "/range/start");
    const std::int64_t startCharacter = characterParam(change, "/range/start");
    const std::int64_t endLine = lineParam(change, "/range/end");
    const std::int64_t endCharacter = characterParam(change, "/range/end");
    // The end is placed first: the start then lies on its line or before it, where the known line
    // stands.
    const std::size_t end = current->offsetOf(endLine, endCharacter);
    const std::size_t start = current->offsetOf(startLine, startCharacter);
    current->replace(start, std::max(start, end), replacement);
  }
  if (!current) return text;
  workOnThisThread() += current->work();
  return current->take();
}

std::uint64_t changeWorkOnThisThread() { return workOnThisThread(); }

}  // namespace corvane::app::lsp
