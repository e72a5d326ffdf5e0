#pragma once

#include <cstdint>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/keyword_item.h"
#include "parser/recovery/missing_begin.h"
#include "parser/recovery/recovery.h"
#include "syntax/arena.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A declarative part read item by item until the keyword `end` is next (left unread). Each item
// is read with recovery: a broken item is recorded, the input is skipped to its ";" (read) or to
// a keyword of `stop` (left), and the part goes on. An item that recorded nothing and left the
// input where it stood (a word of `stop` that begins no item) has that word skipped, so the part
// always moves on. Keeps the items that yielded a declaration, each located from its first
// token to the next token. Fails when a skip runs into the end of the input (the item's error
// is also recorded; "end" is among its expected items when it lies where "end" was looked for),
// and with the message "nesting too deep" when subprograms nest too deep. Needs the arena.
// Where `statements` follow the part, an item that fails at its first token where such
// statements begin (see statementsBeginHere) ends the part: its error is recorded and the
// "begin" the part lacks is taken as read there (see beginOfStatements).
template <class Item>
Outcome parseDeclarativePart(Parser& p, Kw end, KeywordStopSet stop, Outcome (*item)(Parser&, syntax::Opt<Item>&),
                         syntax::List<syntax::Spanned<Item>>& out,
                         StatementsAfter statements = StatementsAfter::None) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  std::vector<syntax::Spanned<Item>> items;
  uint32_t beginAssumedAt = UINT32_MAX;
  auto endTest = [&](Parser& q) {
    if (q.s.off == beginAssumedAt) return q.okEmpty();
    return reservedKw(q, end);
  };
  auto located = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    const Hints expectedEnd = q.h;
    syntax::Opt<Item> value;
    const Outcome r = item(q, value);
    if (isOk(r) && value) items.push_back({start, sourcePos(q.s), *value});
    if (r == EmptyError && q.err.at.off == q.s.off && statementsBeginHere(q, statements, keywordStop(stop))) {
      addHints(q.err, expectedEnd);
      q.record(q.err);
      beginAssumedAt = q.s.off;
      return q.okEmpty();
    }
    // An instance where a process's declarations stand: the process is a fault's own ("process
    // u : entity work.e"), and it ends there, so that the instance reads on (see yieldHere).
    if (r == EmptyError && q.err.at.off == q.s.off && statements == StatementsAfter::Sequential &&
        instanceBeginsHere(q)) {
      addHints(q.err, expectedEnd);
      q.record(q.err);
      beginAssumedAt = q.s.off;
      q.yieldAt = q.s.off;
      return q.okEmpty();
    }
    return r;
  };
  const Outcome r = recoverList(p, endTest, located, symSemicolonTerm, keywordStop(stop), OnStall::SkipToken);
  assumeBeginAt(p, beginAssumedAt);
  if (isOk(r)) out = p.arena->copyList(items);
  return r;
}

}  // namespace corvane::parser
