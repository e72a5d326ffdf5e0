#pragma once

// The generics of a generic package (`package g is generic (N : natural); ...`): the package and
// its body see them, and the formals of an instantiation's generic map
// (`package p is new work.g generic map (N => 4);`) name them.

#include <optional>
#include <string>
#include <string_view>

#include "parser/parse_result.h"
#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/denotation/request_resolution.h"

namespace corvane::services {

// A package's declaration, the file it stands in and its context clause.
struct PackageDeclaration {
  std::string_view file;
  std::string_view text;  // of that file, where the package's names stand
  const syntax::Package* package;
  ContextClauseItems contextClause;
};

// The package `key` of the library `libraryKey`: the one the editor's text declares, whose lines
// are those the editor shows, else the index's; none when neither has it.
std::optional<PackageDeclaration> packageDeclaration(const Database& index, const std::string* libraryKey,
                                                     const parser::ParseResult& parse, const std::string& key);

// A generic that a formal names, with the package that declares it.
struct PackageGeneric {
  Symbol symbol;
  PackageLoc package;
};

// At a formal of the generic map of the package instantiation at the request's cursor (at the
// parser's `column` of its line): the generic of the instantiated package that it names; none
// elsewhere, or where the package is not found.
std::optional<PackageGeneric> instantiatedPackageGenericAt(const Database& index, const ResolvedRequest& resolved,
                                                           const RequestLocation& request, int64_t column,
                                                           const std::string& word);

}  // namespace corvane::services
