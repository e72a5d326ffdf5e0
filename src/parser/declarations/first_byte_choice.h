#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "parser/kernel/parser.h"
#include "syntax/arena.h"
#include "syntax/opt.h"

namespace corvane::parser {

// An ordered choice over the kinds of a declarative part that reads only the kinds the next byte
// can begin. Most kinds begin with a word, and tried at a byte that begins none of their words
// each fails at once, the same way wherever it stands: with an error at the current position
// that does not depend on the text after it. That failure is taken once, from a probe, and
// merged in where the kind stands in the choice instead of trying the kind; consecutive kinds
// that cannot begin merge into one failure. The outcome, the state, the error and the hints are
// those of the choice that tries every kind in turn; a byte that begins no kind fails once, with
// the merged failure of them all.
template <class Item>
class FirstByteChoice {
 public:
  using Read = Outcome (*)(Parser&, syntax::Opt<Item>&);

  // One alternative: how it reads, and the ASCII letters (either case) its items can begin with;
  // at any other ASCII byte it fails at once. None given: it may begin anywhere. Every byte
  // above U+007F can begin any kind, as a word may fold to ASCII letters.
  struct Alternative {
    Read read;
    std::string_view firstLetters;
  };

  template <std::size_t N>
  explicit FirstByteChoice(const std::array<Alternative, N>& alternatives) {
    std::array<bool, N> fixed{};
    std::array<Err, N> failure{};
    for (std::size_t i = 0; i < N; ++i) fixed[i] = probe(alternatives[i].read, failure[i]);
    for (std::size_t c = 0; c < kClasses; ++c) {
      std::vector<Step>& steps = plans_[c];
      for (std::size_t i = 0; i < N; ++i) {
        if (!fixed[i] || mayBegin(alternatives[i].firstLetters, c)) {
          steps.push_back({alternatives[i].read, {}});
        } else if (!steps.empty() && steps.back().read == nullptr) {
          Err merged = failure[i];
          mergeErrorInto(merged, steps.back().failure, kProbe);
          steps.back().failure = merged;
        } else {
          steps.push_back({nullptr, failure[i]});
        }
      }
    }
  }

  Outcome operator()(Parser& p, syntax::Opt<Item>& out) const {
    const std::vector<Step>& steps = plans_[p.atEnd() ? kAnyKind : classOf(p.peek())];
    const State s0 = p.s;
    Err e1;
    State s1;
    Outcome r = EmptyError;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      p.s = s0;
      r = steps[i].read ? steps[i].read(p, out) : failAsProbed(p, steps[i].failure);
      const bool ends = i == 0 ? r != EmptyError
                               : p.quiet ? detail::quietAltEnds(p, e1.at, s1, r) : detail::altEnds(p, e1, s1, r);
      if (ends) return r;
      if (p.quiet) e1.at = p.err.at;
      else e1 = p.err;
      s1 = p.s;
    }
    return r;
  }

 private:
  // A letter's class is its index in the alphabet; then every byte above U+007F, then every
  // other ASCII byte (which no kind begins with).
  static constexpr std::size_t kAnyKind = 26;
  static constexpr std::size_t kNoLetter = 27;
  static constexpr std::size_t kClasses = 28;
  // A text no kind can begin, long enough for the longest word a kind fails to find.
  static constexpr std::string_view kProbe = "\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01";

  struct Step {
    Read read;    // null: kinds that cannot begin here, standing for them
    Err failure;  // their merged failure, placed at the probe's start
  };

  static std::size_t classOf(unsigned char c) {
    const unsigned char lower = c | 0x20;
    if (lower >= 'a' && lower <= 'z') return lower - 'a';
    return c >= 0x80 ? kAnyKind : kNoLetter;
  }

  static bool mayBegin(std::string_view letters, std::size_t c) {
    return c == kAnyKind || letters.empty() ||
           (c < 26 && letters.find(static_cast<char>('a' + c)) != std::string_view::npos);
  }

  // Whether `read` fails on the probe as a kind that cannot begin must: empty, at the start,
  // recording nothing, entering no nesting level, with an unexpected item (if any) that is a
  // chunk from the start or a label. Otherwise the alternative is always tried.
  static bool probe(Read read, Err& failure) {
    syntax::Arena arena;
    Parser p(kProbe, &arena);
    syntax::Opt<Item> out;
    if (read(p, out) != EmptyError || p.s.off != 0 || p.err.at.off != 0) return false;
    if (!p.recovered.empty() || p.descents != 0 || p.deepest != 0 || p.nestingLimitHit || p.resyncSteps != 0)
      return false;
    const Unexpected& u = p.err.unexpected;
    if (u.kind != Unexpected::None && u.kind != Unexpected::Label && !(u.kind == Unexpected::Chunk && u.off == 0))
      return false;
    failure = p.err;
    return true;
  }

  static Outcome failAsProbed(Parser& p, const Err& failure) {
    if (p.quiet) return p.failQuietly();
    p.err = failure;
    p.err.at = p.s;
    if (p.err.unexpected.kind == Unexpected::Chunk) p.err.unexpected.off = p.s.off;
    return EmptyError;
  }

  std::array<std::vector<Step>, kClasses> plans_;
};

}  // namespace corvane::parser
