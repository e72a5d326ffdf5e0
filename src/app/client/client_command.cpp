#include "app/client/client_command.h"

#include <utility>
#include <vector>

#include "app/findings/lint_report.h"
#include "app/inputs/client_inputs.h"
#include "app/inputs/lint_inputs.h"
#include "app/jsonrpc/remote_methods.h"
#include "services/io/read_bytes.h"
#include "services/io/terminal_codes.h"
#include "text/utf8.h"

namespace corvane::app {
namespace {

using namespace jsonrpc;

constexpr std::string_view kCommunicationError = "Error communicating with server";

struct LintInput {
  std::string path;
  std::string text;
};

// The inputs to send, and whether every argument without wildcards named a file.
struct ReadInputs {
  std::vector<LintInput> inputs;
  bool complete = true;
};

ReadInputs readInputs(const ClientLintInput& input) {
  ReadInputs read;
  if (const auto* fromStdIn = std::get_if<ClientLintStdIn>(&input)) {
    std::string path = absoluteClientPath(fromStdIn->fileName);
    read.inputs.push_back({std::move(path), readStandardInputText()});
    return read;
  }
  const std::vector<std::string>& files = std::get<ClientLintFile>(input).files;
  if (files.empty()) {
    reportNoInputs("client lint");
    read.complete = false;
    return read;
  }
  std::vector<std::string> patterns;
  for (const std::string& file : files) patterns.push_back(absoluteClientPath(file));
  ExpandedInputs expanded = expandLintInputs(patterns, files);
  for (const std::vector<std::string>& matches : expanded.paths) {
    for (const std::string& path : matches)
      read.inputs.push_back({path, text::sanitizeUtf8(services::readFileBytes(path))});
  }
  read.complete = !expanded.missingFile;
  return read;
}

bool lintThroughServer(const std::string& socketPath, const std::vector<LintInput>& inputs, bool compact,
                       std::ostream& out) {
  bool allAnswered = true;
  for (const LintInput& input : inputs) {
    RemoteCall<std::vector<services::Lint>> call = lintRequest(input.text, input.path);
    RequestOutcome<std::vector<services::Lint>> outcome = runRemoteCall(socketPath, call);
    if (const auto* findings = std::get_if<std::vector<services::Lint>>(&outcome)) {
      const bool colour = services::takesTerminalCodes(out);
      for (const services::Lint& finding : *findings) out << (compact ? renderLintReport(finding) : prettyLintReport(finding, colour)) << '\n';
    } else {
      // The server's own reason, where it gave one: a request it refused, a parameter out of range.
      out << kCommunicationError;
      if (const auto* refused = std::get_if<RemoteError>(&outcome)) out << ": " << refused->message;
      out << '\n';
      allAnswered = false;
    }
    out.flush();
  }
  return allAnswered;
}

}  // namespace

bool clientMain(const std::optional<std::string>& socket, const ClientCommand& command,
                const std::optional<std::string>& configDirectory, std::ostream& out) {
  const std::string socketPath = clientSocketPath(socket, configDirectory);
  if (std::holds_alternative<ClientKill>(command)) {
    // Whatever comes back, the server was asked to stop; it need not answer.
    withServerAt(socketPath, true, [&] { return jsonrpc::runRemoteCall(socketPath, jsonrpc::killRequest()); });
    return true;
  }
  const auto& lint = std::get<ClientLint>(command);
  ReadInputs read = readInputs(lint.lintInput);
  bool allAnswered =
      withServerAt(socketPath, false, [&] { return lintThroughServer(socketPath, read.inputs, lint.lintOpts.compact, out); });
  return allAnswered && read.complete;
}

}  // namespace corvane::app
