#pragma once

// The records that travel between the editor front ends and the queries: what
// is asked (a request location), what a completion or definition answers, and
// where a found declaration lives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "services/editor/completion_kind.h"
#include "services/editor/request_text.h"
#include "services/symbols/name_place.h"

namespace corvane::services {

// A cursor in a file, with the editor's current text of it. Inside the queries
// line and column count from 0; the socket wire counts from 1.
struct RequestLocation {
  std::string file;
  RequestText contents;
  int64_t line = 0;
  int64_t column = 0;
  // The cursor's byte offset in `contents`, where the asker found it there (a word of the text)
  // rather than at an editor's column; the column is then not turned into an offset again.
  std::optional<std::size_t> offset{};

  friend bool operator==(const RequestLocation&, const RequestLocation&) = default;
};

// One answer of the definition and reference queries: the file under which the
// declaration's file was parsed, the line counting from 1 where the declaration,
// statement or clause begins, and where its name stands (the socket's answers
// carry the line alone).
struct Loc {
  std::string locFName;
  int64_t locLine = 0;
  NamePlace name;

  friend bool operator==(const Loc&, const Loc&) = default;
};

// One completion entry. `kind` is the one-letter mark the editor shows, which
// several kinds share; `kindEnum` tells them apart.
struct Completion {
  std::string insertionText;
  std::string menuText;
  std::string kind;
  std::string extra;
  std::optional<std::string> detailed;
  CompletionKind kindEnum = CompletionKind::SignalKind;

  friend bool operator==(const Completion&, const Completion&) = default;
};

// Where a declaration found by a query is declared: in the design unit of the
// request, or in a package named by library and package as written in the use
// clause that made it visible.
struct ThisUnit {
  friend bool operator==(const ThisUnit&, const ThisUnit&) = default;
};
struct PackageLoc {
  std::string library;
  std::string package;

  friend bool operator==(const PackageLoc&, const PackageLoc&) = default;
};
using DeclLocation = std::variant<ThisUnit, PackageLoc>;

}  // namespace corvane::services
