#pragma once

// The use clauses that a unit's context clause brings into force: those it
// writes, and in the place of each context reference the use clauses of the
// context declaration named, its own context references followed in turn, as
// if they stood there. Library clauses open nothing to the queries.

#include <string>
#include <string_view>
#include <vector>

#include "services/index/design_index.h"

namespace corvane::services {

// Context references followed through one another, at most; a deeper chain adds nothing more.
inline constexpr int kContextReferenceDepth = 16;

// Where the context declarations named are found, and the library that "work" stands for.
struct ContextSources {
  const Database& index;
  // The editor's text, whose context declarations are found before the index's.
  const syntax::DesignFile* openFile = nullptr;
  const std::string* ownLibraryKey = nullptr;
};

// The key of a unit named `library.unit` from a unit of the library `ownLibraryKey`: a library
// written "work" stands for it when there is one.
UnitKey namedUnitKey(std::string_view library, std::string_view unit, const std::string* ownLibraryKey);

// Whether the context clause names a context declaration anywhere.
bool refersToContexts(const ContextClauseItems& items);

// The use-clause items in force, in order. A context named again, in a cycle or twice, adds nothing
// the second time; a context that is found nowhere adds nothing.
std::vector<const syntax::Spanned<syntax::Use>*> contextUses(const ContextSources& sources, const ContextClauseItems& items);

}  // namespace corvane::services
