#pragma once

#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/plain_word.h"
#include "parser/recovery/header_recovery.h"

namespace corvane::parser {

// Whether a reserved word stands at the current position.
inline bool reservedWordAt(const Parser& p) {
  const std::string_view word = plainWordAt(p);
  return !word.empty() && plainWordIsReserved(p, word);
}

// Whether a list's first item may be missing.
enum class FirstItem : uint8_t { Optional, Required };

// Items up to the word "end" (left unread), each read so that a fault in it costs the list
// nothing: where `item` breaks, its error is recorded and the input is skipped to `closer` (read)
// or to where `resume` matches (the next item or "end", left), and the list goes on. Where the
// skip meets first what `cannotGoOn` holds, the failure stands, for the recovery around the list.
// An item that fails where it begins fails as "end" does there, with the hints pending before it
// (`pending` before the first), as a repetition followed by "end" would; at a reserved word it ends
// the list there, as a repetition would, unrecorded. A required first item fails as itself, and
// unrecovered at a reserved word. Succeeds before "end" with the hints the last item left, or where an item broke
// without a skip.
template <class Item, class Closer, class Resume, class CannotGoOn>
Outcome recoverItemsUntilEnd(Parser& p, FirstItem firstItem, const Hints& pending, Item&& item, Closer&& closer,
                             Resume&& resume, CannotGoOn&& cannotGoOn) {
  Seq seq(p);
  auto stop = [&](Parser& q) { return alt(q, resume, cannotGoOn); };
  for (bool first = true;; first = false) {
    const Hints before = first ? pending : seq.pending();
    bool ended = false;
    auto itemOrEnd = [&](Parser& q) {
      const Outcome r = item(q);
      if (r != EmptyError) return r;
      if (first && firstItem == FirstItem::Required) {
        addHints(q.err, before);
        return r;
      }
      const Hints hints = concatHints(before, toHints(q.err, q.s));
      const State at = q.s;
      // "end", or another reserved word that begins no item ("end" lost before "record"): the list
      // ends here, and what follows it is the caller's.
      if (isOk(reservedKw(q, Kw::End)) || reservedWordAt(q)) {
        q.s = at;
        q.h = hints;
        ended = true;
        return EmptyOk;
      }
      addHints(q.err, hints);
      return EmptyError;
    };
    const uint32_t at = p.s.off;
    // A required first item is not looked for past a reserved word: it fails there as itself.
    const bool plain = first && firstItem == FirstItem::Required && reservedWordAt(p);
    if (!seq(plain ? itemOrEnd(p) : recoverHeaderThrough(p, itemOrEnd, closer, resume, stop, noResume)))
      return seq.fail();
    // An item that broke where the next one would begin leaves the list to fail there as a
    // repetition would, its error recorded once.
    if (ended || p.s.off == at) break;
  }
  return seq.ok();
}

}  // namespace corvane::parser
