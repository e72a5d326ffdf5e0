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

// Nor does a parameter or interface list hold one of these ("port" begins the clause after a
// generic list); the statement words it may meet are a fault's own.
constexpr std::array kNoParameterWords = {Kw::End,       Kw::Begin, Kw::Is,     Kw::Return,       Kw::Function,
                                          Kw::Procedure, Kw::Pure,  Kw::Impure, Kw::Architecture, Kw::Entity,
                                          Kw::Package,   Kw::Port};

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

namespace {

size_t lineStartOf(std::string_view t, size_t at) {
  while (at > 0 && !endsLine(t, at - 1)) --at;
  return at;
}

// The first token of the line that begins at `start`, and how far it is indented, in columns.
struct LineIndent {
  size_t first;
  uint32_t columns;
};
LineIndent indentOf(std::string_view t, size_t start) {
  constexpr uint32_t kTabWidth = 8;
  uint32_t columns = 0;
  size_t i = start;
  for (; i < t.size() && (t[i] == ' ' || t[i] == '\t'); ++i)
    columns = t[i] == '\t' ? columns + kTabWidth - columns % kTabWidth : columns + 1;
  return {i, columns};
}

}  // namespace

uint32_t indentOfLineAt(std::string_view t, size_t at) { return indentOf(t, lineStartOf(t, at)).columns; }

uint32_t bodyOfUnclosedHeader(std::string_view t, uint32_t headerStart, uint32_t brokeAt) {
  const size_t headerLine = lineStartOf(t, headerStart);
  const size_t lastEnd = lastTokenEnd(t, lineEndFrom(t, headerStart));
  if (lastEnd > headerLine && (t[lastEnd - 1] == ';' || t[lastEnd - 1] == ',')) return UINT32_MAX;
  const uint32_t headerIndent = indentOf(t, headerLine).columns;
  const size_t brokenLine = lineStartOf(t, brokeAt);
  if (brokenLine > headerLine) {
    const LineIndent body = indentOf(t, brokenLine);
    return body.columns > headerIndent ? static_cast<uint32_t>(body.first) : UINT32_MAX;
  }
  // The next line of code: blank lines and lines of comment alone passed.
  for (size_t line = lineEndFrom(t, brokeAt); line < t.size(); ) {
    const LineIndent next = indentOf(t, line + 1);
    const bool code = next.first < t.size() && t[next.first] != '\r' && !endsLine(t, next.first) &&
                      !startsLineComment(t, next.first);
    if (code) return next.columns > headerIndent ? static_cast<uint32_t>(next.first) : UINT32_MAX;
    line = lineEndFrom(t, next.first);
  }
  return UINT32_MAX;
}

bool atMostOneWord(std::string_view t, uint32_t from, uint32_t to) {
  if (from > to) return false;
  size_t i = from;
  while (i < to && isWordOrNonAsciiByte(static_cast<unsigned char>(t[i]))) ++i;
  while (i < to && (t[i] == ' ' || t[i] == '\t')) ++i;
  return i == to;
}

void moveTo(Parser& p, uint32_t off) {
  if (off < p.s.off) {
    // Back to a place on the current line.
    const size_t lineStart = lineStartOf(p.text, p.s.off);
    p.s = State{static_cast<uint32_t>(lineStart), p.s.line, 1};
  }
  advance(p.s, p.text, off - p.s.off);
}

}  // namespace detail

Outcome noResume(Parser& p) {
  p.err = Err();
  p.err.at = p.s;
  return EmptyError;
}

}  // namespace corvane::parser
