#pragma once

// Completion after a library's name ("ieee.", "work.") and after a package
// selected by its library ("ieee.numeric_std.", "work.pkg."): the units the
// index holds in that library, or the declarations of that package. Neither
// needs the editor's text to parse, so they answer while a use clause is
// being typed.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/scopes/query_context.h"
#include "services/denotation/site/typed_prefix.h"

namespace corvane::services {

// The key of the library that `name` (as typed) stands for in the requested file: "work" for the
// file's own library, else a configured library's; none when it names no library.
std::optional<std::string> libraryNamed(const QueryContext& ide, const std::string& file, std::string_view name);

// The packages, package instantiations, entities, configurations and contexts of the library
// whose names pass `typed`, by name key; a unit that several files declare, once.
std::vector<Completion> libraryUnitCompletions(const Database& index, const std::string& libraryKey,
                                               const TypedPrefix& typed);

// The declarations of the package `package` (as typed) of the library whose names pass `typed`,
// by name key, each entry once; those of the generic package for a package instantiation.
std::vector<Completion> packageDeclarationCompletions(const Database& index, const std::string& libraryKey,
                                                      std::string_view package, const TypedPrefix& typed);

}  // namespace corvane::services
