#pragma once

#include <utility>
#include <vector>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {

// Item parsers have the form `Outcome item(Parser&, T& out)` and are expected to end with the
// space consumer, so that the separator is looked for right after them.

namespace detail {

// Items separated by `separator` followed by the space consumer. The first item may be missing
// unless `atLeastOne`; then its empty failure becomes hints. After the last item the hints are the
// item's own followed by {separator}. A separator commits the list: an item that then fails,
// even without consuming, is a consumed error carrying the separator's hints.
template <class List, class Item>
Outcome separatedList(Parser& p, const Token& separator, bool atLeastOne, List& out, Item&& item,
                      char replacement = 0) {
  using T = typename List::value_type;
  const State start = p.s;
  T first{};
  const Outcome r = item(p, first);
  if (r == ConsumedError) return ConsumedError;
  if (r == EmptyError) {
    if (atLeastOne) return EmptyError;
    p.s = start;
    hintFailure(p, start);
    return EmptyOk;
  }
  out.push_back(std::move(first));
  bool consumed = r == ConsumedOk;
  Hints hints = p.h;
  for (;;) {
    if (replacement != 0 && !p.atEnd() && p.text[p.s.off] == replacement) {
      advancePlain(p.s, 1);  // read as the separator, and named as it wherever one is expected
    } else if (matchToken(p, separator) == EmptyError) {
      if (p.quiet) p.h = Hints();
      else p.h = concatHints(hints, Hints::one(ExpSet::of(separator.id)));
      return okOutcome(consumed);
    }
    consumed = true;
    if (spaceConsumer(p) == ConsumedError) return ConsumedError;
    const Hints separatorHints = p.h;
    T next{};
    switch (item(p, next)) {
      case ConsumedOk: hints = p.h; break;
      case EmptyOk: hints = concatHints(separatorHints, p.h); break;
      case ConsumedError: return ConsumedError;
      case EmptyError: addHints(p.err, separatorHints); return ConsumedError;
    }
    out.push_back(std::move(next));
  }
}

}  // namespace detail

// Zero or more items separated by ",".
template <class List, class Item>
Outcome commaList(Parser& p, List& out, Item&& item) {
  return detail::separatedList(p, token(Tok::Comma), false, out, std::forward<Item>(item));
}

// One or more items separated by ",".
template <class List, class Item>
Outcome nonEmptyCommaList(Parser& p, List& out, Item&& item) {
  return detail::separatedList(p, token(Tok::Comma), true, out, std::forward<Item>(item));
}

// One or more items separated by "|" or its replacement "!" (the choices of a case alternative).
template <class List, class Item>
Outcome barList(Parser& p, List& out, Item&& item) {
  return detail::separatedList(p, token(Tok::Bar), true, out, std::forward<Item>(item), kBarReplacement);
}

// One or more items separated by ";" (interface lists, which are never empty).
template <class List, class Item>
Outcome semicolonList(Parser& p, List& out, Item&& item) {
  return detail::separatedList(p, token(Tok::Semicolon), true, out, std::forward<Item>(item));
}

// Further double-quoted pieces, each right after the one before (a doubled quote inside a
// string), until none follows. `piece` reads one raw quoted piece (`Outcome piece(Parser&, T&)`).
template <class List, class Piece>
Outcome quotedPieceList(Parser& p, List& out, Piece&& piece) {
  return many(p, [&](Parser& p) {
    typename List::value_type text{};
    const Outcome r = piece(p, text);
    if (isOk(r)) out.push_back(std::move(text));
    return r;
  });
}

}  // namespace corvane::parser
