#pragma once

// Classifies a cursor position inside a parsed design file into its chain of
// locations (see cursor_locations.h). The position is a byte offset of the
// parsed text, as the spans' offsets count; a span holds it from its start
// (included) to its end (excluded). A position outside every span, past the
// text included, gives an absent location at that level.

#include <cstddef>
#include <utility>

#include "parser/parse_result.h"
#include "services/cursor/cursor_locations.h"

namespace corvane::services {

// The chain in the tree of `parse`, which also tells where an entity's items stand (they have no
// span in the tree). `item`, when given, receives the item of the file that holds the position
// (null: none does). `codeFrom`, when given, receives a place at or before the position where no
// comment or literal is open: the start of the last item the walk met begun at or before it (0:
// none), from which the text around the cursor can be read without the whole text's block comments.
// `holdsFor`, when given, receives the offsets around the position, from the first up to the
// second, at which the same chain (and item, and place `codeFrom`) is found: the next words of a
// run there need no descent of their own.
FileContext contextAt(std::size_t offset, const parser::ParseResult& parse,
                      const syntax::Spanned<syntax::Top>** item = nullptr, std::size_t* codeFrom = nullptr,
                      std::pair<std::size_t, std::size_t>* holdsFor = nullptr);

}  // namespace corvane::services
