#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/committed_construct.h"
#include "parser/recovery/subprogram_start.h"
#include "syntax/opt.h"

namespace corvane::parser {

// A construct that commits at its first keyword and reads the rest through its closing ";" as
// one recovering item (see `recoverAfterKeywordThrough`): a broken one is skipped to ";" (read)
// or to where `stop` matches (left), and `out` stays unset.
template <class Node, class Stop, class Item>
Outcome recoverAfterKeyword(Parser& p, Kw keyword, Stop&& stop, syntax::Opt<Node>& out, Item&& item) {
  return recoverAfterKeywordThrough(p, keyword, symSemicolonTerm, stop, out, item);
}

// The stop parser of a declarative part: one of the keywords that begin its next item, or a
// subprogram.
struct KeywordStop {
  KeywordStopSet set;
  Outcome operator()(Parser& p) const { return alt(p, [this](Parser& q) { return keywordStopSet(q, set); }, subprogramStart); }
  uint64_t resyncKey() const { return static_cast<uint64_t>(set); }
};
inline KeywordStop keywordStop(KeywordStopSet set) { return KeywordStop{set}; }

}  // namespace corvane::parser
