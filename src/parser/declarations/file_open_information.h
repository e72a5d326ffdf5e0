#pragma once

#include "parser/kernel/parser.h"
#include "syntax/declarations.h"

namespace corvane::parser {

// The optional open information of a file declaration: ["open" mode] "is" logical name. With
// neither "open" nor "is" it yields nullptr, consumes nothing and leaves "open" and "is" as hints;
// once either is read, the rest is required.
Res parseFileOpenInformation(Parser& p, const syntax::FileOptional*& out);

}  // namespace corvane::parser
