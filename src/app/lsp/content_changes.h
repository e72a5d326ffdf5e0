#pragma once

// The content changes of a didChange notification, applied to the document's text.

#include <cstdint>
#include <string>
#include <vector>

#include "app/lsp/protocol_records.h"

namespace corvane::app::lsp {

// `text` after each change of `changes` in turn: a change with a range replaces that range (its
// positions in UTF-16 units, counted in the text as the changes before it left it), one without
// replaces the whole text. The changes' texts are taken out of them.
// The changes cost time linear in the text and in their number, in whatever order they come (see
// EditedText).
std::string changedText(const std::string& text, std::vector<ContentChange>& changes);

// The bytes that changedText has moved and read on this thread so far: a measure of its work.
std::uint64_t changeWorkOnThisThread();

}  // namespace corvane::app::lsp
