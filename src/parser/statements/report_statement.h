#pragma once

#include "parser/kernel/parser.h"
#include "syntax/sequential.h"

namespace corvane::parser {

// What follows "report": message ["severity" level] ";". Fails without consuming only when no
// message begins here.
Outcome parseReportStatement(Parser& p, syntax::Report& out);

}  // namespace corvane::parser
