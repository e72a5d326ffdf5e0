#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_texts.h"

namespace corvane::parser {

// The record of the constructs open around the statements being read (`Parser::openConstructs`),
// kept here and read by the recovery rules that let a closer of one of them end what was opened
// inside it (see broken_end.h and enclosing_closer.h).

// The bits of `OpenConstructs::closers`: one per construct whose statements are being read, and
// one each for the branch words that end an if branch's or a case alternative's statements.
constexpr uint16_t closerBit(Construct c) {
  return static_cast<uint16_t>(1u << static_cast<unsigned>(c == Construct::MatchingCase ? Construct::Case : c));
}
inline constexpr uint16_t kElsifElseBit = 1u << 14;
inline constexpr uint16_t kWhenBit = 1u << 15;

// The constructs the record holds, each with the word after its "end": the statements that hold
// statements (a matching case shares the case's word), and the bodies whose statements hold
// processes.
struct ClosingWord {
  Construct construct;
  Kw word;
};
inline constexpr std::array<ClosingWord, 7> kClosingWords = {{{Construct::If, Kw::If},
                                                              {Construct::Case, Kw::Case},
                                                              {Construct::Loop, Kw::Loop},
                                                              {Construct::Process, Kw::Process},
                                                              {Construct::Architecture, Kw::Architecture},
                                                              {Construct::Block, Kw::Block},
                                                              {Construct::Generate, Kw::Generate}}};

// The closers of the statements that hold statements, and the branch words: what ends the
// sequential statements being read.
inline constexpr uint16_t kStatementClosers = closerBit(Construct::If) | closerBit(Construct::Case) |
                                              closerBit(Construct::Loop) | closerBit(Construct::Process) |
                                              kElsifElseBit | kWhenBit;

// The word after "end" of a construct the record holds, empty for the others.
constexpr std::string_view closingWordOf(Construct c) {
  for (const ClosingWord& s : kClosingWords)
    if (closerBit(s.construct) == closerBit(c)) return keywordText(s.word);
  return {};
}

// While one lives, the statements read are those of the construct `c` closes: it is open around
// the statements opened inside them, and the innermost.
class ClosedBy {
 public:
  ClosedBy(Parser& p, Construct c) : p_(p), outer_(p.openConstructs), openersSkipped_(p.openersSkipped) {
    p.openConstructs.closers |= closerBit(c);
    p.openConstructs.innermostWord = closingWordOf(c);
  }
  ~ClosedBy() {
    p_.openConstructs = outer_;
    p_.bodySkippedOpener = p_.openersSkipped != openersSkipped_;
  }
  ClosedBy(const ClosedBy&) = delete;
  ClosedBy& operator=(const ClosedBy&) = delete;

 private:
  Parser& p_;
  OpenConstructs outer_;
  uint64_t openersSkipped_;
};

// While one lives, the words of `bits` end what is read inside it: the branch words of an if
// branch's statements (`kElsifElseBit`) or a case alternative's (`kWhenBit`), or neither (0); or
// the closer of the architecture, block or generate body whose statements are read (closerBit).
class ClosersOpen {
 public:
  ClosersOpen(Parser& p, uint16_t bits) : p_(p), outer_(p.openConstructs.closers) { p.openConstructs.closers |= bits; }
  ~ClosersOpen() { p_.openConstructs.closers = outer_; }
  ClosersOpen(const ClosersOpen&) = delete;
  ClosersOpen& operator=(const ClosersOpen&) = delete;

 private:
  Parser& p_;
  uint16_t outer_;
};

// Where "end" stands here before the word of a statement among `closers` (bits as above): the
// place of that word. Never consumes.
std::optional<uint32_t> wordAfterEndOfOneOf(Parser& p, uint16_t closers);

}  // namespace corvane::parser
