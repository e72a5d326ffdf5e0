#pragma once

#include "parser/kernel/error.h"
#include "syntax/printer/doc.h"

namespace corvane::services {

// One parse error as a single unbreakable line of text (line feeds become spaces).
syntax::printer::Doc renderParseErrors(const parser::ParseError& e);

}  // namespace corvane::services
