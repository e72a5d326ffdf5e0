#pragma once

// The editor's text of a request, shared rather than copied (an open document may be tens of
// megabytes), with its line index: every line a query looks up comes from that one index, made
// once for the text. So are the other tables a query derives from the text alone.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "text/derived_tables.h"
#include "text/line_index.h"

namespace corvane::services {

class RequestText {
 public:
  RequestText() : RequestText(std::string()) {}
  // A text of its own, indexed when a line is first read: a socket request's, a test's. Not explicit: a request's text
  // is written as a text.
  RequestText(std::string text);
  RequestText(const char* text) : RequestText(std::string(text)) {}
  // A text held elsewhere, with its index over that very string.
  RequestText(std::shared_ptr<const std::string> text, std::shared_ptr<const text::LineIndex> lines);

  const std::string& str() const { return *text_; }
  // The queries read the text as the string it is.
  operator const std::string&() const { return *text_; }
  operator std::string_view() const { return *text_; }

  const text::LineIndex& lines() const;
  // Line `index` (from 0) of the text, or nothing when it has no such line.
  std::optional<std::string_view> line(std::int64_t index) const { return lines().line(index); }

  // A table derived from the text alone, told apart by `key`: made by `make` when first asked
  // for, then shared by every copy of this text.
  std::shared_ptr<const void> derived(const void* key, const std::function<std::shared_ptr<const void>()>& make) const {
    return derived_->get(key, make);
  }
  // That table if it is made; else null, and `beingMade` tells whether a reader makes it now.
  std::shared_ptr<const void> derivedIfMade(const void* key, bool& beingMade) const { return derived_->made(key, beingMade); }

  friend bool operator==(const RequestText& a, const RequestText& b) { return a.str() == b.str(); }

 private:
  // The index of a text of its own, made when first asked for (then shared by every copy): a
  // request may be given the same text with its index made already (a parse's) before it reads a line.
  struct OwnIndex {
    std::once_flag made;
    std::unique_ptr<const text::LineIndex> lines;
  };

  std::shared_ptr<const std::string> text_;
  std::shared_ptr<const text::LineIndex> lines_;  // over *text_, when given with it
  std::shared_ptr<OwnIndex> own_;                 // else
  std::shared_ptr<const text::DerivedTables> derived_ = std::make_shared<const text::DerivedTables>();
};

}  // namespace corvane::services
