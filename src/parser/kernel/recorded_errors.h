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
// Only the newest error of a line is reported, in the order the parser met those. A long list is
// thinned that way as it grows, which changes nothing the report shows; once it holds more lines
// than are reported, the first ones are kept and later lines are only counted.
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

  // The errors to report, newest first, one per line, at most kMaxReportedErrors; those beyond go
  // to `unreported`. `text` is the text the errors were recorded in: an unexpected item is read
  // from it as far as it goes.
  std::vector<ParseError> report(std::string_view text, UnreportedErrors& unreported);

 private:
  // The list grows to this before it is thinned, so that thinning costs little per error.
  static constexpr std::size_t kThinAt = 4 * kMaxReportedErrors;

  void thin();
  void keepFirstReported();
  // Marks the line as having an error; whether it had none before.
  bool markLine(uint32_t line);

  std::vector<Err> kept_;
  bool recordedAny_ = false;
  uint32_t farthest_ = 0;
  // Set once more lines have errors than are reported: only new lines are counted from then on.
  bool full_ = false;
  UnreportedErrors unreported_;
  std::vector<uint64_t> linesWithErrors_;  // one bit per line, once full
};

}  // namespace corvane::parser
