#pragma once

// Completion kinds and completion entries as JSON: a kind is the string of its
// name; an entry is an object of its six fields, "detailed" null when absent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/editor/editor_records.h"
#include "services/editor/json/json_fields.h"

namespace corvane::services {

Decoded<CompletionKind> parseCompletionKind(const Json& value, const JsonPath& path = {});

// Each member of an entry's object in declaration order: its key and its text, none for null.
using CompletionMemberVisitor = std::function<void(std::string_view key, std::optional<std::string_view> text)>;
void forEachCompletionMember(const Completion& completion, const CompletionMemberVisitor& visit);

Json completionToJSON(const Completion& completion);
Json encodeCompletionList(const std::vector<Completion>& completions);
Decoded<Completion> parseCompletion(const Json& value, const JsonPath& path = {});
Decoded<std::vector<Completion>> parseCompletionList(const Json& value, const JsonPath& path = {});

}  // namespace corvane::services
