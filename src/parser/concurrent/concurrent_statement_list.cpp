#include "parser/concurrent/concurrent_statement_list.h"

#include <string>
#include <vector>

#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/closing_name.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/space_consumer.h"
#include "parser/recovery/missing_begin.h"
#include "parser/recovery/missing_semicolon.h"
#include "parser/statements/statement_label.h"
#include "parser/concurrent/process_statement.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/with_span.h"
#include "parser/recovery/recovery.h"
#include "parser/concurrent/concurrent_statement.h"
#include "parser/concurrent/concurrent_statement_start.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

Outcome listEnd(Parser& p, ConcurrentListEnd end) {
  if (end == ConcurrentListEnd::End) return reservedKw(p, Kw::End);
  static constexpr Kw kWords[] = {Kw::When, Kw::End, Kw::Elsif, Kw::Else};
  size_t chosen = 0;
  return keywordChoice(p, kWords, chosen);
}

// The words a label's ":" stands before where a statement needs its label.
constexpr Kw kLabelledWords[] = {Kw::If,     Kw::For,       Kw::Case,          Kw::Block,
                                 Kw::Entity, Kw::Component, Kw::Configuration, Kw::Process};

// Whether a ":" stands here before such a word: the statement's label is lost. Never consumes.
bool lostLabelHere(Parser& p) {
  const State at = p.s;
  const Err err = p.err;
  size_t chosen = 0;
  const bool lost = !tokenAt(p.text, p.s.off, Tok::ColonEqual) &&
                    isOk(symbol(p, Tok::Colon)) && isOk(keywordChoice(p, kLabelledWords, chosen));
  p.s = at;
  p.err = err;
  return lost;
}

// A statement whose label is lost before its ":" (whose error, with the hints `pending`, is
// recorded): read as if the label stood there, so that its own "end" closes it. The tree keeps
// it not, since nothing could name it.
Outcome parseStatementWithLostLabel(Parser& p, const Hints& pending) {
  addHints(p.err, pending);
  p.record(p.err);
  const syntax::SourcePos at = sourcePos(p.s);
  const syntax::Spanned<std::string_view> label{at, at, std::string_view()};
  syntax::Opt<syntax::ArchConcurrentStatement> dropped;
  Seq seq(p);
  if (!seq(symbol(p, Tok::Colon))) return seq.fail();
  if (!seq(parseLabelledConcurrentStatement(p, label, dropped))) return seq.fail();
  return seq.ok();
}

// Whether the labelled statement that began at `start` and failed is a process whose "process"
// word a fault dropped or broke: after the label's ":", on its line, a sensitivity list's "(" or
// "is" (the process's rest begins there), or nothing, or letters that join to "process" once the
// bytes of no word are left out (the rest begins on the next line); and a "begin" comes before
// any "end" from there. Leaves `rest` where the process's rest begins; never consumes.
bool lostProcessWord(Parser& p, const State& start, State& rest) {
  const State at = p.s;
  const Err err = p.err;
  bool lost = false;
  p.s = start;
  std::string_view label;
  if (isOk(parseStatementLabel(p, label))) {
    const std::string_view t = p.text;
    rest = p.s;
    if (p.s.off < t.size() && (t[p.s.off] == '(' || atKeyword(p, Kw::Is))) {
      lost = true;
    } else {
      // From just past the ":", before the blanks the label's reading passed.
      std::string letters;
      size_t i = lastTokenEnd(t, p.s.off);
      for (; i < t.size() && !endsLine(t, i) && !startsLineComment(t, i) && letters.size() <= 16; ++i)
        if (isWordOrNonAsciiByte(static_cast<unsigned char>(t[i]))) letters += static_cast<char>(asciiLower(static_cast<unsigned char>(t[i])));
      if (letters.empty()) {
        lost = true;
      } else if (letters == "process") {
        advance(rest, t, static_cast<uint32_t>(i - rest.off));
        p.s = rest;
        lost = spaceConsumer(p) != ConsumedError;
        rest = p.s;
      }
    }
    if (lost) {
      p.s = rest;
      lost = beginComesBeforeEnd(p);
    }
  }
  p.s = at;
  p.err = err;
  return lost;
}

// A process whose "process" word is lost (its error is recorded as it stands, unless `record` is
// false: recorded already): read from `rest` on, so that its own "end process" closes it. The
// tree keeps it not.
Outcome parseProcessWithLostWord(Parser& p, const State& rest, std::string_view label, bool record) {
  if (record) p.record(p.err);
  p.s = rest;
  syntax::Process dropped{};
  const Outcome r = parseProcessStatementRest(p, OwnName(label), dropped);
  return r == EmptyError ? ConsumedError : isOk(r) ? ConsumedOk : r;
}

}  // namespace

Outcome parseConcurrentStatementList(Parser& p, ConcurrentListEnd end,
                                 syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& out) {
  std::vector<syntax::Spanned<syntax::ArchConcurrentStatement>> statements;
  auto endTest = [end](Parser& q) { return listEnd(q, end); };
  auto located = [&](Parser& q) {
    const syntax::SourcePos start = sourcePos(q.s);
    const State at = q.s;
    const Hints expectedEnd = q.h;
    syntax::Opt<syntax::ArchConcurrentStatement> statement;
    const uint64_t recordsBefore = q.recordCount;
    const Outcome r = parseConcurrentStatement(q, statement);
    if (isOk(r) && statement) statements.push_back({start, sourcePos(q.s), *statement});
    if (r == EmptyError && q.err.at.off == q.s.off && lostLabelHere(q)) return parseStatementWithLostLabel(q, expectedEnd);
    // A label the fault broke ("test_fix(ture : block is"): the statement reads on from its ":".
    if (r == ConsumedError && q.err.at.off > at.off && !q.err.isMessage) {
      const State failedAt = q.s;
      q.s = q.err.at;
      if (lostLabelHere(q)) return parseStatementWithLostLabel(q, Hints());
      q.s = failedAt;
    }
    // A statement its own recovery gave up (an instance of "proc" where "proc = ess" stood) may be
    // a process whose word broke: its error is recorded already.
    bool givenUp = isOk(r) && !statement && q.recordCount > recordsBefore;
    if (givenUp) {
      // Not a process whose own recovery gave it up.
      const State after = q.s;
      const Err err = q.err;
      q.s = at;
      std::string_view label;
      givenUp = isOk(parseStatementLabel(q, label)) && !atKeyword(q, Kw::Process);
      q.s = after;
      q.err = err;
    }
    State rest;
    if ((r == ConsumedError || givenUp) && lostProcessWord(q, at, rest)) {
      std::string_view label;
      const State failedAt = q.s;
      q.s = at;
      (void)parseStatementLabel(q, label);
      q.s = failedAt;
      return parseProcessWithLostWord(q, rest, label, !givenUp);
    }
    return r;
  };
  const Outcome r = recoverList(p, endTest, located, symSemicolonTerm, parseConcurrentStatementStart, OnStall::SkipToken);
  if (isOk(r)) out = p.arena->copyList(statements);
  return r;
}

Outcome parseConcurrentStatementPart(Parser& p, ConcurrentListEnd end, syntax::ConcurrentStatementPart& out) {
  return withSpan(p, out, [end](Parser& q, syntax::List<syntax::Spanned<syntax::ArchConcurrentStatement>>& list) {
    return parseConcurrentStatementList(q, end, list);
  });
}

}  // namespace corvane::parser
