/*
 * Collects the errors of a parse within a bounded list. Errors are appended until the list is long
 * enough to thin; if too many remain, the list is cut to the reportable ones and later errors only
 * move a counter. The report thins once more, since a short list was never thinned, and then makes
 * the texts.
 */
#include "parser/kernel/recorded_errors.h"

#include <algorithm>
#include <unordered_map>

namespace corvane::parser {

void RecordedErrors::add(const Err& e) {
  farthest_ = recordedAny_ ? std::max(farthest_, e.at.off) : e.at.off;
  recordedAny_ = true;
  if (full_) {
    // An error at or before the last one counted comes from text gone over again, so it adds
    // nothing.
    if (e.at.off > lastCounted_) {
      lastCounted_ = e.at.off;
      ++unreported_.count;
    }
    return;
  }
  kept_.push_back(e);
  if (kept_.size() < kThinAt) return;
  thin();
  if (kept_.size() > kMaxReportedErrors) keepFirstReported();
}

void RecordedErrors::thin() {
  // Newest first, an error stays when no newer one of its line lies at or before it.
  std::unordered_map<uint32_t, uint32_t> firstKeptOfLine;
  firstKeptOfLine.reserve(kept_.size());
  std::vector<bool> stays(kept_.size());
  for (std::size_t i = kept_.size(); i-- > 0;) {
    const auto [first, fresh] = firstKeptOfLine.try_emplace(kept_[i].at.line, kept_[i].at.off);
    // For one line with errors at 5, 9, 7 in order of arrival, 7 stays, 9 goes and 5 stays; of two
    // at the same offset the newer stays.
    stays[i] = fresh || kept_[i].at.off < first->second;
    if (stays[i]) first->second = kept_[i].at.off;
  }
  std::size_t out = 0;
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (stays[i]) kept_[out++] = kept_[i];
  kept_.resize(out);
}

void RecordedErrors::keepFirstReported() {
  full_ = true;
  const Err& first = kept_[kMaxReportedErrors];
  // Read before the resize below, which destroys the element `first` refers to.
  unreported_ = UnreportedErrors{kept_.size() - kMaxReportedErrors, first.at.line, first.at.col};
  for (const Err& e : kept_) lastCounted_ = std::max(lastCounted_, e.at.off);
  kept_.resize(kMaxReportedErrors);
  kept_.shrink_to_fit();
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
