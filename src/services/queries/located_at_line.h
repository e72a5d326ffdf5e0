#pragma once

// Narrowing a parsed file down to the part that holds a cursor line, by the
// lines of the recorded spans only (columns never matter). Cursor lines count
// from 0, source lines from 1.

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "syntax/design_units.h"

namespace corvane::services {

template <class T>
bool holdsLine(const syntax::Info<T>& located, std::int64_t cursorLine) {
  std::int64_t line = cursorLine + 1;
  return located.infoStart.line <= line && line <= located.infoEnd.line;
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

// The use clauses of a context clause, in source order (library clauses give none).
std::vector<const syntax::Info<syntax::Use>*> contextUseClauses(const syntax::List<syntax::Info<syntax::ContextItem>>& items);

struct UnitAtLine {
  std::vector<const syntax::Info<syntax::Use>*> useClauses;
  const syntax::DesignUnit* unit;
};

// The first design unit of the file whose item holds the cursor line, with its use clauses.
std::optional<UnitAtLine> designUnitAtLine(std::int64_t cursorLine, const syntax::DesignFile& file);

}  // namespace corvane::services
