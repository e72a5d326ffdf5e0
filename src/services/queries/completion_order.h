#pragma once

// The order of a completion list where only some of its items can stand: at a statement's start
// the items that can begin one come first and operator symbols, which cannot, are left out; at a
// declaration's start the reserved words that begin a declaration come first; after a selected
// prefix the named items come before the operator symbols.

#include <cstddef>
#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::services {

// Whether the entry is an operator function ("*", "and"): its name is no identifier.
bool isOperatorSymbol(const Completion& entry);

enum class StatementPart { Concurrent, Sequential };

// At a statement's start. `ownRegion[i]` tells whether entries[i] is declared in the unit at the
// cursor (its entity's ports and generics included); it is reordered along with `entries`.
// In a concurrent part: the unit's names (first those that can begin a statement), then, at the
// place the answer returns, the instantiations; then the reserved words that can begin a statement,
// the other names that can (objects that can be assigned, procedures), then the rest. In a
// sequential part: the names that can begin a statement, then the reserved words that can, then
// the rest. Each group in the order it had; operator symbols are removed.
std::size_t orderForStatementStart(std::vector<Completion>& entries, std::vector<bool>& ownRegion,
                                   StatementPart part);

// At a declaration's start: the reserved words that begin a declaration, in the order of use
// (`signal`, `constant`, `variable`, ...), then the other reserved words of a declarative part,
// then the rest in the order it had. Operator symbols are removed.
void orderForDeclarationStart(std::vector<Completion>& entries);

// Where a label is named: the labels, then the rest, each in the order it had.
void labelsFirst(std::vector<Completion>& entries);

// After a selected prefix: the named items, then the operator symbols, each in the order it had.
void namedItemsFirst(std::vector<Completion>& entries);

}  // namespace corvane::services
