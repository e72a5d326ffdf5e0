#include "parser/statements/psl.h"

#include <array>
#include <string_view>

#include "parser/expressions/expression.h"
#include "parser/kernel/nesting.h"
#include "parser/kernel/token.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/punctuation.h"
#include "parser/lexical/space_consumer.h"
#include "parser/statements/keyword_clause.h"

namespace corvane::parser {
namespace {

struct PslTokens {
  Token lBrace = makeToken("{");
  Token rBrace = makeToken("}");
  Token star = makeToken("*");
  Token plus = makeToken("+");
  Token equal = makeToken("=");
  Token arrow = makeToken("->");
};

const PslTokens& tokens() {
  static const PslTokens t;
  return t;
}

// The operators between the items of a braced sequence, longest first where one begins another.
constexpr std::array<std::string_view, 4> kSequenceOperators = {"&&", "&", "|", ":"};
// Of those, the ones that join properties: no item of a braced sequence.
constexpr std::array<std::string_view, 4> kPropertyOperators = {"|->", "|=>", "<->", "->"};
constexpr std::array<std::string_view, 9> kWordOperators = {
    "until", "until_", "before", "before_", "abort", "async_abort", "sync_abort", "and", "or"};
constexpr std::array<std::string_view, 9> kPrefixWords = {"next",   "next_a",       "next_e",      "next_event",
                                                        "next_event_a", "next_event_e", "always", "never",
                                                        "eventually"};

bool atText(const Parser& p, std::string_view text) { return p.text.compare(p.s.off, text.size(), text) == 0; }

bool atChar(const Parser& p, char c) { return !p.atEnd() && p.peek() == static_cast<unsigned char>(c); }

template <size_t N>
std::string_view wordOf(const Parser& p, const std::array<std::string_view, N>& words) {
  const std::string_view word = plainWordAt(p);
  for (std::string_view w : words)
    if (isFoldedWord(word, w)) return w;
  return {};
}

template <size_t N>
std::string_view symbolOf(const Parser& p, const std::array<std::string_view, N>& symbols) {
  for (std::string_view s : symbols)
    if (atText(p, s)) return s;
  return {};
}

// Moves over `bytes` of text known to stand here, then the white space after them.
Outcome pass(Parser& p, size_t bytes) {
  advancePlain(p.s, static_cast<uint32_t>(bytes));
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

// A strong operator's "!" right after its word ("eventually!", "until!_", "next!").
void passBang(Parser& p, bool underscoreToo) {
  if (!atChar(p, '!') || atText(p, "!=")) return;
  advancePlain(p.s, 1);
  if (underscoreToo && atChar(p, '_')) advancePlain(p.s, 1);
}

// A condition, or a named sequence or property: a VHDL expression, which PSL's operators end.
Outcome condition(Parser& p) {
  const bool outer = p.pslOperands;
  p.pslOperands = true;
  const syntax::Expression* value = nullptr;
  const Outcome r = parseExpression(p, value);
  p.pslOperands = outer;
  return r;
}

Outcome property(Parser& p);

// "[" a count, or a range of counts ("to" or ":" between its bounds), "]"; the count is optional
// where `countOptional`.
Outcome countRange(Parser& p, bool countOptional) {
  Seq seq(p);
  if (countOptional && atChar(p, ']')) return tokenLexeme(p, token(Tok::RBracket));
  if (!seq(condition(p))) return seq.fail();
  if (atChar(p, ':')) {
    if (!seq(pass(p, 1)) || !seq(condition(p))) return seq.fail();
  } else if (plainWordIs(p, "to")) {
    if (!seq(pass(p, 2)) || !seq(condition(p))) return seq.fail();
  }
  if (!seq(tokenLexeme(p, token(Tok::RBracket)))) return seq.fail();
  return seq.ok();
}

// A repetition after a sequence, or standing alone for one: "[*" count "]", "[+]", "[=" count
// "]", "[->" count "]", each count optional but for "[=". The last two repeat a condition alone
// (`ofCondition`): after a braced sequence, or alone, they are refused at their "=" or "->".
Outcome repetition(Parser& p, bool ofCondition) {
  Seq seq(p);
  if (!seq(tokenLexeme(p, token(Tok::LBracket)))) return seq.fail();
  const PslTokens& t = tokens();
  if (!ofCondition && (atText(p, "->") || atChar(p, '='))) {
    ExpSet expected = ExpSet::of(t.star.id);
    expected.add(t.plus.id);
    seq(p.failChunk(atChar(p, '=') ? 1 : 2, expected));
    return seq.fail();
  }
  if (atText(p, "->")) {
    if (!seq(pass(p, 2))) return seq.fail();
  } else if (atChar(p, '*') || atChar(p, '+') || atChar(p, '=')) {
    const char kind = static_cast<char>(p.peek());
    if (!seq(pass(p, 1))) return seq.fail();
    if (kind == '+') {
      if (!seq(tokenLexeme(p, token(Tok::RBracket)))) return seq.fail();
      return seq.ok();
    }
    if (!seq(countRange(p, kind != '='))) return seq.fail();
    return seq.ok();
  } else {
    ExpSet expected;
    for (const Token* k : {&t.star, &t.plus, &t.equal, &t.arrow}) expected.add(k->id);
    seq(p.failChunk(1, expected));
    return seq.fail();
  }
  if (!seq(countRange(p, true))) return seq.fail();
  return seq.ok();
}

// "{" the items of a sequence, joined by ";", ":", "|", "&", "&&" or "within", "}".
Outcome bracedSequence(Parser& p);

// The repetitions after an operand; `ofCondition` as for repetition.
Outcome repetitions(Parser& p, bool ofCondition) {
  Seq seq(p);
  while (atChar(p, '['))
    if (!seq(repetition(p, ofCondition))) return seq.fail();
  return seq.ok();
}

// A parenthesised VHDL expression is a condition; anything else in parentheses is a property.
Outcome parenthesized(Parser& p) {
  if (isOk(attempt(p, condition))) return ConsumedOk;
  Seq seq(p);
  if (!seq(tokenLexeme(p, token(Tok::LParen)))) return seq.fail();
  if (!seq(property(p))) return seq.fail();
  if (!seq(tokenLexeme(p, token(Tok::RParen)))) return seq.fail();
  return seq.ok();
}

// The temporal operators before an operand: "always", "never" and "eventually!" take the whole
// property after them, the "next" family (with its condition and count) the operand after it.
Outcome prefixed(Parser& p, std::string_view word) {
  Seq seq(p);
  advancePlain(p.s, static_cast<uint32_t>(word.size()));
  passBang(p, false);
  if (!seq(pass(p, 0))) return seq.fail();
  if (word == "always" || word == "never" || word == "eventually") {
    if (!seq(property(p))) return seq.fail();
    return seq.ok();
  }
  if (word.starts_with("next_event")) {
    if (!seq(tokenLexeme(p, token(Tok::LParen))) || !seq(condition(p)) || !seq(tokenLexeme(p, token(Tok::RParen))))
      return seq.fail();
  }
  if (atChar(p, '[')) {
    if (!seq(tokenLexeme(p, token(Tok::LBracket))) || !seq(countRange(p, false))) return seq.fail();
  }
  return seq.ok();
}

// One operand: a braced sequence, something in parentheses, a temporal operator with what it
// takes, a repetition alone or a condition; then its repetitions and a strong sequence's "!".
Outcome operand(Parser& p) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  Seq seq(p);
  bool ofCondition = false;
  if (atChar(p, '{')) {
    if (!seq(bracedSequence(p))) return seq.fail();
    if (atChar(p, '!') && !atText(p, "!=") && !seq(pass(p, 1))) return seq.fail();
  } else if (atChar(p, '(')) {
    if (!seq(parenthesized(p))) return seq.fail();
    ofCondition = true;
  } else if (const std::string_view word = wordOf(p, kPrefixWords); !word.empty()) {
    if (!seq(prefixed(p, word))) return seq.fail();
    if (word == "always" || word == "never" || word == "eventually") return seq.ok();
    if (!seq(operand(p))) return seq.fail();
    return seq.ok();
  } else if (!atChar(p, '[')) {
    if (!seq(condition(p))) return seq.fail();
    ofCondition = true;
  }
  if (!seq(repetitions(p, ofCondition))) return seq.fail();
  return seq.ok();
}

// One item of a braced sequence: a braced sequence (maybe with a clock), a condition or a
// repetition alone, then its repetitions. A temporal operator has no place there: it is refused
// at its word.
Outcome sequenceItem(Parser& p) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  Seq seq(p);
  if (atChar(p, '{')) {
    if (!seq(bracedSequence(p)) || !seq(repetitions(p, false))) return seq.fail();
    if (atChar(p, '@') && (!seq(pass(p, 1)) || !seq(condition(p)))) return seq.fail();
    return seq.ok();
  }
  if (const std::string_view word = wordOf(p, kPrefixWords); !word.empty()) {
    const PslTokens& t = tokens();
    ExpSet expected = ExpSet::of(t.lBrace.id);
    expected.add(token(Tok::LBracket).id);
    expected.add(labelItem(Label::Term));
    seq(p.failChunk(static_cast<uint32_t>(word.size()), expected));
    return seq.fail();
  }
  const bool alone = atChar(p, '[');
  if (!alone && !seq(condition(p))) return seq.fail();
  if (!seq(repetitions(p, !alone))) return seq.fail();
  return seq.ok();
}

Outcome bracedSequence(Parser& p) {
  Seq seq(p);
  if (!seq(tokenLexeme(p, tokens().lBrace))) return seq.fail();
  if (!seq(sequenceItem(p))) return seq.fail();
  for (;;) {
    // An implication ends the items: "|" does not begin "|->" or "|=>" here.
    if (!symbolOf(p, kPropertyOperators).empty()) break;
    if (const std::string_view op = symbolOf(p, kSequenceOperators); !op.empty()) {
      if (!seq(pass(p, op.size()))) return seq.fail();
    } else if (plainWordIs(p, "within")) {
      if (!seq(pass(p, 6))) return seq.fail();
    } else if (atChar(p, ';')) {
      if (!seq(pass(p, 1))) return seq.fail();
    } else {
      break;
    }
    if (!seq(sequenceItem(p))) return seq.fail();
  }
  if (!seq(tokenLexeme(p, tokens().rBrace))) return seq.fail();
  return seq.ok();
}

// Operands joined by the operators of properties: implications, "until" and "before" (strong
// or not, inclusive or not), "abort" and its kinds, "and", "or"; a clock ("@" and a condition)
// after any of them.
Outcome property(Parser& p) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  Seq seq(p);
  if (!seq(operand(p))) return seq.fail();
  for (;;) {
    if (atChar(p, '@')) {
      if (!seq(pass(p, 1)) || !seq(condition(p))) return seq.fail();
      continue;
    }
    if (const std::string_view op = symbolOf(p, kPropertyOperators); !op.empty()) {
      if (!seq(pass(p, op.size()))) return seq.fail();
    } else if (const std::string_view word = wordOf(p, kWordOperators); !word.empty()) {
      advancePlain(p.s, static_cast<uint32_t>(word.size()));
      passBang(p, true);
      if (!seq(pass(p, 0))) return seq.fail();
    } else {
      break;
    }
    if (!seq(operand(p))) return seq.fail();
  }
  return seq.ok();
}

// Fails empty with an error that adds nothing to the errors it merges with.
Outcome notHere(Parser& p, const State& start) {
  p.s = start;
  p.err = Err();
  p.err.at = start;
  return EmptyError;
}

// Moves over the plain word at the current position and the white space after it when it is
// `lowerCase`; false when it is not, or a comment after it never closes.
bool passWord(Parser& p, std::string_view lowerCase) {
  if (!plainWordIs(p, lowerCase)) return false;
  return pass(p, lowerCase.size()) == ConsumedOk;
}

// After a form's first words: the rest as `rest` reads it, then ";".
template <class Rest>
Outcome committed(Parser& p, Rest&& rest) {
  p.h = Hints();
  Seq seq(p);
  seq(ConsumedOk);
  if (!seq(rest(p))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  return seq.ok();
}

// A declaration's parameters: "(" up to the ")" that closes it.
Outcome parameters(Parser& p) {
  int depth = 0;
  for (uint32_t i = p.s.off; i < p.text.size(); ++i) {
    if (p.text[i] == '(') ++depth;
    if (p.text[i] == ')' && --depth == 0) return pass(p, i + 1 - p.s.off);
  }
  advance(p.s, p.text, p.remaining());
  return tokenLexeme(p, token(Tok::RParen)) == EmptyError ? ConsumedError : ConsumedOk;
}

}  // namespace

Outcome parsePslDefaultClock(Parser& p) {
  const State start = p.s;
  if (!passWord(p, "default") || !passWord(p, "clock")) return notHere(p, start);
  return committed(p, [](Parser& q) {
    Seq seq(q);
    if (!seq(reservedKw(q, Kw::Is)) || !seq(condition(q))) return seq.fail();
    return seq.ok();
  });
}

Outcome parsePslDeclaration(Parser& p) {
  if (const Outcome r = parsePslDefaultClock(p); r != EmptyError) return r;
  const State start = p.s;
  if (!passWord(p, "property") && !passWord(p, "sequence")) return notHere(p, start);
  const std::string_view name = plainWordAt(p);
  if (name.empty() || plainWordIsReserved(p, name) || pass(p, name.size()) != ConsumedOk) return notHere(p, start);
  return committed(p, [](Parser& q) {
    Seq seq(q);
    if (atChar(q, '(') && !seq(parameters(q))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Is)) || !seq(property(q))) return seq.fail();
    return seq.ok();
  });
}

Outcome parsePslDirective(Parser& p) {
  static constexpr std::array<std::string_view, 4> kDirectives = {"assert", "assume", "restrict", "cover"};
  static constexpr std::array<std::string_view, 3> kTemporal = {"always", "never", "eventually"};
  const State start = p.s;
  const std::string_view directive = wordOf(p, kDirectives);
  if (directive.empty() || pass(p, directive.size()) != ConsumedOk) return notHere(p, start);
  // The property may stand in parentheses: "assert (always a -> b);". Any other "(" begins a
  // VHDL assertion's condition.
  const State afterDirective = p.s;
  // "cover" before a name covers a named sequence: no VHDL statement has a name there ("cover" a
  // component's name takes "port" or "generic" after it, reserved words).
  const std::string_view name = plainWordAt(p);
  const bool coversName = directive == "cover" && !name.empty() && !plainWordIsReserved(p, name);
  if (!coversName && atChar(p, '(') && pass(p, 1) != ConsumedOk) return notHere(p, start);
  if (!coversName && !atChar(p, '{') && wordOf(p, kTemporal).empty()) return notHere(p, start);
  p.s = afterDirective;
  return committed(p, [](Parser& q) {
    Seq seq(q);
    const syntax::Expression* clause = nullptr;
    if (!seq(property(q)) || !seq(parseKeywordClause(q, Kw::Report, clause)) ||
        !seq(parseKeywordClause(q, Kw::Severity, clause)))
      return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
