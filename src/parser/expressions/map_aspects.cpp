/*
 * Reads port map and generic map aspects. The required forms do the reading; the optional ones
 * wrap them and turn a failure that consumed nothing into absence. A missing port map is a null
 * pointer, but a generic map needs an Opt around its pointer, because null there already means the
 * box.
 */
#include "parser/expressions/map_aspects.h"

#include "parser/expressions/associations.h"
#include "parser/kernel/expression_memo.h"
#include "parser/recovery/empty_list.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::PortMap;

// `aspect` made optional: absent (null) when it fails without consuming.
template <class Aspect>
Outcome optionalAspect(Parser& p, const PortMap*& out, Aspect&& aspect) {
  out = nullptr;
  // Filled on the stack and copied to the arena only on success, so an absent or failed aspect
  // allocates no PortMap here.
  PortMap map{};
  bool present = false;
  const Outcome r = optional(p, [&](Parser& p) { return aspect(p, map); }, &present);
  if (present && isOk(r)) out = p.arena->make<PortMap>(map);
  return r;
}

// `aspect` followed by its own ";".
template <class Aspect>
Outcome withSemicolon(Parser& p, Aspect&& aspect) {
  // Aspect and ";" form one sequence: with the aspect read, a missing ";" is a consumed failure
  // and cannot pass for an absent aspect.
  Seq seq(p);
  if (!seq(aspect(p))) return seq.fail();
  if (!seq(symbol(p, Tok::Semicolon))) return seq.fail();
  return seq.ok();
}

Outcome parseOptionalGenericMap(Parser& p, syntax::Opt<const PortMap*>& out, bool semicolon) {
  MemoScope scope(p);
  out = {};
  const PortMap* associations = nullptr;
  bool present = false;
  const Outcome r = optional(
      p,
      [&](Parser& p) {
        if (!semicolon) return parseRequiredGenericMapAspect(p, associations);
        return withSemicolon(p, [&](Parser& p) { return parseRequiredGenericMapAspect(p, associations); });
      },
      &present);
  // The test is on `present`, not on the pointer: `generic map (<>)` gives a present `out` holding
  // null, while no aspect at all gives an empty `out`.
  if (present && isOk(r)) out = syntax::Opt<const PortMap*>(associations);
  return r;
}

}  // namespace

Outcome parseRequiredPortMapAspect(Parser& p, PortMap& out) {
  MemoScope scope(p);
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Port))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Map))) return seq.fail();
  // This call takes the "(" as well as the list, so only the ")" is left to read here.
  if (!seq(parseParenAssociationList(p, out))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  return seq.ok();
}

Outcome parsePortMapAspect(Parser& p, const PortMap*& out) {
  return optionalAspect(p, out, parseRequiredPortMapAspect);
}

Outcome parseBlockPortMapAspect(Parser& p, const PortMap*& out) {
  return optionalAspect(p, out, [](Parser& p, PortMap& map) {
    return withSemicolon(p, [&](Parser& p) { return parseRequiredPortMapAspect(p, map); });
  });
}

Outcome parseBindingPortMapAspect(Parser& p, const PortMap*& out) {
  // A binding indication's list is the association list of names; both read the same text.
  return optionalAspect(p, out, parseRequiredPortMapAspect);
}

Outcome parseGenericAssociationList(Parser& p, const PortMap*& out) {
  return alt(
      p,
      [&](Parser& p) {
        const Outcome r = lexemeToken(p, Tok::Box);
        if (isOk(r)) out = nullptr;
        return r;
      },
      [&](Parser& p) {
        PortMap map{};
        const Outcome r = parseAssociationList(p, map);
        if (isOk(r)) out = p.arena->make<PortMap>(map);
        return r;
      });
}

Outcome parseRequiredGenericMapAspect(Parser& p, const PortMap*& out) {
  MemoScope scope(p);
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Generic))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Map))) return seq.fail();
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  const auto list = [&](Parser& q) {
    const Outcome r = parseGenericAssociationList(q, out);
    // For `generic map ()` the list fails without consuming, and the failure is still returned so
    // that listOrRecordedEmpty can deal with it. The empty map has to be stored first: `out` could
    // otherwise still be null, and callers would take the empty list for the box.
    if (r == EmptyError) out = q.arena->make<PortMap>();  // what is read, should it be an empty list
    return r;
  };
  if (!seq(listOrRecordedEmpty(p, list))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  return seq.ok();
}

Outcome parseGenericMapAspect(Parser& p, syntax::Opt<const PortMap*>& out) {
  return parseOptionalGenericMap(p, out, false);
}

Outcome parseBlockGenericMapAspect(Parser& p, syntax::Opt<const PortMap*>& out) {
  return parseOptionalGenericMap(p, out, true);
}

}  // namespace corvane::parser
