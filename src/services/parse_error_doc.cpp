/*
 * Wraps the line that parseErrorLine gives for an error in a text document.
 */
#include "services/parse_error_doc.h"

#include "parser/kernel/render.h"

namespace corvane::services {

syntax::printer::Doc renderParseErrors(const parser::ParseError& e) {
  return syntax::printer::text(parser::parseErrorLine(e));
}

}  // namespace corvane::services
