#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "parser/kernel/error.h"
#include "parser/kernel/recorded_errors.h"
#include "syntax/arena.h"
#include "syntax/design_units.h"
#include "text/derived_tables.h"
#include "text/line_index.h"

namespace corvane::parser {

// The outcome of parsing one file. Immutable once built and shared between threads: the tree's
// names are views into `text`, and its nodes live in `arena`, both owned here.
struct ParseResult {
  std::string fileName;
  std::shared_ptr<const std::string> text;  // the parsed text (valid UTF-8)
  std::unique_ptr<syntax::Arena> arena;
  // Set when the parse failed: then `designFile` is empty.
  std::optional<ParseError> mainError;
  syntax::DesignFile designFile;
  // Units that failed after their header, with what was read of them: only tags are made of them,
  // every other reader knows a file by `designFile` alone.
  syntax::DesignFile unitsCutShort;
  // Errors the parser recovered from, newest first, at most kMaxReportedErrors, thinned as
  // RecordedErrors says; those beyond are only counted.
  std::vector<ParseError> recovered;
  UnreportedErrors unreported;

  ParseResult() = default;
  ParseResult(const ParseResult&) = delete;
  ParseResult& operator=(const ParseResult&) = delete;
  ~ParseResult();

  bool succeeded() const { return !mainError.has_value(); }

  // The line index of `text`, made when first asked for (the editor queries ask; a lint never
  // does, and pays nothing for it) and then shared by every reader of this parse. No reader waits
  // for another's: two that ask at once each make it, and the first one made is kept.
  const text::LineIndex& lines() const;

  // A table that a reader derives from this parse (the symbols of a declarative part, say), told
  // apart by `key` (the address of what it is made from): made by `make` when first asked for,
  // then kept with the parse and freed with it, so that no reader makes it again. A second reader
  // of a table being made waits for it; tables of other keys are made meanwhile.
  std::shared_ptr<const void> derived(const void* key, const std::function<std::shared_ptr<const void>()>& make) const {
    return derived_.get(key, make);
  }
  // Lets the table told apart by `key` go: a reader after that makes it again.
  void releaseDerived(const void* key) const { derived_.release(key); }
  // That table if it is made; else null, and `beingMade` tells whether a reader is making it now.
  std::shared_ptr<const void> derivedIfMade(const void* key, bool& beingMade) const {
    return derived_.made(key, beingMade);
  }
  // Marks that table as being made by the caller from now on, who makes it next (on any thread)
  // with `makeClaimed` or gives it up with `unclaim`; true where it was neither made nor being made.
  bool claimDerived(const void* key) const { return derived_.claim(key); }
  void makeClaimed(const void* key, const std::function<std::shared_ptr<const void>()>& make) const {
    derived_.makeClaimed(key, make);
  }
  void unclaim(const void* key) const { derived_.unclaim(key); }

 private:
  mutable std::atomic<const text::LineIndex*> lines_{nullptr};
  text::DerivedTables derived_;
};

}  // namespace corvane::parser
