/*
 * Builds the list through which the socket server answers its calls: each entry joins a method
 * name and its parameter checks to a lambda that asks the project for the answer. The lambdas rely
 * on the binding having run first, so they read strings and the decoded location without testing
 * their types again. They share the server's state through the shared pointers they capture. Where
 * one needs the index or the scope tables itself, it loads them at the time of the call, not when
 * the table is built.
 */
#include "app/server/method_table.h"

#include <nlohmann/json.hpp>

#include "app/failures/failure_text.h"
#include "app/jsonrpc/rpc_names.h"
#include "app/jsonrpc/wire_records.h"
#include "app/server/editor_answers.h"
#include "app/server/lint_answer.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"
#include "services/json/json_kind.h"
#include "services/serving/project_requests.h"

namespace corvane::app::server {

namespace {

// No value means that the string fits. `typeName` changes only the wording of the message, so
// "Text" and "String" accept the same values.
std::optional<std::string> stringMismatch(const nlohmann::json& value, std::string_view typeName) {
  if (value.is_string()) return std::nullopt;
  return services::jsonTypeMismatch(typeName, value);
}

// The std::any stays empty here, as there is nothing to decode: the handler reads the string from
// the JSON value itself.
std::optional<std::string> textMismatch(const nlohmann::json& value, std::any&) { return stringMismatch(value, "Text"); }
std::optional<std::string> pathMismatch(const nlohmann::json& value, std::any&) {
  return stringMismatch(value, "String");
}

// Gives a reference into the request's own JSON, not a copy, so it is good only while that value
// lives. get_ref throws on a value that is no string; use it only for parameters checked by
// textMismatch or pathMismatch.
const std::string& text(const nlohmann::json* value) { return value->get_ref<const std::string&>(); }

// Where the server cannot do what a call asks (the "parse" of a file it may not read).
constexpr int kServerError = -32000;

// The location of a call (its first parameter, decoded by its check), which counts lines and
// columns from 1, as the queries count them, from 0. A position before the first line or column
// finds nothing.
std::optional<services::RequestLocation> queryLocation(const BoundParams& params) {
  // A copy shares the text and its index with the decoded one.
  services::RequestLocation location = std::any_cast<const services::RequestLocation&>(params.decoded.front());
  if (location.line < 1 || location.column < 1) return std::nullopt;
  --location.line;
  --location.column;
  return location;
}

}  // namespace

std::vector<MethodRegistration> rpcMethodTable(std::shared_ptr<const SocketServerState> state) {
  using jsonrpc::paramContents;
  using jsonrpc::paramFilepath;
  using jsonrpc::paramFile;
  using jsonrpc::paramIdent;
  using jsonrpc::paramLoc;
  std::vector<MethodRegistration> table;
  // Captured by value in the lambdas, so the project lives at least as long as the table, even if
  // the caller lets go of the state.
  std::shared_ptr<const services::ServedProject> project = state->project;
  table.push_back({jsonrpc::methodInfo, {}, [project](const BoundParams&) -> MethodOutcome {
                     return jsonrpc::serverInfoToJSON(serverInfo(project->model->index));
                   }});
  table.push_back({jsonrpc::methodReferences, {{paramIdent, textMismatch}},
                   [project](const BoundParams& params) -> MethodOutcome {
                     return locationsToJSON(services::referencesOf(*project, text(params[0])));
                   }});
  // The check leaves the decoded location in `params.decoded`, where queryLocation looks for it. A
  // location parameter must therefore stay the first one declared.
  table.push_back({jsonrpc::methodCompletions, {{paramLoc, requestLocationMismatch, takeRequestText}},
                   [state, project](const BoundParams& params) -> MethodOutcome {
                     std::optional<services::RequestLocation> location = queryLocation(params);
                     // A position that finds nothing is an empty result for the client, not an
                     // error.
                     if (!location) return nlohmann::json::array();
                     // Holding the pointer for the whole call keeps this index alive even if the
                     // cell is given another one meanwhile.
                     std::shared_ptr<const services::Database> index = project->model->index.load();
                     services::CompletionAnswer answer = services::completionFor(*project, *index, index, *location);
                     return state->completionTexts->answerText(answer);
                   }});
  table.push_back({jsonrpc::methodParse, {{paramFile, pathMismatch}},
                   [project](const BoundParams& params) -> MethodOutcome {
                     // Only an IoError becomes an error answer; any other exception leaves the
                     // handler and reaches whoever is answering the request.
                     try {
                       project->query.parses->parseAndCache(text(params[0]));
                     } catch (const services::IoError& failure) {
                       return RpcError{kServerError, requestedFileFailureText(failure), std::nullopt};
                     }
                     // The call is made for its effect on the cache, so success has nothing to
                     // tell but an empty array.
                     return nlohmann::json::array();
                   }});
  table.push_back({jsonrpc::methodDefinitions, {{paramLoc, requestLocationMismatch, takeRequestText}},
                   [project](const BoundParams& params) -> MethodOutcome {
                     std::optional<services::RequestLocation> location = queryLocation(params);
                     if (!location) return nlohmann::json::array();
                     std::shared_ptr<const services::Database> index = project->model->index.load();
                     std::shared_ptr<const services::ScopeTables> scopes = project->model->scopes.load();
                     return locationsToJSON(services::definitionsFor(*project, *scopes, *index, *location));
                   }});
  // Shares its name with the registration above, so findRegistration has to choose. An object with
  // only "ident" skips the first, which wants "loc", and lands here. A call that suits neither
  // falls back to the first, so its error speaks of "loc". Swapping the two would change that
  // error.
  table.push_back({jsonrpc::methodDefinitions, {{paramIdent, textMismatch}},
                   [project](const BoundParams& params) -> MethodOutcome {
                     return locationsToJSON(services::impreciseDefinitions(*project, text(params[0])));
                   }});
  table.push_back({jsonrpc::methodKill, {}, [state](const BoundParams&) -> MethodOutcome {
                     // The file goes with the server, so that no client finds a socket nobody serves.
                     if (state->removeSocket) state->removeSocket();
                     // Must not return: the lambda promises a MethodOutcome and has no return
                     // statement after this call.
                     endProcess("stopped by a kill request");
                   }});
  table.push_back({jsonrpc::methodLint,
                   {{paramContents, textMismatch}, {paramFilepath, pathMismatch}},
                   [project](const BoundParams& params) -> MethodOutcome {
                     // Positions follow the declared order, contents and then path, even when the
                     // client sent the parameters by name in another order.
                     const std::string& path = text(params[1]);
                     services::ParseResultPtr result =
                         services::parseCached(project->query.parses->parseCache(), path, text(params[0]));
                     // One-line messages, whatever the configuration asks of the language server's.
                     return lintAnswerPieces(std::move(result), false, path);
                   }});
  return table;
}

}  // namespace corvane::app::server
