/*
 * Serves one client from start to end in the calling thread: one request value is read, answered
 * and written back. A foreign user, a request that yields no value or a request without an answer
 * ends it early with nothing written. The descriptor is only borrowed and stays open on return.
 */
#include "app/server/connection.h"

#include <cerrno>

#include "app/jsonrpc/descriptor_chunks.h"
#include "app/jsonrpc/json_value_reader.h"
#include "app/server/request_answer.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

namespace {

constexpr const char* kConnectionName = "socket connection";

// The request value, or nothing when the client sent none that can be answered.
std::optional<nlohmann::json> readRequestValue(int fd, std::chrono::milliseconds idleLimit) {
  jsonrpc::DescriptorChunks chunks(fd, kConnectionName, static_cast<int>(idleLimit.count()));
  try {
    jsonrpc::ValueOutcome outcome = jsonrpc::readJsonValue(chunks);
    // Any outcome other than a parsed value counts as no request, so the client gets no error
    // answer here.
    if (auto* value = std::get_if<nlohmann::json>(&outcome)) return std::move(*value);
    return std::nullopt;
  } catch (const services::IoError& failure) {
    // A client that stays silent too long is an ordinary end; other read failures go on to the
    // caller.
    if (failure.errorNumber() == ETIMEDOUT) return std::nullopt;
    throw;
  }
}

}  // namespace

void serveConnection(const std::vector<MethodRegistration>& table, const FileDescriptor& connection,
                     std::chrono::milliseconds idleLimit) {
  // Checked before a byte is read, so another user's request never reaches the method table.
  if (!peerIsSameUser(connection.get())) return;
  setSocketTimeouts(connection.get(), idleLimit);
  std::optional<nlohmann::json> request = readRequestValue(connection.get(), idleLimit);
  if (!request) return;
  std::optional<AnswerText> answer = answerRequestValue(table, *request);
  if (answer) writeAnswer(connection.get(), *answer, kConnectionName);
}

}  // namespace corvane::app::server
