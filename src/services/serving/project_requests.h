#pragma once

// The editor requests as the front ends ask them of a served project: each takes the tables to
// answer from (the project's, or those with the rows of an editor's open documents) and the
// request, and gives the answer record that the front end encodes for its protocol.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/queries/completion_query.h"
#include "services/queries/document_outline.h"
#include "services/queries/open_text_tables.h"
#include "services/serving/served_project.h"

namespace corvane::services {

// The hover text at the request's place: the unit and the formals of an instantiation are
// described by the unit's declaration; any other construct under the cursor describes itself;
// elsewhere the word there is looked up, and a name that is found nowhere gets no hover, as white
// space does (editors then show nothing), and a comment or a string literal has none either.
std::optional<std::string> hoverFor(const ServedProject& project, const Database& index,
                                    const RequestLocation& request);

// The completions at the request's place, the instantiation snippets those of the entities of
// `snippetIndex` (`index` itself, or one whose entities give the same snippets); none in a comment.
CompletionAnswer completionFor(const ServedProject& project, const Database& index,
                               const std::shared_ptr<const Database>& snippetIndex, const RequestLocation& request);

// Every declaration the name at the request's place may stand for, and the one to jump to; none
// in a comment or a string literal.
std::vector<Loc> definitionsFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                const RequestLocation& request);
std::optional<Loc> definitionFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                 const RequestLocation& request);
// The places to offer for a jump: every candidate of an overloaded name at a call, the fitting
// first, else the one of definitionFor.
std::vector<Loc> definitionChoicesFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                      const RequestLocation& request);

// Every use of the declaration that the name at the request's place resolves to (see
// referencesAt), with `withDeclaration` the declaration first; none in a comment or a string literal.
std::vector<Loc> referencesFor(const ServedProject& project, const QueryTables& tables, const RequestLocation& request,
                               bool withDeclaration = false);

// The socket server's look-ups by a bare identifier, whatever its letter case, in the project's
// scope tables alone: every declaration of that name, and every instantiation or use clause that
// names it.
std::vector<Loc> impreciseDefinitions(const ServedProject& project, const std::string& identifier);
std::vector<Loc> referencesOf(const ServedProject& project, const std::string& identifier);

// The parse that an open document's outline (documentOutline) is read from: its text's, parsed
// under `path` (that of its diagnostics, so that the two share one parse); of a large text, its
// lint's, held or being made, never a second one beside it.
ParseResultPtr outlineParseFor(const ServedProject& project, const std::string& path,
                               const std::shared_ptr<const std::string>& text);

}  // namespace corvane::services
