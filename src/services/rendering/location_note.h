#pragma once

#include "services/editor/editor_records.h"
#include "syntax/printer/doc.h"

namespace corvane::services {

// Where a found declaration lives, as the hover answer notes it in parentheses:
// "This design unit", or "Package:", a space, then library.package.
syntax::printer::Doc declLocationDoc(const DeclLocation& location);

}  // namespace corvane::services
