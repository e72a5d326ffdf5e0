/*
 * Reads an entity's optional statement part and reduces each statement to its kind. The part reads
 * "begin", then a loop takes an optional label, an optional "postponed" and one statement; the
 * kinds gather in a vector that is copied to the parser's arena at the end.
 */
#include "parser/units/entity_statements.h"

#include <string_view>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/assertion.h"
#include "parser/concurrent/concurrent_statement.h"
#include "parser/concurrent/process_statement.h"
#include "parser/statements/statement_label.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseEntityStatement(Parser& p, const OwnName& label, EntityStatement& out) {
  return alt(
      p,
      [&](Parser& q) {
        // The tree read by each alternative is a local that is let go; `out` is written only on
        // success.
        Opt<Assert> assertion;
        const Outcome r = parseAssertion(q, failThing, assertion);
        if (isOk(r)) out = EntityStatement::EntityStatementAssertion;
        return r;
      },
      [&](Parser& q) {
        ProcedureCall call{};
        const Outcome r = parseProcedureCallStatement(q, call);
        if (isOk(r)) out = EntityStatement::EntityStatementProcedureCall;
        return r;
      },
      [&](Parser& q) {
        Opt<Process> process;
        const Outcome r = parseProcessStatement(q, failThing, label, process);
        if (isOk(r)) out = EntityStatement::EntityStatementProcess;
        return r;
      });
}

Outcome parseLabelledEntityStatement(Parser& p, std::vector<EntityStatement>& statements) {
  return many(p, [&](Parser& q) {
    Seq seq(q);
    // For "chk: postponed assert ok;" the label gives chk, `postponed` becomes true, and one
    // EntityStatementAssertion is appended. The label serves only a process's closing name, and
    // the postponed flag is not kept.
    EntityStatement statement{};
    std::string_view name;
    bool labelled = false;
    if (!seq(optional(
            q, [&](Parser& r) { return parseStatementLabel(r, name); }, &labelled)))
      return seq.fail();
    bool postponed = false;
    if (!seq(wordKw(q, Kw::Postponed, postponed))) return seq.fail();
    if (!seq(parseEntityStatement(q, labelled ? OwnName(name) : OwnName(), statement))) return seq.fail();
    statements.push_back(statement);
    return seq.ok();
  });
}

Outcome parseEntityStatementPart(Parser& p, Opt<List<EntityStatement>>& out) {
  out = {};
  return optional(p, [&](Parser& q) {
    Seq seq(q);
    std::vector<EntityStatement> statements;
    if (!seq(reservedKw(q, Kw::Begin))) return seq.fail();
    if (!seq(parseLabelledEntityStatement(q, statements))) return seq.fail();
    // Set even when no statement was read: "begin" followed directly by "end" gives a present,
    // empty list, while an entity without "begin" leaves `out` unset.
    out = q.arena->copyList(statements);
    return seq.ok();
  });
}

}  // namespace corvane::parser
