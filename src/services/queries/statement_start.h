#pragma once

// Whether a concurrent statement can begin at a place of a parsed text: where
// an instantiation written there would stand as a statement of its own; and
// whether a sequential statement can, in a process or a subprogram body; and whether a
// declaration can, in a declarative part.

#include <cstddef>
#include <string_view>

#include "syntax/design_units.h"

namespace corvane::services {

// True at `offset` of `text` (the text `file` was parsed from) when it lies in
// the statement part of an architecture, a block or a generate body (from the
// `begin` or `generate` that opens it on), outside every statement of the part
// (a statement ends at its last token, its `;`) or where one begins, and the
// code before it ends with that `begin` or `generate` or with a `;`.
bool concurrentStatementCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset);

// True at `offset` in the statements of a process or a subprogram body (past its `begin`; the
// innermost that holds the offset, in an architecture or a package body) where the code before it
// ends with a `;` or with the `begin`, `then`, `else`, `loop` or `=>` that opens a list of statements.
bool sequentialStatementCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset);

// True at `offset` in a declarative part (a package's or a package body's, an architecture's, a
// block's or a generate body's, a process's, a subprogram body's, a protected type body's; the
// innermost that holds it), before the statements that follow it, outside its items, where the
// code before it ends with the `;` of the item before or, before the first item, with the word
// that opens the part: the `is` of its head (a process's, a block's also its `process`, `block`
// or sensitivity list), a generate's `generate`, a protected type body's `body`.
bool declarationCanBeginAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset);

// The three at once, from one walk over the unit that holds `offset`.
struct StatementStarts {
  bool concurrent = false;
  bool sequential = false;
  bool declaration = false;
};
StatementStarts statementStartsAt(const syntax::DesignFile& file, std::string_view text, std::size_t offset);

}  // namespace corvane::services
