/*
 * Answers one editor request per function by setting up the request and handing it to the query
 * functions, with no state kept between calls. Requests made at a cursor first get their offset
 * through withCursorOffset, and every later step works on that copy, not on the caller's request.
 * Most then look at what kind of text the cursor is in and return an empty answer before any
 * lookup. The two lookups by identifier and the outline's parse take no cursor and skip both
 * steps.
 */
#include "services/serving/project_requests.h"

#include "services/serving/document_tables.h"

#include "services/denotation/site/cursor_site.h"
#include "services/queries/request_cursor_text.h"
#include "services/queries/editor_queries.h"
#include "services/queries/held_request_text.h"
#include "services/queries/identifier_lookups.h"
#include "services/threads/request_work.h"

namespace corvane::services {

std::optional<std::string> hoverFor(const ServedProject& project, const Database& index,
                                    const RequestLocation& request) {
  // Named, so that it lives until the function returns and spans the whole query; an unnamed
  // temporary would be destroyed at the end of this line.
  const RequestWork requestWork;
  const RequestLocation at = withCursorOffset(request);
  auto answer = editorHoverAt(project.query, index, at);
  // A missing answer and one marked not found both become no hover, so callers have a single empty
  // case to handle.
  if (!answer || !answer->found) return std::nullopt;
  return std::move(answer->text);
}

CompletionAnswer completionFor(const ServedProject& project, const Database& index,
                               const std::shared_ptr<const Database>& snippetIndex, const RequestLocation& request) {
  const RequestWork requestWork;
  // The inner call comes first, so the offset is worked out on the request that withHeldText
  // returns.
  const RequestLocation at = withCursorOffset(withHeldText(*project.query.parses, request));
  // A blank line is where a statement or a declaration may begin, and in a string a name may be
  // typed (a file name, a report's text); in a comment nothing is code.
  if (cursorTextOf(at) == CursorText::Comment) return {};
  return completionAnswerAt(project.query, index, project.snippets->snippetsOf(snippetIndex), at);
}

std::vector<Loc> definitionsFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                const RequestLocation& request) {
  const RequestWork requestWork;
  const RequestLocation at = withCursorOffset(request);
  // Stricter than completion: a cursor in a string literal ends here too, while completionFor goes
  // on.
  if (cursorTextOf(at) != CursorText::Code) return {};
  return definitionsAt(project.query, scopes, index, at);
}

std::optional<Loc> definitionFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                 const RequestLocation& request) {
  const RequestWork requestWork;
  const RequestLocation at = withCursorOffset(request);
  if (cursorTextOf(at) != CursorText::Code) return std::nullopt;
  return definitionAt(project.query, scopes, index, at);
}

std::vector<Loc> definitionChoicesFor(const ServedProject& project, const ScopeTables& scopes, const Database& index,
                                      const RequestLocation& request) {
  const RequestWork requestWork;
  const RequestLocation at = withCursorOffset(request);
  if (cursorTextOf(at) != CursorText::Code) return {};
  return definitionChoicesAt(project.query, scopes, index, at);
}

std::vector<Loc> referencesFor(const ServedProject& project, const QueryTables& tables, const RequestLocation& request,
                               bool withDeclaration) {
  const RequestWork requestWork;
  const RequestLocation at = withCursorOffset(request);
  if (cursorTextOf(at) != CursorText::Code) return {};
  return referencesAt(project.query, tables, at, nullptr, withDeclaration);
}

std::vector<Loc> impreciseDefinitions(const ServedProject& project, const std::string& identifier) {
  const RequestWork requestWork;
  // The first argument's type selects the overload over scope tables; passing the project itself
  // would call this function again without end.
  return impreciseDefinitions(project.model->scopes, identifier);
}

std::vector<Loc> referencesOf(const ServedProject& project, const std::string& identifier) {
  const RequestWork requestWork;
  return referencesOf(project.model->scopes, identifier);
}

ParseResultPtr outlineParseFor(const ServedProject& project, const std::string& path,
                               const std::shared_ptr<const std::string>& text) {
  const RequestWork requestWork;
  RequestParses& parses = *project.query.parses;
  // The comparison is strict: a text of exactly kLargeDocumentBytes still goes through
  // parseCached. The text is dereferenced unchecked, so it must not be null.
  return text->size() > kLargeDocumentBytes ? parses.parseOfLatest(path, text)
                                            : parseCached(parses.parseCache(), path, *text);
}

}  // namespace corvane::services
