#include "parser/declarations/subprogram_definitions.h"

#include "parser/declarations/function_specification.h"
#include "parser/declarations/instantiation_declaration.h"
#include "parser/declarations/process_declarative_part.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/expressions/designator.h"
#include "parser/lexical/closing_name.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/recovery/header_recovery.h"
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

// The body after a function specification, up to its closing designator, which must repeat the
// function's.
Outcome parseFunctionBodyTail(Parser& p, const FunctionName& own, FunctionBody& body) {
  Seq seq(p);
  if (!seq(parseFunctionBody(p, body.declarations))) return seq.fail();
  if (!seq(parseSubprogramStatementPart(p, body.statements))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Function))) return seq.fail();
  const State at = p.s;
  Opt<FunctionName> closing;
  if (!seq(parseDesignatorOptional(p, closing))) return seq.fail();
  if (closing) checkClosingName(p, at, designatorText(*closing), OwnName(designatorText(own)));
  return seq.ok();
}

// The body after a procedure specification, up to its closing name.
Outcome parseProcedureBodyTail(Parser& p, ProcedureDef& out) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
  if (!seq(parseProcessDeclarativePart(p, out.declarations))) return seq.fail();
  if (!seq(parseSubprogramStatementPart(p, out.statements))) return seq.fail();
  if (!seq(optionalKw(p, Kw::Procedure))) return seq.fail();
  if (!seq(parseClosingNameOf(p, out.specification.name))) return seq.fail();
  return seq.ok();
}

// Where the rest of a subprogram's specification that began at `start` broke: its error takes in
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
  if (!seq(parseFunctionSpecificationStart(p, purity))) return seq.fail();
  if (!seq(recoverSubprogramHeader(p, seq.pending(), [&](Parser& q) {
        const Outcome r = parseFunctionSpecificationRest(q, purity, out.specification);
        if (!isOk(r) && !purity) takeInInstantiationError(q, start);
        return r;
      })))
    return seq.fail();
  FunctionBody body{};
  bool present = false;
  if (!seq(optional(
          p, [&](Parser& q) { return parseFunctionBodyTail(q, out.specification.name, body); }, &present)))
    return seq.fail();
  if (present) out.body = p.arena->make<FunctionBody>(body);
  return seq.ok();
}

Outcome parseProcedureDefinition(Parser& p, ProcedureDef& out) {
  out = ProcedureDef{};
  const State start = p.s;
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Procedure))) return seq.fail();
  if (!seq(recoverSubprogramHeader(p, seq.pending(), [&](Parser& q) {
        const Outcome r = parseProcedureSpecificationRest(q, out.specification);
        if (!isOk(r)) takeInInstantiationError(q, start);
        return r;
      })))
    return seq.fail();
  if (!seq(optional(p, [&](Parser& q) { return parseProcedureBodyTail(q, out); }))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
