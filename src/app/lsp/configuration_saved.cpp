/*
 * Turns a report about a file into at most one notice per `told` flag. Both editor notifications,
 * a save and a watched change, pass through noteSavedFile, which drops files other than the
 * configuration in the working directory. The watch itself is requested from the editor when the
 * session's state says it may be.
 */
#include "app/lsp/configuration_saved.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "app/inputs/absolute_path.h"
#include "app/lsp/document_uri.h"
#include "app/lsp/handler_table.h"
#include "services/config/config_search.h"

namespace corvane::app::lsp {

const char* const kConfigurationRestartNotice =
    "corvane-config.yaml was saved: the language server reads it only when it starts, so restart the "
    "server to apply the change";

namespace {

bool isConfigurationFile(const std::string& uri) {
  const std::filesystem::path saved = uriFilePath(uri);
  // The name is compared first, so saves of other files cost no file system access.
  if (saved.filename() != services::kConfigFileName) return false;
  try {
    std::error_code failed;
    const std::filesystem::path read = std::filesystem::path(workingDirectory()) / services::kConfigFileName;
    // Equal paths need no lookup; otherwise equivalent recognizes the same file under another
    // path, such as through a symbolic link. With the error code given, a file that can't be
    // examined counts as different instead of throwing.
    return saved == read || std::filesystem::equivalent(saved, read, failed);
  } catch (const std::exception&) {
    return false;  // the folder has gone: nothing there is read again either
  }
}

}  // namespace

void noteSavedFile(LspSession& session, const std::string& uri) {
  if (isConfigurationFile(uri)) tellConfigurationRestart(session.out, *session.state.toldConfigurationRestart);
}

void tellConfigurationRestart(Outgoing& out, std::atomic<bool>& told) {
  // The exchange sets the flag and returns its old value in one step: of two threads arriving
  // together, one sees false and sends.
  if (!told.exchange(true)) out.showInfo(kConfigurationRestartNotice);
}

const char* const kWatchConfigurationRequestId = "corvane/watchConfiguration";

void askToWatchConfiguration(LspSession& session) {
  if (!session.state.watchedFilesRegistration) return;
  // The pattern matches at any depth, so a file of this name in a subfolder is reported too;
  // isConfigurationFile sorts it out later.
  const nlohmann::json watcher = {{"globPattern", std::string("**/") + services::kConfigFileName}};
  const nlohmann::json registration = {{"id", "corvane/configurationFile"},
                                       {"method", "workspace/didChangeWatchedFiles"},
                                       {"registerOptions", {{"watchers", nlohmann::json::array({watcher})}}}};
  // The lists are built with json::array because a braced list of one element may be taken for the
  // element itself.
  session.out.send({{"jsonrpc", "2.0"},
                    {"id", kWatchConfigurationRequestId},
                    {"method", "client/registerCapability"},
                    {"params", {{"registrations", nlohmann::json::array({registration})}}}});
}

// A watched file the editor reports changed: only the configuration file matters here, since
// the server's own watcher follows the sources.
void didChangeWatchedFilesHandler(LspSession& session, nlohmann::json* params) {
  if (params == nullptr || !params->is_object()) return;
  auto changes = params->find("changes");
  if (changes == params->end() || !changes->is_array()) return;
  // A malformed entry is skipped without losing the rest. The kind of change is not looked at, so
  // a creation or deletion counts like a save.
  for (const nlohmann::json& change : *changes) {
    if (!change.is_object()) continue;
    auto uri = change.find("uri");
    if (uri != change.end() && uri->is_string()) noteSavedFile(session, uri->get<std::string>());
  }
}

}  // namespace corvane::app::lsp
