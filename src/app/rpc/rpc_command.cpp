/*
 * Runs one query against a server and prints its outcome. runRpcCommand settles the socket path
 * and visits the chosen action with RunQuery, whose overloads gather input, build the request and
 * turn the outcome into a QueryText. runAndPrint is the common path; info and kill go their own
 * way, because silence and a dropped connection mean something else to them.
 */
#include "app/rpc/rpc_command.h"

#include <chrono>
#include <stdexcept>

#include "app/inputs/client_inputs.h"
#include "app/jsonrpc/answer_records.h"
#include "app/jsonrpc/remote_methods.h"
#include "app/rpc/rpc_printers.h"
#include "services/editor/json/request_location_json.h"

namespace corvane::app {
namespace {

using namespace jsonrpc;

struct QueryText {
  std::string text;
  bool succeeded = true;
};

// Success means that the outcome holds a T. A missing reply and a remote error both still give a
// text to print, but with false beside it.
template <class T, class Print>
QueryText runAndPrint(const std::string& socketPath, const RemoteCall<T>& call, Print print) {
  RequestOutcome<T> outcome = runRemoteCall(socketPath, call);
  return {print(outcome), std::holds_alternative<T>(outcome)};
}

// The text of the file comes from standard input; pos.file only tells the server which path that
// text belongs to.
nlohmann::json locationOf(const Pos& pos) {
  std::string contents = readStandardInputText();
  return services::requestLocationToJSON({absoluteClientPath(pos.file), std::move(contents), pos.line, pos.column});
}

// A server answers `info` at once, loading or not: what takes the connection and stays silent
// that long is something else.
constexpr std::chrono::milliseconds kInfoWait(5000);

// Every query gathers its inputs before it connects, so that a server never waits on a user
// still typing the text.
struct RunQuery {
  // A reference is enough: the string lives in runRpcCommand, and the visitor exists only during
  // the visit there.
  const std::string& socketPath;

  QueryText operator()(const RpcInfo&) const {
    return connectRpcSocket(socketPath, [&](RpcConnection& connection) {
      // No outcome at all means that the wait ran out, which throws. A reply failure or a remote
      // error is an outcome and gets printed like any other.
      std::optional<RequestOutcome<ServerInfo>> outcome = runPromptRequest(connection, infoRequest(), kInfoWait);
      if (!outcome)
        throw std::runtime_error(shownSocketPath(socketPath) + ": something listens there but gave no answer within " +
                                 std::to_string(kInfoWait.count() / 1000) + " s: no corvane server answers on it");
      return QueryText{printInfoResult(*outcome), std::holds_alternative<ServerInfo>(*outcome)};
    });
  }
  QueryText operator()(const RpcKill&) const {
    RequestOutcome<NoResult> outcome = runRemoteCall(socketPath, killRequest());
    // The server ends the connection as it stops: that is what was asked for.
    if (std::holds_alternative<ReplyFailure>(outcome)) outcome = NoResult{};
    // After the replacement above only NoResult or RemoteError can be left, so an error sent by
    // the server is the one way for kill to fail.
    return {printEmptyResult(outcome), !std::holds_alternative<RemoteError>(outcome)};
  }
  QueryText operator()(const RpcLint& query) const {
    std::string path = absoluteClientPath(query.file);
    std::string contents = readStandardInputText();
    return runAndPrint(socketPath, lintRequest(contents, path), printLintResult);
  }
  QueryText operator()(const RpcReferences& query) const {
    return runAndPrint(socketPath, referencesRequest(query.identifier), printLocationsResult);
  }
  QueryText operator()(const RpcImpreciseDefs& query) const {
    return runAndPrint(socketPath, definitionsByIdentRequest(query.identifier), printLocationsResult);
  }
  QueryText operator()(const RpcCompletions& query) const {
    return runAndPrint(socketPath, completionsRequest(locationOf(query.pos)), printCompletionsResult);
  }
  QueryText operator()(const RpcDefinitions& query) const {
    return runAndPrint(socketPath, definitionsByLocationRequest(locationOf(query.pos)), printLocationsResult);
  }
  QueryText operator()(const RpcParse& query) const {
    return runAndPrint(socketPath, parseRequest(query.file), printEmptyResult);
  }
};

}  // namespace

bool runRpcCommand(const RPCOptions& options, const std::optional<std::string>& configDirectory, std::ostream& out) {
  std::string socketPath = clientSocketPath(options.rpcSocket, configDirectory);
  const bool stopping = std::holds_alternative<RpcKill>(options.rpcAction);
  QueryText shown =
      withServerAt(socketPath, stopping, [&] { return std::visit(RunQuery{socketPath}, options.rpcAction); });
  out << shown.text << '\n';
  return shown.succeeded;
}

}  // namespace corvane::app
