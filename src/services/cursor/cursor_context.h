#pragma once

// Classifies a cursor position inside a parsed design file into its chain of
// locations (see cursor_locations.h). The position is a byte offset of the
// parsed text, as the spans' offsets count; a span holds it from its start
// (included) to its end (excluded). A position outside every span, past the
// text included, gives an absent location at that level.

#include <cstddef>

#include "services/cursor/cursor_locations.h"

namespace corvane::services {

// `item`, when given, receives the item of the file that holds the position (null: none does).
FileContext contextAt(std::size_t offset, const syntax::DesignFile& file,
                      const syntax::Spanned<syntax::Top>** item = nullptr);

}  // namespace corvane::services
