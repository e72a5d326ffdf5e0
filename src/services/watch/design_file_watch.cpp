/*
 * Binds `parseForModel` to the generic reparsing handler; a result that did not succeed becomes
 * `nullopt`, so neither update callback runs and the file is not treated as removed.
 */
#include "services/watch/design_file_watch.h"

#include "services/project/project_parse.h"

namespace corvane::services {

FileTaskHandler designFileReparser(SourceKeys keys, DesignFileCallbacks callbacks) {
  auto parse = [](const std::string& key, std::string bytes) -> std::optional<ParseResultPtr> {
    ParseResultPtr result = parseForModel(key, std::move(bytes));
    if (!result->succeeded()) return std::nullopt;
    return result;
  };
  return reparsingHandler<ParseResultPtr>(std::move(keys), std::move(callbacks), std::move(parse));
}

}  // namespace corvane::services
