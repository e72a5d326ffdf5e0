#include "parser/recovery/header_recovery.h"

#include <array>
#include <cstddef>

#include "parser/lexical/char_classes.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/keyword_texts.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// No expression, range or name list holds one of these.
constexpr std::array kNoHeaderWords = {
    Kw::End,    Kw::Begin,  Kw::Is,     Kw::Then,  Kw::Loop,      Kw::Generate, Kw::When,     Kw::Else,
    Kw::Elsif,  Kw::If,     Kw::Case,   Kw::For,   Kw::While,     Kw::Process,  Kw::Return,   Kw::Wait,
    Kw::Exit,   Kw::Next,   Kw::Report, Kw::Assert, Kw::Function, Kw::Procedure, Kw::Block,   Kw::Component,
};

// Nor does a parameter list hold one of these; the statement words it may meet are a fault's own.
constexpr std::array kNoParameterWords = {Kw::End,      Kw::Begin,  Kw::Is,   Kw::Return,       Kw::Function,
                                          Kw::Procedure, Kw::Pure,  Kw::Impure, Kw::Architecture, Kw::Entity,
                                          Kw::Package};

// Nor does a subprogram's specification outside its parameter list.
constexpr std::array kNoSubprogramHeaderWords = {
    Kw::End,     Kw::Begin,        Kw::Function, Kw::Procedure, Kw::Pure,      Kw::Impure,    Kw::Architecture,
    Kw::Entity,  Kw::Package,      Kw::Process,  Kw::Component, Kw::If,        Kw::Case,      Kw::Loop,
    Kw::Configuration, Kw::Context,
};

constexpr std::array kConstructWords = {Kw::End, Kw::Elsif, Kw::Else, Kw::When};

template <size_t n>
Outcome anyOf(Parser& p, const std::array<Kw, n>& words) {
  size_t chosen = 0;
  return keywordChoice(p, words, chosen);
}

}  // namespace

Outcome endsOrDividesConstruct(Parser& p) { return anyOf(p, kConstructWords); }

Outcome parameterListCannotGoOn(Parser& p) { return anyOf(p, kNoParameterWords); }

Outcome subprogramHeaderCannotGoOn(Parser& p) { return anyOf(p, kNoSubprogramHeaderWords); }

Outcome headerCannotGoOn(Parser& p) {
  return alt(
      p, [](Parser& q) { return symbol(q, Tok::Semicolon); }, [](Parser& q) { return anyOf(q, kNoHeaderWords); });
}

namespace detail {

uint32_t lineOfBrokenCloserEnd(const Parser& p, const Err& e, std::string& letters, bool throughComment) {
  const std::string_view t = p.text;
  if (e.isMessage || e.at.off < p.s.off) return 0;
  for (size_t i = p.s.off; i < e.at.off; ++i)
    if (endsLine(t, i)) return 0;
  // A closer is a short word: a longer run of letters is more than the closer.
  constexpr size_t kLongest = 16;
  size_t i = e.at.off;
  for (; i < t.size() && !endsLine(t, i) && (throughComment || !startsLineComment(t, i)); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (!isWordOrNonAsciiByte(c)) continue;
    if (letters.size() == kLongest) return 0;
    letters += static_cast<char>(c);
  }
  return letters.empty() ? 0 : static_cast<uint32_t>(i);
}

}  // namespace detail

Outcome noResume(Parser& p) {
  p.err = Err();
  p.err.at = p.s;
  return EmptyError;
}

}  // namespace corvane::parser
