#pragma once

// The words of a text written with one name, comments and strings passed over: read through for a
// small text; for a large one, from the places of its words, kept with the text, or, where few
// stretches of a large document may hold the name, from those stretches alone.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "parser/parse_result.h"
#include "services/cursor/text_pieces.h"
#include "services/editor/request_text.h"

namespace corvane::services {

// Whether `word`, a word of the text, is written with the name whose key is `key`. Most words are
// plain ASCII, compared without making their key.
bool spells(std::string_view word, const std::string& key);

// Reads `code` through, calling `visit(begin, end)` for each word spelled with `key`, in text
// order, until it returns false.
template <class Visit>
void readWordsSpelled(std::string_view code, const std::string& key, Visit&& visit) {
  forEachTextPiece(code, 0, [&](TextPiece piece, std::size_t begin, std::size_t end, bool) {
    return piece != TextPiece::Word || !spells(code.substr(begin, end - begin), key) || visit(begin, end);
  });
}

// Calls `visit(begin, end)` for each word of `text` spelled with `key`, in text order. `parse`,
// where given, is the text's parse, whose kept stretches may spare reading the rest. `read` grows
// by the bytes read.
void forEachWordSpelled(const RequestText& text, const parser::ParseResult* parse, const std::string& key,
                        std::size_t& read, const std::function<void(std::size_t, std::size_t)>& visit);

}  // namespace corvane::services
