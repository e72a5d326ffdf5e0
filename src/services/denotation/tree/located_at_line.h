#pragma once

// Narrowing a parsed file down to the part that holds a cursor line, by the
// lines of the recorded spans only (columns never matter). Cursor lines count
// from 0, source lines from 1.

#include <cstdint>
#include <iterator>
#include <optional>

#include "syntax/design_units.h"

namespace corvane::services {

template <class T>
bool holdsLine(const syntax::Spanned<T>& located, std::int64_t cursorLine) {
  // start <= cursorLine + 1 <= end, without overflow at the extremes.
  return cursorLine >= static_cast<std::int64_t>(located.start.line) - 1 &&
         cursorLine < static_cast<std::int64_t>(located.end.line);
}

// The first located value of the list whose span holds the cursor line; earlier items win.
template <class Range>
auto locatedAtLine(std::int64_t cursorLine, const Range& located) {
  decltype(&*std::begin(located)) found = nullptr;
  for (const auto& item : located) {
    if (holdsLine(item, cursorLine)) return &item;
  }
  return found;
}

struct UnitAtLine {
  syntax::List<syntax::Spanned<syntax::ContextItem>> contextClause;
  const syntax::DesignUnit* unit;
};

// The first design unit of the file whose item holds the cursor line, with its context clause;
// context declarations are passed over.
std::optional<UnitAtLine> designUnitAtLine(std::int64_t cursorLine, const syntax::DesignFile& file);

// The first context declaration of the file that holds the cursor line, its items standing for its
// context clause: what they name is resolved as a context clause would resolve it.
std::optional<UnitAtLine> contextDeclarationAtLine(std::int64_t cursorLine, const syntax::DesignFile& file);

// The unit of one item of the file with its context clause; of a context declaration, its items.
UnitAtLine unitOfItem(const syntax::Spanned<syntax::Top>& item);

}  // namespace corvane::services
