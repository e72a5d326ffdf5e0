#pragma once

// Resolving an editor request: the parse of the editor's text, the design
// unit whose lines hold the cursor, and the names visible there. The unit's
// own declarations (an architecture's also its entity's ports and generics
// and the declarations of the process at the cursor) come with those of the
// packages its use clauses open (an architecture's also those of its entity).
// An architecture's entity is the one the editor's text declares, when it
// does, else the design index's.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/queries/query_context.h"
#include "services/queries/visible_names.h"

namespace corvane::services {

inline constexpr const char* kCouldNotParseFile = "Could not parse file";
inline constexpr const char* kCouldNotFindScope = "Could not find scope";

// The names visible at a request's cursor. Under one name the packages'
// declarations come first, std.standard's and then in the order of the use
// clauses, and the unit's own declaration, if any, last.
class VisibleSymbols : public NameLookup {
 public:
  // std.standard where the project has it, the unit's use clauses in order, then its entity's.
  std::vector<PackageScope> packages;
  // The unit's own declarations: those of its declarative part (a package's, a package body's or
  // an architecture's), made once for the parse and shared by the requests on it, and `local`,
  // the others (an entity's interface, an architecture's entity's, the process's at the cursor)
  // under the names that part does not declare.
  std::shared_ptr<const std::map<std::string, Symbol>> part;
  std::map<std::string, Symbol> local;

  // The unit's own declaration of the name, if any.
  const Symbol* findLocal(const std::string& key) const;
  // Each of the unit's own declarations, in ascending key order, until `visit` returns true.
  void forEachLocal(const std::function<bool(const std::string&, const Symbol&)>& visit) const;

  std::vector<VisibleEntry> find(const std::string& key) const override;
  // Every visible name whose key starts with `keyPrefix`, with its
  // declarations, in ascending key order.
  std::map<std::string, std::vector<VisibleEntry>> all(std::string_view keyPrefix = {}) const;
};

struct ResolvedRequest {
  ParseResultPtr parse;  // keeps the tree the symbols point into
  VisibleSymbols visibleSymbols;
};

// The resolution, or "Could not parse file" / "Could not find scope".
using Resolution = std::variant<std::string, ResolvedRequest>;

// The key of the library that the requested file belongs to, when one does.
std::optional<std::string> fileLibraryKey(const QueryContext& ide, const std::string& file);

// Makes the symbols of each unit's declarative part that the resolution reads, and keeps them with
// the parse: what a request on a large text would otherwise make first.
void keepUnitPartSymbols(const parser::ParseResult& parse);

Resolution resolveRequestLocation(const QueryContext& ide, const Database& index, const RequestLocation& request);
// The same with the parse of the request's text already made.
Resolution resolveParsedRequest(const QueryContext& ide, const Database& index, const RequestLocation& request,
                                ParseResultPtr parse);

}  // namespace corvane::services
