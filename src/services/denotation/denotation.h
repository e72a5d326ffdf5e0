#pragma once

// What the name at a request's cursor denotes: its declarations, the likeliest first, each with
// the place that identifies it. The request's text is resolved and the cursor's site read once;
// hover, definition and references are views of the one answer.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/denotation/overloads/call_overloads.h"
#include "services/denotation/site/cursor_site.h"
#include "services/denotation/scopes/query_context.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/editor/editor_records.h"
#include "services/index/design_index.h"
#include "services/scope/scope_tables.h"

namespace corvane::services {

enum class DenotationKind {
  None,       // no name at the cursor (white space, a number, a line outside the text)
  Keyword,    // a reserved word
  Attribute,  // a name after an apostrophe: a predefined attribute when no declaration is found
  Name,       // any other name
};

// One declaration that the name may denote.
struct Denoted {
  // Where it is declared: its file, the line where the declaration begins and its name's place;
  // two denotations are of one declaration when their places are equal.
  Loc loc;
  const Symbol* symbol = nullptr;  // its symbol, where one describes it (not a record's element)
  DeclLocation location;           // where it lives, as a hover notes it
  UnitKey package;                 // the package whose names its declaration reads, if any
};

struct Denotation {
  DenotationKind kind = DenotationKind::None;
  std::string word;  // the name at the cursor, as written
  Resolution resolution;
  std::optional<CursorSite> site;
  // The declarations, ranked: the fitting candidates of an overloaded call first.
  std::vector<Denoted> declarations;
  std::size_t chosen = 0;  // the one an editor jumps to (the unit's own declaration of the name, if any)
  // Where the chosen declaration is named through a non-object alias (a subprogram's, a type's, a
  // literal's): the alias's place among the declarations, after those it denotes.
  std::optional<std::size_t> alias;
  OverloadUse overloads = OverloadUse::None;
  // The declarations are all there is: the project's other declarations of the name do not count.
  bool complete = false;
  // A design unit's name: the project's declarations of it answer instead, when it has any.
  bool unitName = false;
  bool library = false;  // the name of a library that a library clause makes visible
  // A formal of an instantiation's map that names none of the unit's generics or ports.
  bool unknownFormal = false;
  // How a hover describes what is denoted where its declaration's symbol does not (a record's
  // element with its type, an instantiated unit with its interface, a formal with its unit).
  std::optional<std::string> description;
  // The description is of an instantiated unit, a formal of its maps or an entity's own name,
  // which comes ahead of the text of the construct around the cursor.
  bool describesUnit = false;
  // The project's declarations of the name that the scope tables hold, when asked for.
  std::vector<Loc> elsewhere;
  // Symbols made for this answer (a generic's or a formal's), which `declarations` point into.
  std::list<Symbol> made;
  // What made symbols point into beside the request's parse (an implicit operation's own text).
  std::vector<std::shared_ptr<const void>> kept;

  const Denoted* best() const { return declarations.empty() ? nullptr : &declarations[chosen]; }
  const Denoted* throughAlias() const { return alias ? &declarations[*alias] : nullptr; }
};

// Whether a denotation's `description` is made: only a hover reads it, and it costs more than
// many a name's declarations.
enum class Description { Made, Skipped };

// The denotation of the name at the request's cursor in `parse`, the parse of the request's text.
// `scopes`, when given, adds the project's declarations of the name.
Denotation denotationAt(const QueryContext& ide, const Database& index, const RequestLocation& request,
                        const ParseResultPtr& parse, const ScopeTables* scopes,
                        Description description = Description::Made);

// The same at a site of the request's cursor read in the tree of `parse` (`cursorSiteAt` with it).
Denotation denotationAt(const QueryContext& ide, const Database& index, CursorSite site, ParseResultPtr parse,
                        const ScopeTables* scopes, Description description = Description::Made);

// What `denotationAt` adds from `scopes` (the project's declarations of the name), added to `out`, a
// denotation made without them at the same request: for answers that read them only where the
// name's own declarations do not answer.
void addProjectDeclarations(const QueryContext& ide, const Database& index, const RequestLocation& request,
                            const ParseResultPtr& parse, const ScopeTables& scopes, Denotation& out);

// The start of `denotationAt` alone: the cursor's site and the resolution there, no declarations.
// What completion reads, which lists the names that may stand at the cursor rather than deciding
// the one written there.
Denotation denotationSiteAt(const QueryContext& ide, const Database& index, const RequestLocation& request,
                            const ParseResultPtr& parse);

// Where a declaration's symbol stands: the line where it begins (a physical unit's own line, when
// its name's place is known), with its name's place.
Loc symbolLoc(const Symbol& symbol);

}  // namespace corvane::services
