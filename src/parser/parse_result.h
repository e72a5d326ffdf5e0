#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "parser/kernel/error.h"
#include "parser/kernel/recorded_errors.h"
#include "syntax/arena.h"
#include "syntax/design_units.h"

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

  bool succeeded() const { return !mainError.has_value(); }
};

}  // namespace corvane::parser
