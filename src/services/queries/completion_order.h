#pragma once

// The order of a completion list where only some of its items can stand: at a statement's start
// the items that can begin one come first and operator symbols, which cannot, are left out; after
// a selected prefix the named items come before the operator symbols.

#include <vector>

#include "services/editor/editor_records.h"

namespace corvane::services {

// Whether the entry is an operator function ("*", "and"): its name is no identifier.
bool isOperatorSymbol(const Completion& entry);

enum class StatementPart { Concurrent, Sequential };

// At a statement's start: the names that can begin a statement (objects that can be assigned,
// procedures, labels), then the reserved words that can begin one in `part`, then the other names
// and reserved words; each group in the order it had. Operator symbols are removed.
void orderForStatementStart(std::vector<Completion>& entries, StatementPart part);

// After a selected prefix: the named items, then the operator symbols, each in the order it had.
void namedItemsFirst(std::vector<Completion>& entries);

}  // namespace corvane::services
