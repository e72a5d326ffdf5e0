#include "parser/declarations/subprogram_definitions.h"

#include "parser/declarations/function_specification.h"
#include "parser/declarations/instantiation_declaration.h"
#include "parser/declarations/process_declarative_part.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/expressions/designator.h"
#include "parser/lexical/closing_name.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/recovery/header_recovery.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/statements/sequential_statement_list.h"
#include "syntax/arena.h"
#include "parser/recovery/broken_end.h"
#include "parser/recovery/missing_begin.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// "begin" statements "end": the statement part of a subprogram body.
Outcome parseSubprogramStatementPart(Parser& p, StatementList& statements) {
  Seq seq(p);
  if (!seq(beginOfStatements(p))) return seq.fail();
  if (!seq(parseSequentialStatements(p, StatementListEnd::EndOfBody, statements))) return seq.fail();
  if (!seq(atBrokenEnd(p) ? takeBrokenEnd(p, false) : reservedKw(p, Kw::End))) return seq.fail();
  return seq.ok();
}

// A function's name as the tree keeps it: an identifier, or an operator symbol without its quotes.
std::string_view designatorText(const FunctionName& name) {
  if (const auto* identifier = std::get_if<StdFunction>(&name)) return identifier->identifier;
  return std::get<InfixFunction>(name).operatorSymbol;
}

// The body after a function's header, up to its closing designator, which must repeat the
// function's; from its declarative part on where its "is" was taken as read (`isAssumed`).
Outcome parseFunctionBodyTail(Parser& p, const FunctionName& own, bool isAssumed, FunctionBody& body) {
  Seq seq(p);
  if (!seq(isAssumed ? parseProcessDeclarativePart(p, body.declarations) : parseFunctionBody(p, body.declarations)))
    return seq.fail();
  if (!seq(parseSubprogramStatementPart(p, body.statements))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Function))) return seq.fail();
  const State at = p.s;
  Opt<FunctionName> closing;
  if (!seq(parseDesignatorOptional(p, closing))) return seq.fail();
  if (!closing) return seq.ok();
  checkClosingName(p, at, designatorText(*closing), OwnName(designatorText(own)));
  body.functionEndName.name = designatorText(*closing);
  return seq.ok();
}

// The body after a procedure's header, up to its closing name; the same for `isAssumed`.
Outcome parseProcedureBodyTail(Parser& p, bool isAssumed, ProcedureDef& out) {
  Seq seq(p);
  if (!isAssumed && !seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseProcessDeclarativePart(p, out.declarations))) return seq.fail();
  if (!seq(parseSubprogramStatementPart(p, out.statements))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Procedure))) return seq.fail();
  if (!seq(parseClosingNameOf(p, out.specification.name, &out.procedureEndName))) return seq.fail();
  return seq.ok();
}

// Where the rest of a subprogram's header that began at `start` broke: its error takes in
// that of the subprogram instantiation tried on the same text first, as when the declaration
// failed as a whole, and where that one read farther ("function f is (a"), its skip starts there.
void takeInInstantiationError(Parser& p, const State& start) {
  const State failedAt = p.s;
  const Err failed = p.err;
  const Hints hints = p.h;
  p.s = start;
  const bool rival = !isOk(parseSubprogramInstantiationHead(p));
  const Err instantiation = p.err;
  p.s = failedAt;
  p.err = failed;
  p.h = hints;
  if (!rival) return;
  p.mergeErr(instantiation);
  if (instantiation.at.off > failedAt.off) p.s = instantiation.at;
}

// Whether a body's "is" or a declaration's ";" follows a subprogram's header, as they must;
// nothing is read. Where neither does, it fails as the ";" would after the body that did not begin.
Outcome bodyOrSemicolonNext(Parser& p) {
  if (atKeyword(p, Kw::Is)) return p.okEmpty();
  const State at = p.s;
  Seq seq(p);
  if (!seq(optional(p, [](Parser& q) { return reservedKw(q, Kw::Is); }))) return seq.fail();
  if (!seq(symbol(p, Tok::Semicolon))) return seq.fail();
  p.s = at;
  return p.okEmpty();
}

// Whether the ";" that ends a declaration follows; nothing is read. Where it does not, it fails as
// the ";" would.
Outcome semicolonNext(Parser& p) {
  const State at = p.s;
  const Outcome r = symSemicolonTerm(p);
  if (!isOk(r)) return r;
  p.s = at;
  return p.okEmpty();
}

// The rest of a subprogram's header after its first word (which left `pending`), read so that a fault
// in it, or neither a body's "is" nor a declaration's ";" after it, costs the subprogram nothing
// (see recoverSubprogramHeader); `onFailure` runs where it breaks. Where that finds no place to
// resume, a rest that read is read again as it stands, and what follows it is the caller's; but
// where "begin" begins the next line, the line lacks the body's "is": the error is recorded and `isAssumed`
// set, so that the body is read on as if it stood there.
template <class Rest, class OnFailure>
Outcome recoverSubprogramHeaderRest(Parser& p, const Hints& pending, bool& isAssumed, Rest&& rest,
                                 OnFailure&& onFailure) {
  isAssumed = false;
  const State at = p.s;
  bool restRead = false;
  const Outcome r = recoverSubprogramHeader(p, pending, [&](Parser& q) {
    Seq seq(q);
    const Outcome read = rest(q);
    restRead = isOk(read);
    if (!seq(read) || !seq(bodyOrSemicolonNext(q))) {
      onFailure(q);
      return seq.fail();
    }
    return seq.ok();
  });
  if (isOk(r) || !restRead) return r;
  const Err failed = p.err;
  p.s = at;
  const Outcome again = rest(p);
  // Only a "begin" that begins its line right after the subprogram's header: one inside a line, or one
  // after an "is" that the rest took in, tells nothing of what the line lacks.
  if (isOk(again) && atKeyword(p, Kw::Begin) && beginsLaterLine(p.text, p.s.off) &&
      !wordEndsAt(p.text, lastTokenEnd(p.text, p.s.off), "is")) {
    // A list that ended with its line before the "begin" has told of the fault there already.
    if (p.listEndedWithLineAt != p.s.off) p.record(failed);
    isAssumed = true;
  }
  return again;
}

// The rest of a subprogram declaration's header after its first word, and the ";" after it (left
// for the caller), read as recoverSubprogramHeader reads a declaration's; `onFailure` runs where
// it breaks.
template <class Rest, class OnFailure>
Outcome recoverDeclarationRest(Parser& p, const Hints& pending, Rest&& rest, OnFailure&& onFailure) {
  return recoverSubprogramHeader(
      p, pending,
      [&](Parser& q) {
        Seq seq(q);
        if (!seq(rest(q)) || !seq(semicolonNext(q))) {
          onFailure(q);
          return seq.fail();
        }
        return seq.ok();
      },
      SubprogramHeaderOf::Declaration);
}

}  // namespace

Outcome parseFunctionBody(Parser& p, List<Spanned<ProcessDecl>>& declarations) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseProcessDeclarativePart(p, declarations))) return seq.fail();
  return seq.ok();
}

Outcome parseFunctionDefinition(Parser& p, FunctionDef& out) {
  out.body = nullptr;
  out.specification = FunctionDecl{};
  const State start = p.s;
  Seq seq(p);
  bool purity = false;
  bool isAssumed = false;
  if (!seq(parseFunctionSpecificationStart(p, purity))) return seq.fail();
  if (!seq(recoverSubprogramHeaderRest(
          p, seq.pending(), isAssumed,
          [&](Parser& q) { return parseFunctionSpecificationRest(q, purity, out.specification); },
          [&](Parser& q) {
            if (!purity) takeInInstantiationError(q, start);
          })))
    return seq.fail();
  FunctionBody body{};
  bool present = false;
  if (!seq(optional(
          p, [&](Parser& q) { return parseFunctionBodyTail(q, out.specification.name, isAssumed, body); },
          &present)))
    return seq.fail();
  if (present) out.body = p.arena->make<FunctionBody>(body);
  return seq.ok();
}

Outcome parseProcedureDefinition(Parser& p, ProcedureDef& out) {
  out = ProcedureDef{};
  const State start = p.s;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Procedure))) return seq.fail();
  bool isAssumed = false;
  if (!seq(recoverSubprogramHeaderRest(
          p, seq.pending(), isAssumed, [&](Parser& q) { return parseProcedureSpecificationRest(q, out.specification); },
          [&](Parser& q) { takeInInstantiationError(q, start); })))
    return seq.fail();
  if (!seq(optional(p, [&](Parser& q) { return parseProcedureBodyTail(q, isAssumed, out); }))) return seq.fail();
  return seq.ok();
}

Outcome parseFunctionDeclaration(Parser& p, FunctionDecl& out) {
  out = FunctionDecl{};
  const State start = p.s;
  Seq seq(p);
  bool purity = false;
  if (!seq(parseFunctionSpecificationStart(p, purity))) return seq.fail();
  if (!seq(recoverDeclarationRest(
          p, seq.pending(), [&](Parser& q) { return parseFunctionSpecificationRest(q, purity, out); },
          [&](Parser& q) {
            if (!purity) takeInInstantiationError(q, start);
          })))
    return seq.fail();
  return seq.ok();
}

Outcome parseProcedureDeclaration(Parser& p, ProcedureDecl& out) {
  out = ProcedureDecl{};
  const State start = p.s;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Procedure))) return seq.fail();
  if (!seq(recoverDeclarationRest(
          p, seq.pending(), [&](Parser& q) { return parseProcedureSpecificationRest(q, out); },
          [&](Parser& q) { takeInInstantiationError(q, start); })))
    return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
