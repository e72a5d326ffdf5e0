#include <cstdint>
#include <optional>
#include <vector>

#include "parser/expressions/expression.h"
#include "parser/expressions/primary.h"
#include "parser/kernel/expression_memo.h"
#include "parser/lexical/binary_operator.h"
#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/symbolic_operators.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/word_operators.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::BinaryOperator;
using syntax::Expression;
using syntax::PrefixOperator;

// What a precedence level does with the operand it finishes: hand it on unchanged, make it the
// right operand of a binary operation whose left operand is already known, or make it the
// operand of a prefix operator.
struct Wrapper {
  enum Kind : uint8_t { Identity, RightOperand, PrefixOperand };
  Kind kind = Identity;
  syntax::BinaryOp binary{};
  syntax::UnaryOp unary{};
  const Expression* left = nullptr;
};

// A level of precedence climbing: operators below `bound` belong to an enclosing level,
// operators at `bound` continue this one, operators above it open a deeper one.
struct Level {
  int64_t bound;
  Wrapper wrap;
};

// The levels waiting for the one being read, shared by the nested expressions of one thread
// (each expression uses the part above where it found the stack, and leaves it as it found it).
thread_local std::vector<Level> waitingLevels;

class LevelStack {
 public:
  LevelStack() : stack_(waitingLevels), base_(stack_.size()) {}
  ~LevelStack() { stack_.resize(base_); }
  bool empty() const { return stack_.size() == base_; }
  void push(const Level& l) { stack_.push_back(l); }
  Level pop() {
    Level l = stack_.back();
    stack_.pop_back();
    return l;
  }

 private:
  std::vector<Level>& stack_;
  size_t base_;
};

const Expression* wrap(Parser& p, const Wrapper& w, const Expression* x) {
  switch (w.kind) {
    case Wrapper::Identity: return x;
    case Wrapper::RightOperand: return p.arena->make<Expression>(syntax::BinOp{w.binary, w.left, x});
    case Wrapper::PrefixOperand: return p.arena->make<Expression>(syntax::UnOp{w.unary, x});
  }
  return x;
}

Wrapper rightOperandOf(syntax::BinaryOp op, const Expression* left) {
  Wrapper w;
  w.kind = Wrapper::RightOperand;
  w.binary = op;
  w.left = left;
  return w;
}

Wrapper operandOf(syntax::UnaryOp op) {
  Wrapper w;
  w.kind = Wrapper::PrefixOperand;
  w.unary = op;
  return w;
}

struct Operand {
  bool prefixed = false;
  PrefixOperator prefix{};
  const Expression* primary = nullptr;
};

// A prefix operator read by `readOperator`, the white space after it, and exactly one primary.
template <class ReadOperator>
[[gnu::noinline]] Outcome prefixedOperand(Parser& p, Operand& o, ReadOperator&& readOperator) {
  Seq seq(p);
  if (!seq(readOperator(p, o.prefix))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (!seq(parsePrimary(p, o.primary))) return seq.fail();
  o.prefixed = true;
  return seq.ok();
}

// Which prefix operators the operand at a place may begin with: "??" begins only a whole
// expression, a sign only a simple expression (so none follows an adding or multiplying
// operator), and after "**" stands a bare primary.
enum class OperandStart : uint8_t { Expression, SimpleExpression, Term, Primary };

OperandStart operandStartAfter(const BinaryOperator& op) {
  if (op.op == syntax::BinaryOp::Exp) return OperandStart::Primary;
  return op.precedence >= syntax::binaryPrecedence(syntax::BinaryOp::Add) ? OperandStart::Term
                                                                         : OperandStart::SimpleExpression;
}

// Whether the plain word at the current position is a prefix operator.
bool atWordPrefixOperator(const Parser& p) {
  const std::string_view word = plainWordAt(p);
  return !word.empty() && word.size() <= kLongestWordPrefixOperator && isWordPrefixOperator(word);
}

// A sign and the term it leads may begin with a word prefix operator ("-abs x", "-not s"): that
// operator and its primary are the sign's operand.
[[gnu::noinline]] Outcome signedOperand(Parser& p, Operand& o, bool condition) {
  Seq seq(p);
  if (!seq(parseSignOperator(p, o.prefix, condition))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  if (o.prefix.op != syntax::UnaryOp::Condition && atWordPrefixOperator(p)) {
    PrefixOperator inner{};
    const Expression* operand = nullptr;
    if (!seq(parseWordPrefixOperator(p, inner)) || !seq(spaceConsumer(p)) || !seq(parsePrimary(p, operand)))
      return seq.fail();
    o.primary = p.arena->make<Expression>(syntax::UnOp{inner.op, operand});
  } else if (!seq(parsePrimary(p, o.primary))) {
    return seq.fail();
  }
  o.prefixed = true;
  return seq.ok();
}

// A word prefix operator ("abs", "not", a reduction), else a sign or "??" where `start` allows
// them, else a bare primary.
[[gnu::noinline]] Outcome parseOperand(Parser& p, Operand& o, OperandStart start) {
  auto prefixedByWord = [&](Parser& p) { return prefixedOperand(p, o, parseWordPrefixOperator); };
  auto prefixedBySign = [&](Parser& p) { return signedOperand(p, o, start == OperandStart::Expression); };
  auto bare = [&](Parser& p) {
    o.prefixed = false;
    return parsePrimary(p, o.primary);
  };
  // Not even a literal's own sign is taken there.
  const bool termAtMost = start == OperandStart::Term || start == OperandStart::Primary;
  if (termAtMost && !p.atEnd() && (p.peek() == '+' || p.peek() == '-')) return p.failChunk(1, labelItem(Label::Term));
  // A word prefix operator there is a reserved word where a primary belongs.
  if (start == OperandStart::Primary) return bare(p);
  const std::string_view word = plainWordAt(p);
  // A plain word keeps its length when lower-cased, so a longer one is no prefix operator.
  if (word.empty() || (word.size() <= kLongestWordPrefixOperator && isWordPrefixOperator(word))) {
    if (start == OperandStart::Term) return alt(p, prefixedByWord, bare);
    return alt(p, prefixedByWord, prefixedBySign, bare);
  }
  // On a plain word that is no prefix operator both operator forms fail without consuming, so
  // the primary is read first: a success ends the choice as it would after them; otherwise the
  // choice runs in order and takes the primary's outcome in its place.
  const State begin = p.s;
  const syntax::Expression* primary = nullptr;
  const Outcome r = parsePrimary(p, primary);
  if (r == ConsumedOk) {
    o.prefixed = false;
    o.primary = primary;
    return ConsumedOk;
  }
  const KeptOutcome read = KeptOutcome::capture(p, r);
  p.s = begin;
  auto replayedPrimary = [&](Parser& p) {
    o.prefixed = false;
    const Outcome replayed = read.replay(p);
    if (isOk(replayed)) o.primary = primary;
    return replayed;
  };
  if (start == OperandStart::Term) return alt(p, prefixedByWord, replayedPrimary);
  return alt(p, prefixedByWord, prefixedBySign, replayedPrimary);
}

bool isLogical(syntax::BinaryOp op) {
  return syntax::binaryPrecedence(op) == syntax::binaryPrecedence(syntax::BinaryOp::And);
}

// Whether `op` may continue an expression whose logical operators so far were `logical`: they
// are all one operator, and "nand" and "nor" join only two relations.
bool logicalChainAllows(const std::optional<syntax::BinaryOp>& logical, syntax::BinaryOp op) {
  if (!logical || !isLogical(op)) return true;
  return op == *logical && op != syntax::BinaryOp::Nand && op != syntax::BinaryOp::Nor;
}

bool isRelational(syntax::BinaryOp op) {
  return syntax::binaryPrecedence(op) == syntax::binaryPrecedence(syntax::BinaryOp::Eq);
}

// Precedence climbing with an explicit stack of waiting levels, so neither long operator chains
// nor prefix operators nested through tighter operators deepen the C++ stack. The tokens are read
// in one plain sequence (operand, optional binary operator, operand, ...), which carries the
// consumed flag and the hints exactly as the nested reading would. A simple expression ends
// before a relational or logical operator, which is left to what follows.
// One instance per kind, so that a whole expression pays nothing for the simple one's test.
template <ExpressionKind kind>
Outcome parseOperatorExpression(Parser& p, const Expression*& out) {
  LevelStack waiting;
  Seq seq(p);
  Level cur{-1, Wrapper{}};
  constexpr bool simple = kind == ExpressionKind::Simple;
  OperandStart start = simple ? OperandStart::SimpleExpression : OperandStart::Expression;
  std::optional<syntax::BinaryOp> logical;
  bool relationRead = false;  // a relational operator since the last logical one
  uint32_t operatorLine = 0;  // of the binary operator before the operand, once one was read
  for (;;) {
    Operand o;
    const Outcome operand = parseOperand(p, o, start);
    if (!seq(operand)) {
      // A reserved word that ends the statement on the operator's line ("y + end;") is taken
      // for the operand the writer meant, so that reading goes on after it; elsewhere it may
      // begin or end what follows.
      if (operand == EmptyError && operatorLine == p.s.line && startsWithReservedWord(p)) {
        const uint32_t length = static_cast<uint32_t>(plainWordAt(p).size());
        uint32_t next = p.s.off + length;
        while (next < p.text.size() && (p.text[next] == ' ' || p.text[next] == '\t')) ++next;
        if (next < p.text.size() && p.text[next] == ';') advancePlain(p.s, length);
      }
      return seq.fail();
    }
    BinaryOperator op{};
    bool more = false;
    // "??" takes a primary and nothing after it. An operator that breaks the logical chain, or a
    // second relational operator in one relation, is left to what follows the expression, which
    // refuses it there.
    const State beforeOperator = p.s;
    if (!o.prefixed || o.prefix.op != syntax::UnaryOp::Condition) {
      const Outcome r = optional(p, [&](Parser& p) { return parseBinaryOperator(p, op); }, &more);
      if (more && (!logicalChainAllows(logical, op.op) || (relationRead && isRelational(op.op)) ||
                   (simple && (isRelational(op.op) || isLogical(op.op))))) {
        p.s = beforeOperator;
        p.h = Hints();
        more = false;
        seq(EmptyOk);
      } else if (!seq(r)) {
        return seq.fail();
      }
    }
    if (more) {
      if (isLogical(op.op)) logical = op.op;
      relationRead = isRelational(op.op) || (relationRead && !isLogical(op.op));
      start = operandStartAfter(op);
      operatorLine = beforeOperator.line;
    }
    const Expression* x = o.primary;
    if (o.prefixed) {
      if (!more) x = p.arena->make<Expression>(syntax::UnOp{o.prefix.op, x});
      else {
        // The prefix operator's scope is a level of its own precedence.
        waiting.push(cur);
        cur = Level{o.prefix.precedence, operandOf(o.prefix.op)};
      }
    }
    if (!more) {
      // No operator follows: every level finishes, innermost first.
      x = wrap(p, cur.wrap, x);
      while (!waiting.empty()) x = wrap(p, waiting.pop().wrap, x);
      out = x;
      return seq.ok();
    }
    // Place `op` after the operand `x`.
    while (op.precedence < cur.bound) {  // it belongs to an enclosing level
      x = wrap(p, cur.wrap, x);
      cur = waiting.pop();  // the outermost bound lies below every precedence
    }
    if (op.precedence == cur.bound) {
      cur.wrap = rightOperandOf(op.op, wrap(p, cur.wrap, x));
    } else {
      waiting.push(cur);
      cur = Level{op.precedence, rightOperandOf(op.op, x)};
    }
  }
}

template <ExpressionKind kind>
Outcome parseExpressionOf(Parser& p, const Expression*& out) {
  MemoScope scope(p);
  ExpressionMemo* memo = scope.memo();
  return memoizedExpression(p, memo, kind, out, [memo](Parser& p, const Expression*& e) {
    TrackedNesting nesting(p, memo);
    if (nesting.tooDeep()) return nesting.fail();
    return parseOperatorExpression<kind>(p, e);
  });
}

}  // namespace

Outcome parseExpression(Parser& p, const Expression*& out) { return parseExpressionOf<ExpressionKind::Whole>(p, out); }

bool isSimpleExpression(const Expression& e) {
  if (const auto* binary = std::get_if<syntax::BinOp>(&e))
    return syntax::binaryPrecedence(binary->binaryOperator) > syntax::binaryPrecedence(syntax::BinaryOp::Eq);
  if (const auto* unary = std::get_if<syntax::UnOp>(&e)) return unary->unaryOperator != syntax::UnaryOp::Condition;
  return true;
}

Outcome parseSimpleExpression(Parser& p, const Expression*& out) {
  return parseExpressionOf<ExpressionKind::Simple>(p, out);
}

Outcome parseOpenParenExpression(Parser& p, const Expression*& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(parseExpression(p, out))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
