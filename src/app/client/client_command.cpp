#include "app/client/client_command.h"

#include <utility>
#include <vector>

#include "app/common/client_inputs.h"
#include "app/jsonrpc/remote_calls.h"
#include "app/common/lint_inputs.h"
#include "app/common/lint_report.h"
#include "services/io/read_bytes.h"
#include "services/io/terminal_codes.h"
#include "services/io/utf8_sanitize.h"

namespace corvane::app {
namespace {

using namespace jsonrpc;

constexpr std::string_view kCommunicationError = "Error communicating with server";

struct LintInput {
  std::string path;
  std::string text;
};

std::vector<LintInput> readInputs(const ClientLintInput& input) {
  std::vector<LintInput> inputs;
  if (const auto* fromStdIn = std::get_if<ClientLintStdIn>(&input)) {
    std::string path = absoluteClientPath(fromStdIn->fileName);
    inputs.push_back({std::move(path), readStandardInputText()});
    return inputs;
  }
  std::vector<std::string> patterns;
  for (const std::string& file : std::get<ClientLintFile>(input).files) patterns.push_back(absoluteClientPath(file));
  for (const std::vector<std::string>& matches : expandLintInputs(patterns)) {
    for (const std::string& path : matches) inputs.push_back({path, services::sanitizeUtf8(services::readFileBytes(path))});
  }
  return inputs;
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
      out << kCommunicationError << '\n';
      allAnswered = false;
    }
    out.flush();
  }
  return allAnswered;
}

}  // namespace

bool clientMain(const std::optional<std::string>& socket, const ClientCommand& command,
                const std::optional<std::string>& configDirectory, std::ostream& out) {
  if (std::holds_alternative<ClientKill>(command)) {
    // Whatever comes back, the server was asked to stop; it need not answer.
    runRemoteCall(clientSocketPath(socket, configDirectory), killRequest());
    return true;
  }
  const auto& lint = std::get<ClientLint>(command);
  std::vector<LintInput> inputs = readInputs(lint.lintInput);
  return lintThroughServer(clientSocketPath(socket, configDirectory), inputs, lint.lintOpts.compact, out);
}

}  // namespace corvane::app
