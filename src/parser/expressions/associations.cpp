#include "parser/kernel/small_vector.h"
#include "parser/expressions/associations.h"

#include <vector>

#include "parser/expressions/expression.h"
#include "parser/kernel/expression_memo.h"
#include "parser/expressions/storage_object.h"
#include "parser/recovery/empty_list.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::Expression;
using syntax::NamedAssociation;

// An actual not followed by "=>", as one backtracking attempt.
[[gnu::noinline]] Outcome parsePositionalActual(Parser& p, const Expression*& actual) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseActualPart(p, actual))) return seq.fail();
    if (!seq(notFollowedByArrow(p))) return seq.fail();
    return seq.ok();
  });
}

// One or more named elements separated by ",".
[[gnu::noinline]] Outcome parseNamedElements(Parser& p, SmallVector<NamedAssociation>& named) {
  return nonEmptyCommaList(p, named, parseNamedActual);
}

// ", " before a further element; its absence ends the positional part of the list.
Outcome parseElementSeparator(Parser& p, bool& present) {
  return optional(
      p,
      [](Parser& p) {
        Seq seq(p);
        if (!seq(symbol(p, Tok::Comma))) return seq.fail();
        return seq.ok();
      },
      &present);
}

// The grammar nests one list per positional element (element, then "," and a further list);
// this loop reads the same tokens in the same order within one sequence, so long lists cost no
// stack and consumption, errors and hints come out as the nested reading gives them. With `only`,
// a list of one positional actual is not copied into the tree: `out` views `*only`, which holds it.
Outcome parseAssociationElements(Parser& p, syntax::PortMap& out, const Expression** only = nullptr) {
  MemoScope scope(p, Rereading::Yes);
  SmallVector<const Expression*> positional;
  SmallVector<NamedAssociation> named;
  Seq seq(p);
  for (bool first = true;; first = false) {
    const State start = p.s;
    const Expression* actual = nullptr;
    const Outcome r = parsePositionalActual(p, actual);
    if (isOk(r)) {
      seq(r);
      positional.push_back(actual);
      bool more = false;
      if (!seq(parseElementSeparator(p, more))) return seq.fail();
      if (more) continue;
      break;
    }
    // Not positional: from here on the elements are named ones.
    const Err rejected = p.err;
    p.s = start;
    const Outcome n = parseNamedElements(p, named);
    if (isOk(n)) {
      seq(n);
      break;
    }
    p.mergeErr(rejected);
    if (n == EmptyError && first) nameDelimiterAtEmptyElement(p, start);
    seq(n);
    return seq.fail();
  }
  if (only != nullptr && positional.size() == 1 && named.empty()) {
    *only = positional[0];
    out = syntax::PortMap{{only, 1}, {}};
  } else {
    out = syntax::PortMap{keepList(*p.arena, positional), keepList(*p.arena, named)};
  }
  return seq.ok();
}

}  // namespace

Outcome parseActualPart(Parser& p, const Expression*& out) {
  return alt(
      p,
      [&](Parser& p) {
        const Outcome r = reservedKw(p, Kw::Open);
        if (isOk(r)) out = nullptr;
        return r;
      },
      [&](Parser& p) { return parseExpression(p, out); });
}

Outcome parseNamedActual(Parser& p, NamedAssociation& out) {
  Seq seq(p);
  if (!seq(withSpan(p, out.formal, parseStorageObject))) return seq.fail();
  if (!seq(symbol(p, Tok::Arrow))) return seq.fail();
  if (!seq(parseActualPart(p, out.actual))) return seq.fail();
  return seq.ok();
}

Outcome parseNameAssociationList(Parser& p, syntax::PortMap& out, const Expression*& only) {
  return parseAssociationElements(p, out, &only);
}

Outcome parseAssociationList(Parser& p, syntax::PortMap& out) { return parseAssociationElements(p, out); }

Outcome parseParenAssociationList(Parser& p, syntax::PortMap& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(listOrRecordedEmpty(p, [&](Parser& q) { return parseAssociationList(q, out); }))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
