/*
 * Reads an if-generate statement as a first branch, any number of elsif branches and an optional
 * else branch, followed by the closer. The branches share one body reader, which stops before
 * "elsif", "else" or "end", and that word decides which step takes over. Elsif bodies gather in a
 * local vector and move to the arena once the branches are read.
 */
#include "parser/concurrent/if_generate.h"

#include <vector>

#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/committed_construct.h"
#include "parser/recovery/header_recovery.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/statements/elsif_heads.h"
#include "parser/concurrent/generate_body.h"
#include "parser/statements/statement_label.h"
#include "parser/statements/statement_heads.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// A located branch body after its "generate", whose own "end" repeats the alternative's label.
Outcome parseLocatedBranchBody(Parser& p, const OwnName& alternative, Spanned<GenerateBody>& body) {
  return withSpan(p, body, [&](Parser& q, GenerateBody& read) { return parseGenerateBranchBody(q, alternative, read); });
}

// "generate" and a located branch body.
Outcome parseGenerateBranch(Parser& p, const OwnName& alternative, Spanned<GenerateBody>& body) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Generate))) return seq.fail();
  if (!seq(parseLocatedBranchBody(p, alternative, body))) return seq.fail();
  return seq.ok();
}

// `parseIfGenerate` stops before the closing "end"; the closer is added here so that a fault in it
// falls under the same recovery as the branches.
Outcome parseIfGenerateRest(Parser& p, const OwnName& label, IfGenerate& out) {
  Seq seq(p);
  if (!seq(parseIfGenerate(p, out))) return seq.fail();
  if (!seq(parseEndStatementOf(p, Construct::Generate, label))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseIfGenerateBranch(Parser& p, std::vector<Spanned<GenerateBody>>& bodies) {
  return many(p, [&](Parser& q) {
    Seq seq(q);
    Spanned<GenerateBody> body{};
    // Declared anew for each branch, so that a body's "end" is checked against its own alternative
    // label and not an earlier branch's.
    OwnName alternative;
    if (!seq(parseElsifGenerateHead(q, alternative))) return seq.fail();
    if (!seq(parseGenerateBranch(q, alternative, body))) return seq.fail();
    // Reached only when the whole branch has been read; after a failure `bodies` still holds the
    // branches before it.
    bodies.push_back(body);
    return seq.ok();
  });
}

Outcome parseElseGenerateBranch(Parser& p, const Spanned<GenerateBody>*& out) {
  out = nullptr;
  return optional(p, [&](Parser& q) {
    Seq seq(q);
    Spanned<GenerateBody> body{};
    OwnName alternative;
    if (!seq(reservedKw(q, Kw::Else))) return seq.fail();
    if (!seq(parseAlternativeLabel(q, alternative))) return seq.fail();
    if (!seq(parseGenerateBranch(q, alternative, body))) return seq.fail();
    // `body` ends with this lambda, so the tree gets a copy in the arena to point to.
    out = q.arena->make<Spanned<GenerateBody>>(body);
    return seq.ok();
  });
}

Outcome parseIfGenerate(Parser& p, IfGenerate& out) {
  Seq seq(p);
  std::vector<Spanned<GenerateBody>> elsifBodies;
  OwnName alternative;
  if (!seq(parseAlternativeLabel(p, alternative))) return seq.fail();
  // A broken condition, or a broken "generate", costs the statement nothing but its error.
  const Hints pending = seq.pending();
  auto condition = [&](Parser& q) { return parseIfGenerateHead(q, out.ifCondition); };
  if (!seq(recoverHeader<reservedWord<Kw::Generate>>(p, pending, condition))) return seq.fail();
  // `recoverHeader` has already dealt with "generate", so the body is read directly;
  // `parseGenerateBranch` would ask for the word a second time.
  if (!seq(parseLocatedBranchBody(p, alternative, out.ifBody))) return seq.fail();
  // The order is fixed: with A, elsif B, elsif C and else, `ifBody` gets A's body, `elsifBodies`
  // those of B and C, and `elseBody` the last. An "elsif" after "else" is not taken here and meets
  // the closer instead.
  if (!seq(parseIfGenerateBranch(p, elsifBodies))) return seq.fail();
  if (!seq(parseElseGenerateBranch(p, out.elseBody))) return seq.fail();
  out.elsifBodies = p.arena->copyList(elsifBodies);
  return seq.ok();
}

Outcome parseIfGenerateStatement(Parser& p, const OwnName& label, Opt<IfGenerate>& out) {
  return recoverAfterKeywordThrough(p, Kw::If, parseEndStatementFor<Construct::Generate>, parseConcurrentStatementStart,
                                    out,
                                    [&](Parser& q, IfGenerate& node) { return parseIfGenerateRest(q, label, node); });
}

}  // namespace corvane::parser
