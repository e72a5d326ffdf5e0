#pragma once

// The operations that a type declaration declares without writing them: `deallocate` of an access
// type; `file_open`, `file_close`, `read`, `write`, `flush` and `endfile` of a file type;
// `to_string`, `minimum` and `maximum` of a scalar type and of a one-dimensional array type (of
// character elements, of discrete and of scalar ones). Each is declared where its type is: it is
// answered at the type's declaration, and named through the type's package.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "parser/parse_result.h"
#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {

// Whether some type declares an operation named `key` without writing it.
bool namesImplicitOperation(std::string_view key);

struct ImplicitOperations {
  // The declarations as their own text writes them, which the symbols point into.
  std::shared_ptr<const parser::ParseResult> text;
  std::vector<Symbol> symbols;  // each at its type's place
  // Where each lives and whose names it reads: its type's, one per symbol.
  std::vector<VisibleEntry> types;
};

// The operations named `key` that the types visible at the request declare, in the order the
// types are visible.
ImplicitOperations implicitOperations(const Database& index, const ResolvedRequest& resolved, const std::string& key);

}  // namespace corvane::services
