#pragma once

// The outline of a parsed design file: its entities (with their generics and
// ports), architectures, packages, package instantiations and package bodies,
// each holding a selection of what it declares: an architecture's signals,
// constants, processes (holding their variables), instances, blocks and
// generate statements (not entered); a package's subprograms, components,
// constants, types and subtypes; a package body's subprogram bodies. Each
// symbol spans its declaration, from its first character to its last (the
// white space and comments after it left out), and names the place of its
// name within it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "syntax/design_units.h"
#include "text/line_index.h"

namespace corvane::services {

enum class OutlineKind : std::uint8_t {
  Entity,
  Architecture,
  Package,
  PackageBody,
  Process,
  Signal,
  Constant,
  Variable,
  Type,
  Subtype,
  Function,
  Procedure,
  Component,
  Instance,
  Block,
  Generate,
  Port,
  Generic,
};

// A place in the text: the parser's line and column (from 1), and the byte offset.
struct OutlineSpan {
  syntax::SourcePos start;
  syntax::SourcePos end;  // just after the last character
};

// A symbol as the walk meets it, before what it holds.
struct OutlineItem {
  std::string_view name;  // as the tree stores it; a view into the parse
  OutlineKind kind;
  OutlineSpan span;      // the whole declaration or statement
  OutlineSpan nameSpan;  // the name within it; where the span starts when the name is not written
};

struct OutlineSymbol : OutlineItem {
  std::vector<OutlineSymbol> children;
};

// What meets the outline's symbols in file order, each symbol before what it holds: `open` for a
// symbol, then its children, then `close` for it. A large file's outline is met without being held.
class OutlineVisitor {
 public:
  virtual void open(const OutlineItem& item) = 0;
  virtual void close() = 0;

 protected:
  ~OutlineVisitor() = default;
};

// Walks the symbols of the file's units; `lines` indexes the text it was parsed from.
void walkOutline(const syntax::DesignFile& file, const text::LineIndex& lines, OutlineVisitor& visitor);

// The symbols of the file's units in file order; `lines` indexes the text it was parsed from.
std::vector<OutlineSymbol> documentOutline(const syntax::DesignFile& file, const text::LineIndex& lines);

}  // namespace corvane::services
