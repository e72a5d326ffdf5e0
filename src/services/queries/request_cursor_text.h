#pragma once

// What the text at a request's place is: code, a comment, a string literal or white space.

#include "services/cursor/cursor_text.h"
#include "services/denotation/site/cursor_site.h"
#include "services/editor/editor_records.h"

namespace corvane::services {

// The request's column counts code points into its line; a place on a line the text does not have
// is code.
CursorText cursorTextOf(const RequestLocation& request);
// The same at a site of the request's cursor, whose offset in the text is found already: read from
// the site's `codeFrom` where its tree gave one, so that a large text's block comments need not be
// found first.
CursorText cursorTextOf(const CursorSite& site);

// The text's block comments, found once for it (and its copies), when first asked for.
const BlockComments& keptBlockComments(const RequestText& text);

}  // namespace corvane::services
