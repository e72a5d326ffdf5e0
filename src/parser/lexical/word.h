#pragma once

#include <string_view>

#include "parser/kernel/parser.h"

namespace corvane::parser {

// One word exactly as written: a letter or "_", then the longest run of letters, marks, numbers
// and "_". Skips no white space and hands on no hints. Fails empty at the first character,
// expecting "_" and the label "letter".
Res wordText(Parser& p, std::string_view& word);

}  // namespace corvane::parser
