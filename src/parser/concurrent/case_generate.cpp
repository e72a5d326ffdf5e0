/*
 * Reads a case-generate statement from its keyword to "end generate". The statement function
 * supplies recovery, the rest function reads selector, alternatives and closer in source order,
 * and the alternatives are gathered in a temporary vector before they move to the parser's arena.
 */
#include "parser/concurrent/case_generate.h"

#include <vector>

#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/statements/choices.h"
#include "parser/recovery/committed_construct.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "parser/concurrent/generate_body.h"
#include "parser/statements/statement_label.h"
#include "parser/statements/statement_heads.h"
#include "syntax/arena.h"

namespace corvane::parser {

using namespace syntax;

Outcome parseCaseGenerateAlternative(Parser& p, WhenGenerate& out) {
  Seq seq(p);
  // The alternative's own label, separate from the statement's label, is handed to the parser of
  // the branch body.
  OwnName alternative;
  if (!seq(reservedKw(p, Kw::When))) return seq.fail();
  if (!seq(parseAlternativeLabel(p, alternative))) return seq.fail();
  if (!seq(parseChoiceList(p, out.whenChoices))) return seq.fail();
  if (!seq(lexemeToken(p, Tok::Arrow))) return seq.fail();
  if (!seq(withSpan(p, out.whenBody,
                    [&](Parser& q, GenerateBody& body) { return parseGenerateBranchBody(q, alternative, body); })))
    return seq.fail();
  return seq.ok();
}

Outcome parseCaseGenerateAlternatives(Parser& p, List<WhenGenerate>& out) {
  std::vector<WhenGenerate> alternatives;
  auto alternative = [&](Parser& q) {
    WhenGenerate read{};
    const Outcome one = parseCaseGenerateAlternative(q, read);
    // Stored only after a successful read, so an alternative that failed halfway leaves no partly
    // filled entry in the list.
    if (isOk(one)) alternatives.push_back(read);
    return one;
  };
  // At least one alternative.
  Seq seq(p);
  // The first call makes one alternative mandatory and many() takes the others: with three "when"
  // branches, the direct call reads one and many() two.
  if (!seq(alternative(p)) || !seq(many(p, alternative))) return seq.fail();
  // The vector dies with this call, so the tree gets a copy that lives in the arena.
  out = p.arena->copyList(alternatives);
  return seq.ok();
}

Outcome parseCaseGenerateRest(Parser& p, const OwnName& label, CaseGenerate& out) {
  Seq seq(p);
  if (!seq(parseCaseGenerateHead(p, out.caseSelector))) return seq.fail();
  if (!seq(reservedKw(p, Kw::Generate))) return seq.fail();
  if (!seq(parseCaseGenerateAlternatives(p, out.caseAlternatives))) return seq.fail();
  // The closer is "end generate", not "end case", although the statement opens with "case"; the
  // recovery below has to look for the same closer.
  if (!seq(parseEndStatementOf(p, Construct::Generate, label))) return seq.fail();
  return seq.ok();
}

Outcome parseCaseGenerateStatement(Parser& p, const OwnName& label, Opt<CaseGenerate>& out) {
  return recoverAfterKeywordThrough(
      p, Kw::Case, parseEndStatementFor<Construct::Generate>, parseConcurrentStatementStart, out,
      [&](Parser& q, CaseGenerate& node) { return parseCaseGenerateRest(q, label, node); });
}

}  // namespace corvane::parser
