#pragma once

// Classifies a cursor position inside a parsed design file into its chain of
// locations (see cursor_locations.h). Positions count lines and columns from 1,
// as the parser's do; a span holds a position from its start (included) to its
// end (excluded), comparing lines first. A position outside every span, line 0
// or past the text included, gives an absent location at that level.

#include <cstdint>

#include "services/cursor/cursor_locations.h"

namespace corvane::services {

// `item`, when given, receives the item of the file that holds the position (null: none does).
FileContext contextAt(int64_t line, int64_t column, const syntax::DesignFile& file,
                      const syntax::Spanned<syntax::Top>** item = nullptr);

}  // namespace corvane::services
