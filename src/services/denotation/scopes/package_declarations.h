#pragma once

// Where the declarations of a package stand: the package an instance declares, a library's
// package (the editor's text first), and the parse of the file whose names a package holds.

#include <optional>
#include <string>
#include <string_view>

#include "parser/parse_result.h"
#include "services/denotation/scopes/visible_names.h"
#include "services/editor/editor_records.h"
#include "services/index/design_index.h"

namespace corvane::services {

// The library of a generic package as an instantiation writes it: `work` and none stand for
// `own`, the instantiating file's.
std::string instantiatedLibraryKey(std::string_view written, const std::string* own);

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

// The parse of the file `file` that declares what the names of `package` hold (the package's or
// its body's), or the editor's text's for an empty key (the unit's own declarations); null when
// none is at hand.
const parser::ParseResult* declarationSourceParse(const Database& index, const parser::ParseResult& editorParse,
                                                  const UnitKey& package, std::string_view file);

}  // namespace corvane::services
