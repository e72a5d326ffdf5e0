#pragma once

// A request whose text is that of the parse held for its file (a socket request carries its whole
// text each time) reads that parse's text instead: its lines are the parse's, made once for every
// request, and each look-up of the parse after it finds the parse by the text's address, neither
// hashed nor compared again.

#include "services/cache/request_parses.h"
#include "services/editor/editor_records.h"

namespace corvane::services {

// `request`, its text the held parse's where that parse's text is the same; else as it is. Parses
// nothing.
RequestLocation withHeldText(RequestParses& parses, RequestLocation request);

}  // namespace corvane::services
