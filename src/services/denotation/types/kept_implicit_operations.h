#pragma once

// The implicit operations of a name, kept for the words that one thread resolves in a row: the
// words of one unit that stand in the same regions see the same types, whose operations are found
// once for all of them instead of reading every visible package again for each word.

#include <memory>
#include <optional>
#include <string>

#include "services/denotation/types/implicit_operations.h"

namespace corvane::services {

// While one lives, the implicit operations found on its thread are kept (for the last few sights)
// and read again for the same sight and name. Not to be shared between threads, nor to outlive
// the tables the words are resolved against.
class ImplicitOperationsKept {
 public:
  ImplicitOperationsKept();
  ~ImplicitOperationsKept();
  ImplicitOperationsKept(const ImplicitOperationsKept&) = delete;
  ImplicitOperationsKept& operator=(const ImplicitOperationsKept&) = delete;

  struct Sights;

 private:
  std::unique_ptr<Sights> sights_;
};

// The operations named `key` that the types visible at the request declare: kept ones where the
// thread keeps them, else `implicitOperations`. Each type's entry points at a declaration alive as
// long as the answer is used.
ImplicitOperations keptImplicitOperations(const Database& index, const ResolvedRequest& resolved,
                                          const std::string& key);

// Where the signature key of `symbol` is kept, where it is an operation of those kept on this
// thread (a copy of one too: told by where its name stands in their declarations' text), written
// once for every word that sees it; null for any other symbol.
std::optional<std::string>* keptImplicitSignature(const Symbol& symbol);

}  // namespace corvane::services
