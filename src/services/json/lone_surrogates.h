#pragma once

// Lone surrogate escapes in JSON text. A "\uD800".."\uDFFF" escape that is not one half of a
// high-low pair names no character, and a strict reader refuses the whole text; editors and
// clients that cut UTF-16 strings apart send such escapes inside otherwise good requests. They are
// read as U+FFFD, as invalid bytes of a source file are.

#include <string>

namespace corvane::services {

// Rewrites, inside the strings of `text`, each lone surrogate escape as "\uFFFD" (of the same
// length); gives whether it rewrote any. Escapes outside strings and text that is no JSON are left
// to the reader to refuse.
bool replaceLoneSurrogateEscapes(std::string& text);

}  // namespace corvane::services
