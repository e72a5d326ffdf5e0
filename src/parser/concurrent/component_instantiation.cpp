/*
 * Reads the statements that open with a unit name after a label, where only the text after the
 * name tells a procedure call from a component instantiation. The name is read first and commits
 * the parser; the tail parser then records which form it met, and the statement function builds
 * the matching tree node from the shared name and that tail.
 */
#include "parser/concurrent/component_instantiation.h"

#include "parser/expressions/associations.h"
#include "parser/expressions/instantiated_unit_name.h"
#include "parser/expressions/map_aspects.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/recovery/recovery.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// What follows the unit name: the two statement forms that begin with a name.
struct InstantiationTail {
  // Decides which fields below count: the arguments when true, the two maps when false. It stays
  // false for a bare "u1 : unit;", which is an instantiation with both maps absent.
  bool isCall = false;
  PortMap arguments{};                // procedure call
  Spanned<const PortMap*> genericMap{};  // instantiation
  Spanned<const PortMap*> portMap{};
};

// "(" association list ")".
Outcome parseCallArguments(Parser& p, InstantiationTail& out) {
  Seq seq(p);
  if (!seq(parseParenAssociationList(p, out.arguments))) return seq.fail();
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  // Set only after the closing parenthesis, so an unfinished argument list is not marked as a
  // call.
  out.isCall = true;
  return seq.ok();
}

// [generic map aspect] [port map aspect], each located; an absent aspect has an empty span.
Outcome parseInstantiationMaps(Parser& p, InstantiationTail& out) {
  Seq seq(p);
  // Taken before the optional read, so that without a generic map start and end coincide.
  const SourcePos genericStart = sourcePos(p.s);
  const PortMap* genericMap = nullptr;
  if (!seq(optional(p, [&](Parser& q) { return parseRequiredGenericMapAspect(q, genericMap); }))) return seq.fail();
  out.genericMap = {genericStart, sourcePos(p.s), genericMap};
  if (!seq(withSpan(p, out.portMap, parsePortMapAspect))) return seq.fail();
  return seq.ok();
}

Outcome parseInstantiationTail(Parser& p, InstantiationTail& out) {
  // The call has to be tried first: both maps may be absent, so the second form can succeed
  // without reading anything and would hide a "(" that follows.
  Seq seq(p);
  if (!seq(alt(
          p, [&](Parser& q) { return parseCallArguments(q, out); },
          [&](Parser& q) { return parseInstantiationMaps(q, out); })))
    return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseComponentInstantiationStatement(Parser& p, const Spanned<std::string_view>& label,
                                         Opt<ArchConcurrentStatement>& out) {
  out = {};
  Spanned<InstComponent> unit{};
  InstantiationTail tail;
  bool present = false;
  const Outcome r = recoverCommitted(
      p, [&](Parser& q) { return parseInstantiatedUnit(q, unit); },
      [&](Parser& q) { return parseInstantiationTail(q, tail); }, symSemicolonTerm, parseConcurrentStatementStart,
      &present);
  // A broken tail can be recovered with a successful outcome while `present` is false; `out` then
  // stays unset and the caller simply goes on.
  if (!isOk(r) || !present) return r;
  // "u1 : add (a, b);" becomes a call, "u1 : add port map (a, b);" an instantiation with a null
  // generic map.
  if (tail.isCall) {
    const Spanned<Opt<std::string_view>> optionalLabel{label.start, label.end, Opt<std::string_view>(label.value)};
    out = ArchConcurrentStatement{ArchProcedureCall{{optionalLabel, ProcedureCall{unit, tail.arguments}}}};
  } else {
    out = ArchConcurrentStatement{ArchInstantiation{{label, Instantiation{unit, tail.genericMap, tail.portMap}}}};
  }
  return r;
}

}  // namespace corvane::parser
