#include "parser/lexical/binary_operator.h"

#include <optional>

#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbolic_operators.h"
#include "parser/lexical/word_operators.h"

namespace corvane::parser {
namespace {

Outcome wordOperatorLexeme(Parser& p, syntax::BinaryOperator& op) {
  Seq seq(p);
  if (!seq(parseWordBinaryOperator(p, op))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

bool beginsSymbolicOperator(unsigned char c) {
  switch (c) {
    case '*': case '/': case '<': case '>': case '=': case '+': case '-': case '&': case '?': return true;
    default: return false;
  }
}

// Runs as one unit: any failure gives the input back.
Outcome symbolicOperatorLexeme(Parser& p, syntax::BinaryOperator& op) {
  return attempt(p, [&](Parser& q) {
    const State start = q.s;
    std::optional<syntax::BinaryOperator> read;
    Seq seq(q);
    if (!seq(parseSymbolicBinaryOperator(q, read))) return seq.fail();
    if (!read) {
      // Operator characters that make no operator ("??", "?&", ...), refused where they stand.
      q.s = start;
      return q.failChunk(2, ExpSet());
    }
    if (!seq(spaceConsumer(q))) return seq.fail();
    op = *read;
    return seq.ok();
  });
}

// PSL's operators that begin as a VHDL operator does.
bool atPslOperator(const Parser& p) {
  const std::string_view rest = p.text.substr(p.s.off);
  return rest.starts_with("->") || rest.starts_with("<->") || rest.starts_with("&&");
}

}  // namespace

Outcome parseBinaryOperator(Parser& p, syntax::BinaryOperator& op) {
  // Away from the characters that begin a symbolic operator, that form fails at once where it
  // starts, expecting nothing: the word form's failure there equals or outweighs it in the
  // merge, and the word form's success ends the choice. So the word form alone decides.
  if (p.atEnd() || !beginsSymbolicOperator(p.peek()) || (p.pslOperands && atPslOperator(p)))
    return wordOperatorLexeme(p, op);
  return alt(
      p, [&](Parser& q) { return wordOperatorLexeme(q, op); },
      [&](Parser& q) { return symbolicOperatorLexeme(q, op); });
}

}  // namespace corvane::parser
