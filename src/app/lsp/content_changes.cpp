#include "app/lsp/content_changes.h"

#include <algorithm>

#include "app/lsp/session.h"
#include "app/lsp/text_positions.h"

namespace corvane::app::lsp {

namespace {

TextLines::Position positionParam(const nlohmann::json& change, const char* pointer) {
  const std::string at(pointer);
  return {integerParam(change, (at + "/line").c_str()), integerParam(change, (at + "/character").c_str())};
}

}  // namespace

std::string changedText(const std::string& text, nlohmann::json& changes) {
  std::string current;
  bool copied = false;  // whether `current` holds the text yet: a whole new text needs no copy of the old
  for (nlohmann::json& change : changes) {
    std::string replacement = takeStringParam(change, "/text");
    if (!change.contains("range") || change["range"].is_null()) {
      current = std::move(replacement);
      copied = true;
      continue;
    }
    if (!copied) current = text;
    copied = true;
    TextLines lines(current);
    std::size_t start = lines.offsetOf(positionParam(change, "/range/start"));
    std::size_t end = std::max(start, lines.offsetOf(positionParam(change, "/range/end")));
    current.replace(start, end - start, replacement);
  }
  if (copied) return current;
  return text;
}

}  // namespace corvane::app::lsp
