#include "parser/kernel/recorded_errors.h"

#include <algorithm>
#include <unordered_set>

namespace corvane::parser {

void RecordedErrors::add(const Err& e) {
  farthest_ = recordedAny_ ? std::max(farthest_, e.at.off) : e.at.off;
  recordedAny_ = true;
  if (full_) {
    if (markLine(e.at.line)) ++unreported_.count;
    return;
  }
  kept_.push_back(e);
  if (kept_.size() < kThinAt) return;
  thin();
  if (kept_.size() > kMaxReportedErrors) keepFirstReported();
}

void RecordedErrors::thin() {
  // Newest first, an error stays when no newer one lies on its line.
  std::unordered_set<uint32_t> lines;
  lines.reserve(kept_.size());
  std::vector<bool> stays(kept_.size());
  for (std::size_t i = kept_.size(); i-- > 0;) stays[i] = lines.insert(kept_[i].at.line).second;
  std::size_t out = 0;
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (stays[i]) kept_[out++] = kept_[i];
  kept_.resize(out);
}

void RecordedErrors::keepFirstReported() {
  full_ = true;
  const Err& first = kept_[kMaxReportedErrors];
  unreported_ = UnreportedErrors{kept_.size() - kMaxReportedErrors, first.at.line, first.at.col};
  for (const Err& e : kept_) markLine(e.at.line);
  kept_.resize(kMaxReportedErrors);
  kept_.shrink_to_fit();
}

bool RecordedErrors::markLine(uint32_t line) {
  const std::size_t word = line / 64;
  if (word >= linesWithErrors_.size()) linesWithErrors_.resize(std::max(word + 1, 2 * linesWithErrors_.size()));
  const uint64_t bit = uint64_t{1} << (line % 64);
  const bool fresh = (linesWithErrors_[word] & bit) == 0;
  linesWithErrors_[word] |= bit;
  return fresh;
}

std::vector<ParseError> RecordedErrors::report(std::string_view text, UnreportedErrors& unreported) {
  thin();
  if (!full_ && kept_.size() > kMaxReportedErrors) keepFirstReported();
  unreported = unreported_;
  std::vector<ParseError> newestFirst;
  newestFirst.reserve(kept_.size());
  for (auto e = kept_.rbegin(); e != kept_.rend(); ++e) newestFirst.push_back(materialize(*e, text));
  return newestFirst;
}

}  // namespace corvane::parser
