#pragma once

// Completion kinds and completion entries as JSON: a kind is the string of its
// name; an entry is an object of its six fields, "detailed" null when absent.

#include <string>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/editor/json/json_fields.h"

namespace corvane::services {

Json completionKindToJSON(CompletionKind kind);
Decoded<CompletionKind> parseCompletionKind(const Json& value, const JsonPath& path = {});
Decoded<std::vector<CompletionKind>> parseCompletionKindList(const Json& value, const JsonPath& path = {});

Json completionToJSON(const Completion& completion);
Json encodeCompletionList(const std::vector<Completion>& completions);
std::string serializeCompletion(const Completion& completion);
std::string serializeCompletionList(const std::vector<Completion>& completions);
Decoded<Completion> parseCompletion(const Json& value, const JsonPath& path = {});
Decoded<std::vector<Completion>> parseCompletionList(const Json& value, const JsonPath& path = {});

}  // namespace corvane::services
