#pragma once

#include <cstddef>
#include <span>

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_texts.h"
#include "syntax/declarations.h"
#include "syntax/range.h"

namespace corvane::parser {

// An ordered choice among reserved words, each tried from the same place; `chosen` is the index
// of the one that matched. When none matches it fails empty with the merged error: the error of
// a keyword whose letters stood before an identifier character if any (it lies farther),
// otherwise every keyword expected with the longest chunk of input unexpected.
Outcome keywordChoice(Parser& p, std::span<const Kw> keywords, size_t& chosen);

// "case?" or "case", the "?" also apart from the word ("case ? x is", "end case ?;"), and the
// white space after it; `matching` tells whether the "?" stood there.
Outcome caseKeyword(Parser& p, bool& matching);

// "case?" as `caseKeyword` reads it: after a plain "case" it fails, expecting the "?".
Outcome matchingCaseKeyword(Parser& p);

// "to" or "downto".
Outcome parseDirection(Parser& p, syntax::RangeDirection& direction);

// The file open kind: "read_mode", "write_mode" or "append_mode" (keywords only here).
Outcome parseFileMode(Parser& p, syntax::FileMode& mode);

// The stop parsers of statement lists: "end" or "when" (case alternatives), "end", "elsif" or
// "else" (if branches). Their users run them as look-aheads.
Outcome keywordEndOrWhen(Parser& p);
Outcome keywordEndElsifElse(Parser& p);

}  // namespace corvane::parser
