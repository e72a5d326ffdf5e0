/*
 * Reads the optional parenthesised sensitivity list of a process: "(all)" gives `SensitivityAll`,
 * "(clk, rst)" a list of two signals, and no "(" an empty list. Once "(" is read the list is no
 * longer optional, and its faults go to header recovery.
 */
#include "parser/concurrent/process_head.h"

#include <vector>

#include "parser/expressions/storage_object.h"
#include "parser/recovery/empty_list.h"
#include "parser/recovery/header_recovery.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {

Outcome parseSensitivityList(Parser& p, syntax::Sensitivity& out) {
  // Each alternative sets `out` only on success, so a list that cannot be read leaves the caller's
  // value in place.
  return alt(
      p,
      [&](Parser& p) {
        const Outcome r = reservedKw(p, Kw::All);
        if (isOk(r)) out = syntax::SensitivityAll{};
        return r;
      },
      [&](Parser& p) {
        std::vector<syntax::StorageObject> signals;
        const Outcome r = nonEmptyCommaList(p, signals, parseStorageObject);
        if (isOk(r)) out = syntax::SensitivityList{p.arena->copyList(signals)};
        return r;
      });
}

namespace {

// A named function, since `recoverHeader` takes its closing parser as a template argument.
Outcome closingParenthesis(Parser& p) { return symbol(p, Tok::RParen); }

}  // namespace

Outcome parseProcessHead(Parser& p, syntax::Sensitivity& out) {
  // Set before anything is read, so that it stands when there is no "(".
  out = syntax::SensitivityList{};
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(symbol(p, Tok::LParen))) return seq.fail();
    // A broken list costs the process nothing but its error, which names what "(" left pending.
    const Hints pending = seq.pending();
    auto list = [&](Parser& q) { return listOrRecordedEmpty(q, [&](Parser& r) { return parseSensitivityList(r, out); }); };
    if (!seq(recoverHeader<closingParenthesis>(p, pending, list))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
