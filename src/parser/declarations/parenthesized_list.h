#pragma once

#include <utility>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/kernel/unhinted.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/open_parentheses.h"
#include "syntax/arena.h"
#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::parser {

// "(" one or more items separated by ";" ")": the interface lists of port and generic clauses
// and the parameter lists of subprograms. Fails empty only where "(" does not stand; an empty
// list and a ";" directly before ")" are errors. `item` is `Outcome(Parser&, T&)`.
template <class T, class Item>
Outcome parseParenthesizedList(Parser& p, std::vector<T>& out, Item&& item) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen)) || !seq(semicolonList(p, out, std::forward<Item>(item))) ||
      !seq(symbol(p, Tok::RParen)))
    return seq.fail();
  return seq.ok();
}

namespace detail {

inline Outcome parameterSeparator(Parser& p) { return symbol(p, Tok::Semicolon); }
inline Outcome parameterListClose(Parser& p) { return symbol(p, Tok::RParen); }

// Whether the current token is a word that no list holds, beginning a later line, after which an
// item reads whole up to a ";" or to what `close` reads, where the list's error lies on that word. Leaves the position, the error and the
// hints as they were.
template <class T, class Item, class Close>
bool faultWordBeforeItem(Parser& p, Item& item, Close& close) {
  // The error must be the word's own: it lies on the word, at its start or its end.
  uint32_t wordEnd = p.s.off;
  while (wordEnd < p.text.size() && isWordOrNonAsciiByte(static_cast<unsigned char>(p.text[wordEnd]))) ++wordEnd;
  if (p.err.at.off < p.s.off || p.err.at.off > wordEnd) return false;
  if (!beginsLaterLine(p.text, p.s.off)) return false;
  const Err err = p.err;
  const Hints hints = p.h;
  const bool before = matchesHere(p, parameterListCannotGoOn) && matchesHere(p, [&](Parser& q) {
    T next{};
    Seq seq(q);
    if (!seq(skipToken(q)) || !seq(item(q, next)) || !seq(alt(q, parameterSeparator, close))) return seq.fail();
    return seq.ok();
  });
  p.err = err;
  p.h = hints;
  return before;
}

}  // namespace detail

// The parameter list of a subprogram, as `parseParenthesizedList` reads it, but a broken
// parameter costs the list nothing but its error: the input is skipped to the next ";" (read:
// the next parameter follows) or to a ")" (the list's, read), and the parameters that read are
// kept. Where the skip meets first what no parameter holds, a list that lacks only its ")", or
// that broke at such a word beginning a later line, ends where it broke, and any other failure
// stands as it was.
template <class T, class Item>
Outcome parseParameterList(Parser& p, std::vector<T>& out, Item&& item) {
  Seq seq(p);
  const uint32_t open = p.s.off;
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  // The list's own ")": one that closes no "(" opened inside it.
  OpenParentheses inside(p.text, open + 1);
  auto listClose = [&](Parser& q) {
    return inside.balancedAt(q.s.off) ? detail::parameterListClose(q) : failWithoutTrace(q);
  };
  auto stop = [&](Parser& q) { return alt(q, listClose, parameterListCannotGoOn); };
  // What "(" left pending joins the error of a first parameter missing; a skip leaves nothing.
  Hints pending = seq.pending();
  for (;;) {
    HeaderEnd how = HeaderEnd::Read;
    auto rest = [&](Parser& q) {
      Seq restSeq(q);
      Outcome first = semicolonList(q, out, item);
      if (first == EmptyError) addHints(q.err, pending);
      // A word no list holds, beginning a line that a whole item then fills, is the fault's:
      // its error is recorded and the list reads on from the item.
      while (!isOk(first) && detail::faultWordBeforeItem<T>(q, item, listClose)) {
        q.record(q.err);
        if (!restSeq(skipToken(q))) return restSeq.fail();
        first = semicolonList(q, out, item);
      }
      if (!restSeq(first) || !restSeq(detail::parameterListClose(q))) return restSeq.fail();
      return restSeq.ok();
    };
    const Outcome r =
        recoverHeaderThrough(p, rest, detail::parameterSeparator, listClose, stop, detail::parameterListClose, &how,
                             UnclosedHeader::EndsWithLine);
    if (!seq(r)) return seq.fail();
    if (how != HeaderEnd::Skipped) return seq.ok();
    // Recovered: at the list's ")", or past a ";" before the next parameter.
    pending = Hints();
    bool closed = false;
    if (!seq(optional(p, detail::parameterListClose, &closed))) return seq.fail();
    if (closed) return seq.ok();
  }
}

// The optional parameter list of a subprogram: absent (nothing read, "(" pending) or present.
template <class T, class Item>
Outcome parseOptionalParenthesizedList(Parser& p, syntax::List<T>& out, Item&& item) {
  std::vector<T> items;
  Outcome r = optional(p, [&](Parser& q) { return parseParameterList(q, items, item); });
  out = p.arena->copyList(items);
  return r;
}

// A port or generic clause: keyword "(" items ")" ";", or nothing (absent, the keyword
// pending). Committed once the keyword is read. Its list recovers from a broken item as a
// parameter list does.
template <class T, class Item>
Outcome parseInterfaceClause(Parser& p, Kw keyword, syntax::Opt<syntax::List<T>>& out, Item&& item) {
  out = {};
  std::vector<T> items;
  bool present = false;
  Outcome r = optional(
      p,
      [&](Parser& q) {
        Seq seq(q);
        if (!seq(reservedKw(q, keyword)) || !seq(parseParameterList(q, items, item)) ||
            !seq(symbol(q, Tok::Semicolon)))
          return seq.fail();
        return seq.ok();
      },
      &present);
  if (present) out = p.arena->copyList(items);
  return r;
}

}  // namespace corvane::parser
