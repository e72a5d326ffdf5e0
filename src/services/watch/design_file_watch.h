#pragma once

// The file watcher's handler with the design-file parser: added and changed
// files are re-parsed and, when the parse succeeds, handed with their parse
// result to the index's and then the scopes' update operations.

#include "services/project/project_parse_result.h"
#include "services/watch/file_update_callbacks.h"

namespace corvane::services {

using DesignFileCallbacks = FileUpdateCallbacks<ParseResultPtr>;

FileTaskHandler designFileReparser(SourceKeys keys, DesignFileCallbacks callbacks);

}  // namespace corvane::services
