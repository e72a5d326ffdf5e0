#pragma once

// The editor queries that the front ends call: hover, completion,
// go-to-definition and references at a request location. Each works on the design index and
// scope tables it is given (immutable snapshots the caller holds for the call)
// and on the parse of the editor's text through the front end's RequestParses
// (QueryContext::parses), so a request never waits for the file watcher and waits
// at most a fixed time for the parse of an edited file whose latest parse
// succeeded. All of them may run on any number of threads at once.

#include "services/queries/completion_query.h"
#include "services/queries/definition_query.h"
#include "services/queries/hover_query.h"
#include "services/queries/reference_query.h"
#include "services/cache/request_parses.h"
