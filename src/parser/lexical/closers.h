#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/closing_name.h"

namespace corvane::parser {

// The constructs that end with "end", their keyword(s), an optional repeated name and ";".
enum class Construct : uint8_t {
  Case,          // "end" "case", required
  MatchingCase,  // "end" "case?", required
  If,            // "end" "if", required
  Loop,          // "end" "loop", required
  Process,       // "end" "process", required
  Block,         // "end" "block", required
  Generate,      // "end" "generate", required
  Component,     // "end" "component", required
  Entity,        // "end" ["entity"]
  Architecture,  // "end" ["architecture"]
  PackageBody,   // "end" ["package" "body"]: both or neither
  Package,       // "end" ["package"]
  Context,       // "end" ["context"]
};

// "end" and the construct's keyword part. Without "end" it fails empty; after "end" a missing
// required keyword (or "body" after "package") fails after consuming; a missing optional keyword
// is an empty success that leaves it pending.
Outcome parseEndKeywords(Parser& p, Construct c);

// The whole closing line: the keyword part, an optional name and ";". Recovery hands it on as
// the closer of a broken construct, where the name is read and not compared with the
// construct's own, since the construct it closes is not known.
Outcome parseEndStatement(Parser& p, Construct c);

// The same at the end of a construct read whole: the name is checked against the construct's
// own (see checkClosingName) and, where `written` is given, kept there.
Outcome parseEndStatementOf(Parser& p, Construct c, const OwnName& own, syntax::EndName* written = nullptr);

// The closer of one construct as a plain function, as recovery takes its closers.
template <Construct c>
Outcome parseEndStatementFor(Parser& p) {
  return parseEndStatement(p, c);
}

}  // namespace corvane::parser
