#pragma once

// The answer of "lint" on the socket: the findings of a parse as a JSON array, written a piece at
// a time as the answer is sent.

#include <string>

#include "app/server/rpc_method.h"
#include "services/cache/parse_cache.h"

namespace corvane::app::server {

// The findings of `result` (services::ReportedFindings) as the compact JSON text of an array of
// lint records, each piece a few findings. The pieces keep the parse alive.
AnswerPieces lintAnswerPieces(services::ParseResultPtr result, bool fancy, std::string fileName);

}  // namespace corvane::app::server
