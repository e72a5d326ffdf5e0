#include "parser/recovery/missing_begin.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/kernel/unhinted.h"
#include "parser/recovery/recovery.h"

namespace corvane::parser {
namespace {

// Words that begin a sequential statement and no declaration of a process or a subprogram.
constexpr std::array kSequentialWords = {Kw::If,     Kw::Case,   Kw::For,  Kw::While, Kw::Loop, Kw::Wait,
                                         Kw::Report, Kw::Assert, Kw::Null, Kw::Return, Kw::Exit, Kw::Next};

// Words that begin a concurrent statement and no declaration of an architecture or a block
// ("for" begins a binding of components (`for u : c use ...`) there).
constexpr std::array kConcurrentWords = {Kw::Process, Kw::Block, Kw::Assert, Kw::Postponed, Kw::With};

// Words that follow a concurrent statement's label ("for" and "if" of a generate).
constexpr std::array kLabelledConcurrentWords = {Kw::Process,   Kw::Block, Kw::Assert, Kw::Postponed, Kw::With,
                                                 Kw::Entity,    Kw::Component, Kw::Configuration, Kw::If,
                                                 Kw::For,       Kw::Case};

constexpr std::array kMapWords = {Kw::Generic, Kw::Port};

constexpr std::array kInstanceWords = {Kw::Entity, Kw::Component, Kw::Configuration};

template <size_t n>
bool oneOf(Parser& p, const std::array<Kw, n>& words) {
  size_t chosen = 0;
  return isOk(keywordChoice(p, words, chosen));
}

// What follows a name that begins a statement: an assignment's symbol, a call's or an indexed
// target's "(", a selected name's "." or a call's ";".
bool statementAfterName(Parser& p) {
  for (const Tok t : {Tok::LessEqual, Tok::ColonEqual, Tok::LParen, Tok::Dot, Tok::Semicolon})
    if (isOk(symbol(p, t))) return true;
  return false;
}

bool statementWord(Parser& p, StatementsAfter kind, bool labelled) {
  if (kind == StatementsAfter::Sequential) return oneOf(p, kSequentialWords);
  return labelled ? oneOf(p, kLabelledConcurrentWords) : oneOf(p, kConcurrentWords);
}

bool statementHere(Parser& p, StatementsAfter kind) {
  if (statementWord(p, kind, false)) return true;
  std::string_view name;
  if (!isOk(parseIdentifier(p, name))) return false;
  if (isOk(symbol(p, Tok::ColonEqual))) return true;
  if (!isOk(symbol(p, Tok::Colon))) return statementAfterName(p);
  if (statementWord(p, kind, true)) return true;
  // A component instantiation without "component": a name, then its generic or port map.
  return kind == StatementsAfter::Concurrent && isOk(parseSelectedIdentifier(p, name)) && oneOf(p, kMapWords);
}

// Never matches: a skip that ends only at its stop.
Outcome noClose(Parser& p) { return failWithoutTrace(p); }

Outcome beginOrEnd(Parser& p) {
  if (atKeyword(p, Kw::Begin) || atKeyword(p, Kw::End)) return p.okEmpty();
  return failWithoutTrace(p);
}

}  // namespace

bool instanceBeginsHere(Parser& p) {
  const State at = p.s;
  const Err err = p.err;
  const Hints hints = p.h;
  std::string_view name;
  const bool instance = isOk(parseIdentifier(p, name)) && !isOk(symbol(p, Tok::ColonEqual)) &&
                        isOk(symbol(p, Tok::Colon)) && oneOf(p, kInstanceWords);
  p.s = at;
  p.err = err;
  p.h = hints;
  return instance;
}

bool endComesBeforeBegin(Parser& p) { return isOk(skipToResync(p, noClose, beginOrEnd)) && atKeyword(p, Kw::End); }

bool beginComesBeforeEnd(Parser& p) { return isOk(skipToResync(p, noClose, beginOrEnd)) && atKeyword(p, Kw::Begin); }

bool statementBeginsHere(Parser& p, StatementsAfter kind) {
  if (kind == StatementsAfter::None) return false;
  const State at = p.s;
  const Err err = p.err;
  const Hints hints = p.h;
  const bool begins = statementHere(p, kind);
  p.s = at;
  p.err = err;
  p.h = hints;
  return begins;
}

bool bodyWithBeginHere(Parser& p) {
  const State at = p.s;
  std::string_view name;
  if (isOk(parseIdentifier(p, name)) && !isOk(symbol(p, Tok::Colon))) p.s = at;
  (void)reservedKw(p, Kw::Postponed);
  const bool body = isOk(reservedKw(p, Kw::Process)) || isOk(reservedKw(p, Kw::Block));
  p.s = at;
  return body;
}

bool statementsGoOnHere(Parser& p, StatementsAfter kind, bool withBegin) {
  if (atKeyword(p, Kw::End) || (withBegin && atKeyword(p, Kw::Begin))) return true;
  // The words that divide an if statement or a case statement.
  if (kind == StatementsAfter::Sequential && (atKeyword(p, Kw::Elsif) || atKeyword(p, Kw::Else) || atKeyword(p, Kw::When)))
    return true;
  return statementBeginsHere(p, kind);
}

void assumeBeginAt(Parser& p, uint32_t off) { p.beginAssumedAt = off; }

Outcome beginOfStatements(Parser& p) {
  if (p.beginAssumedAt != p.s.off) return reservedKw(p, Kw::Begin);
  p.beginAssumedAt = UINT32_MAX;
  return p.okEmpty();
}

}  // namespace corvane::parser
