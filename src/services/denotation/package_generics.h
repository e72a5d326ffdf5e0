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

// The declarations of the package that an instantiation declares, where `entry` is one (a local
// instance `package d is new work.dict ...`, a generic package): its generic package's, looked up
// in the library written, `work` and none standing for that of the instance's own file
// (`ownLibrary` for the request's own declarations); none for any other entry.
std::optional<PackageScope> instancePackageScope(const Database& index, const VisibleEntry& entry,
                                                 const std::optional<std::string>& ownLibrary);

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

// The generic named `word` of the package that `instance`, a package instantiation of the request's
// text at whose generic map's formal the cursor stands, instantiates; none where the package or
// the generic is not found.
std::optional<PackageGeneric> instantiatedPackageGenericAt(const Database& index, const ResolvedRequest& resolved,
                                                           const syntax::PackageInstantiation& instance,
                                                           const std::string& word);

}  // namespace corvane::services
