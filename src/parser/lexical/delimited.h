#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {

// Text between an opening and a closing delimiter, with nothing nested: block comments, quoted
// text and extended identifiers. A missing opening fails as its token matcher does, without
// consuming. The body is everything up to the first closing delimiter after the opening (with
// `doubledIsText`, a closing delimiter written twice is part of the body, as a backslash in an
// extended identifier is); when the input ends first, the parse fails after consuming, at the
// end of the input, expecting `atEnd`. On success the body is a view of the input and no hints
// remain.
Outcome scanDelimited(Parser& p, Tok open, Tok close, const ExpSet& atEnd, std::string_view& body,
                  bool doubledIsText = false);

// Block comment "/*" ... "*/" (not nested). One that never closes is noted in the parser's
// `unclosedCommentAt`.
Outcome skipBlockComment(Parser& p);

// Text between double quotes; a doubled quote is no escape.
Outcome quotedText(Parser& p, std::string_view& out);

// Extended identifier: the characters between two backslashes, kept exactly.
Outcome identifierWord(Parser& p, std::string_view& out);

}  // namespace corvane::parser
