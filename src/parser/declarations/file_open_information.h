#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// Optional "open" followed by a file open kind: "read_mode", "write_mode" or "append_mode", kept,
// or another expression, read and not kept. Absent (and "open" pending) without "open".
Outcome parseFileOpenKind(Parser& p, syntax::Opt<syntax::FileMode>& kind);

// The optional open information of a file declaration: ["open" mode] "is" logical name. With
// neither "open" nor "is" it yields nullptr, consumes nothing and leaves "open" and "is" as hints;
// once either is read, the rest is required.
Outcome parseFileOpenInformation(Parser& p, const syntax::FileOptional*& out);

}  // namespace corvane::parser
