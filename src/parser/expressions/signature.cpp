/*
 * Reads an optional bracketed signature into an arena node. The inner parsers fill a local
 * Signature up to the closing bracket, and the node is published only once that bracket is read,
 * so a failure leaves the caller a null pointer.
 */
#include "parser/expressions/signature.h"

#include <vector>

#include "parser/kernel/expression_memo.h"
#include "parser/expressions/name_suffixes.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::Name;

// Optional "return" and the one type mark it requires.
Outcome parseSignatureReturn(Parser& p, const Name*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    Name name{};
    if (!seq(reservedKw(p, Kw::Return))) return seq.fail();
    // "return" is consumed by now, so a missing name is a consumed failure, which `optional`
    // passes on instead of treating the part as absent.
    if (!seq(parseName(p, name))) return seq.fail();
    out = p.arena->make<Name>(name);
    return seq.ok();
  });
}

// "[" and what stands up to the "]".
Outcome parseOpenSignature(Parser& p, syntax::Signature& out) {
  Seq seq(p);
  std::vector<Name> parameters;
  if (!seq(symbol(p, Tok::LBracket))) return seq.fail();
  if (!seq(commaList(p, parameters, parseName))) return seq.fail();
  if (!seq(parseSignatureReturn(p, out.returnType))) return seq.fail();
  // The vector dies with this call, so the list must live in the arena.
  out.parameterTypes = p.arena->copyList(parameters);
  return seq.ok();
}

}  // namespace

Outcome parseSignature(Parser& p, const syntax::Signature*& out) {
  MemoScope scope(p);
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    syntax::Signature signature{};
    if (!seq(parseOpenSignature(p, signature))) return seq.fail();
    // Hints left by an absent "return" are still pending here and join the error if "]" is
    // missing.
    if (!seq(symbol(p, Tok::RBracket))) return seq.fail();
    out = p.arena->make<syntax::Signature>(signature);
    return seq.ok();
  });
}

}  // namespace corvane::parser
