#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "parser/kernel/error.h"

namespace corvane::parser {

// How many errors of one file are reported at most. Real files have a few dozen at worst; only a
// text that is an error on nearly every line comes near it.
inline constexpr std::size_t kMaxReportedErrors = 1000;

// The errors of a file beyond those reported: how many, and where the first of them lies.
struct UnreportedErrors {
  uint64_t count = 0;
  uint32_t line = 0;
  uint32_t col = 0;
};

// The errors a parse recovered from, oldest first. Each is kept as the parser carries it, its texts
// made only when it is reported, and no more are kept than can be reported: a text that is an
// error on every line costs a bounded list, not memory for each error.
//
// Every error of a line is reported, in the order the parser met them, except one that a newer
// error of its line lies at or before: the parser went back over that place, and what it met
// there again is the same fault (an enclosing construct failing across it). A long list is
// thinned that way as it grows, which changes nothing the report shows; once it holds more errors
// than are reported, the first ones are kept and the errors past the farthest kept place are only
// counted.
class RecordedErrors {
 public:
  void add(const Err& e);

  std::size_t size() const { return kept_.size(); }
  bool empty() const { return kept_.empty(); }
  const Err& operator[](std::size_t i) const { return kept_[i]; }
  const Err& back() const { return kept_.back(); }
  auto begin() const { return kept_.begin(); }
  auto end() const { return kept_.end(); }

  // Whether any error recorded, kept or not, lies at `off` or beyond.
  bool anyAtOrBeyond(uint32_t off) const { return recordedAny_ && farthest_ >= off; }

  // The errors to report, newest first, thinned as above, at most kMaxReportedErrors; those beyond go
  // to `unreported`. `text` is the text the errors were recorded in: an unexpected item is read
  // from it as far as it goes.
  std::vector<ParseError> report(std::string_view text, UnreportedErrors& unreported);

 private:
  // The list grows to this before it is thinned, so that thinning costs little per error.
  static constexpr std::size_t kThinAt = 4 * kMaxReportedErrors;

  void thin();
  void keepFirstReported();

  std::vector<Err> kept_;
  bool recordedAny_ = false;
  uint32_t farthest_ = 0;
  // Set once more errors are kept than are reported: from then on only errors past the
  // farthest place counted are counted.
  bool full_ = false;
  UnreportedErrors unreported_;
  uint32_t lastCounted_ = 0;
};

}  // namespace corvane::parser
