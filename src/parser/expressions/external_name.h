#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// An external name: "<<", "constant", "signal" or "variable", the pathname (a package's from
// "@", an absolute one from ".", or one relative to where it stands, each "^" "." a region up),
// ":", the subtype indication and ">>", then the white space after it. The value is the whole
// name as written, which prints as it reads. Fails empty without the "<<" (expecting it); after
// it every failure is consumed (no other form begins with "<<"), where it stands.
Outcome parseExternalName(Parser& p, std::string_view& text);

}  // namespace corvane::parser
