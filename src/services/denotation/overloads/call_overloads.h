#pragma once

// Which member of an overload set (the subprograms, enumeration literals and aliases of
// subprograms visible under one name) the word at a cursor stands for. On a subprogram's own name
// (its declaration's or body's, or the name after `end`) it is that very subprogram, with its other
// declarations (a body's in its package). At a call, the candidates are ordered by how the call
// fits them: a procedure where a statement begins, a function (or a literal) in an expression, the
// number of its arguments and the formals it names, then the types of the arguments (the type
// rules of `argument_types`) and of the result the context wants (an initial value's object, an
// assignment's target, a condition, a case's selector, the other operand); where one signature
// alone fits, it is the answer. Where an alias names one with a signature
// (`alias a is f [integer return bit];`), those of that signature come first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/site/cursor_site.h"
#include "services/denotation/tree/name_at_offset.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/visible_names.h"

namespace corvane::services {

// A subprogram's signature as all its declarations write it (a package's and its body's), in any
// case.
std::string signatureKey(const Symbol& symbol);

// The same for `symbol`, one of the declarations `resolved` sees: written once for a run of words
// that keeps its units' sights, where the symbol stands in a table that outlives the run.
std::string seenSignatureKey(const ResolvedRequest* resolved, const Symbol& symbol);

// False where two declarations cannot share a signature, told without writing it: a function and
// a procedure, or subprograms of different counts of parameters.
bool maySignAlike(const Symbol& a, const Symbol& b);

// Whether the declarations are all subprograms, of at least two signatures; `resolved`, when
// given, what sees them.
bool overloadSet(const std::vector<VisibleEntry>& entries, const ResolvedRequest* resolved = nullptr);

enum class OverloadUse {
  None,  // the declarations are no overload set
  Own,   // the cursor is on a subprogram's own name: it comes first, then its other declarations
  Call,  // every candidate, the fitting first
  Fits,  // one candidate alone fits the call: it, then its other declarations
};

class TypeOracle;
struct BaseType;

// The type the context wants of an expression, where the declarations tell it: of a call's argument
// the type of its formal, where the candidates that the other arguments fit agree on one; of an
// array's index, its index type; else as `expectedType` tells. A selected callee's candidates
// (`pkg.f`, `obj.method`) are `callees`; without them its arguments want nothing known.
std::optional<BaseType> wantedType(TypeOracle& types, const NameLookup& visible, const ExpectedAt& expected,
                                   const std::vector<VisibleEntry>* callees = nullptr);

// Whether a candidate (a subprogram, an enumeration literal, an alias with a signature) has the
// signature written at `writtenAt` (an alias's declaration, or the request), whose type marks are
// read there: its parameters' types in order, and a function's or a literal's result type.
bool signatureFits(TypeOracle& types, const syntax::Signature& signature, const VisibleEntry& writtenAt,
                   const VisibleEntry& candidate);

// Orders the candidates of a call with these arguments by how the call fits them, the fitting first:
// procedures where `procedure`, else functions, of the result type that `expected` tells where given.
void orderByFit(const Database& index, const ResolvedRequest& resolved, const syntax::PortMap& call, bool procedure,
                std::vector<VisibleEntry>& candidates, const ExpectedAt* expected = nullptr);

// Narrows or orders `entries`, the declarations visible under the word at the cursor's site, when
// they are an overload set; the names the call's arguments use are resolved as the request's.
// `expected`, when given, is what the context wants of the call's result.
OverloadUse resolveOverloads(const Database& index, const ResolvedRequest& resolved, const CursorSite& site,
                             std::vector<VisibleEntry>& entries, const ExpectedAt* expected = nullptr);

}  // namespace corvane::services
