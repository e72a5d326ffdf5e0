#include "app/server/method_table.h"

#include "app/jsonrpc/rpc_names.h"
#include "app/jsonrpc/wire_records.h"
#include "app/server/editor_answers.h"
#include "app/server/identifier_lookups.h"
#include "app/server/lint_requests.h"
#include "app/server/thread_guard.h"
#include "services/json/json_kind.h"

namespace corvane::app::server {

namespace {

std::optional<std::string> stringMismatch(const nlohmann::json& value, std::string_view typeName) {
  if (value.is_string()) return std::nullopt;
  return services::jsonTypeMismatch(typeName, value);
}

std::optional<std::string> textMismatch(const nlohmann::json& value) { return stringMismatch(value, "Text"); }
std::optional<std::string> pathMismatch(const nlohmann::json& value) { return stringMismatch(value, "String"); }

const std::string& text(const nlohmann::json* value) { return value->get_ref<const std::string&>(); }

}  // namespace

std::vector<MethodRegistration> rpcMethodTable(std::shared_ptr<const ServerData> data) {
  using jsonrpc::paramContents;
  using jsonrpc::paramFilepath;
  using jsonrpc::paramIdent;
  std::vector<MethodRegistration> table;
  table.push_back({jsonrpc::methodInfo, {}, [data](const BoundParams&) -> MethodOutcome {
                     return jsonrpc::serverInfoToJSON(serverInfo(data->designIndex()));
                   }});
  table.push_back({jsonrpc::methodReferences, {{paramIdent, textMismatch}},
                   [data](const BoundParams& params) -> MethodOutcome {
                     return locationsToJSON(referencesOf(data->scopeTables(), text(params[0])));
                   }});
  table.push_back({jsonrpc::methodDefinitions, {{paramIdent, textMismatch}},
                   [data](const BoundParams& params) -> MethodOutcome {
                     return locationsToJSON(impreciseDefinitions(data->scopeTables(), text(params[0])));
                   }});
  table.push_back({jsonrpc::methodKill, {}, [](const BoundParams&) -> MethodOutcome { endProcess("thread killed"); }});
  table.push_back({jsonrpc::methodLint,
                   {{paramContents, textMismatch}, {paramFilepath, pathMismatch}},
                   [data](const BoundParams& params) -> MethodOutcome {
                     return jsonrpc::lintsToJSON(
                         lintFileContents(data->fancySyntaxErrors, *data->parseCache, text(params[0]), text(params[1])));
                   }});
  return table;
}

}  // namespace corvane::app::server
