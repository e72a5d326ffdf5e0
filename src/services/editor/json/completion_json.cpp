/*
 * Writes completion entries as JSON objects and reads them back. The writer takes its members from
 * one visitor, so a member added there also reaches the written object. The reader names the same
 * keys itself and has to be kept in step by hand.
 */
#include "services/editor/json/completion_json.h"

namespace corvane::services {
namespace {

constexpr std::string_view kInsertionText = "insertionText";
constexpr std::string_view kMenuText = "menuText";
constexpr std::string_view kKind = "kind";
constexpr std::string_view kExtra = "extra";
constexpr std::string_view kDetailed = "detailed";
constexpr std::string_view kKindEnum = "kindEnum";

}  // namespace

Decoded<CompletionKind> parseCompletionKind(const Json& value, const JsonPath& path) {
  return decodeByName<CompletionKind>(value, path, completionKindFromName);
}

void forEachCompletionMember(const Completion& completion, const CompletionMemberVisitor& visit) {
  visit(kInsertionText, completion.insertionText);
  visit(kMenuText, completion.menuText);
  visit(kKind, completion.kind);
  visit(kExtra, completion.extra);
  // Both branches need one type, hence the explicit view; it points into the entry and must not be
  // kept beyond it.
  visit(kDetailed, completion.detailed ? std::optional<std::string_view>(*completion.detailed) : std::nullopt);
  visit(kKindEnum, completionKindText(completion.kindEnum));
}

Json completionToJSON(const Completion& completion) {
  Json object = Json::object();
  forEachCompletionMember(completion, [&](std::string_view key, std::optional<std::string_view> text) {
    // An absent text is written as an explicit null, so the key is present in the object either
    // way.
    object[key] = text ? jsonText(*text) : Json(nullptr);
  });
  return object;
}

Json encodeCompletionList(const std::vector<Completion>& completions) {
  return buildArrayFromList(completions, completionToJSON);
}

Decoded<Completion> parseCompletion(const Json& value, const JsonPath& path) {
  Completion completion;
  MemberReader reader(value, path);
  reader.required(kInsertionText, completion.insertionText, parseTextField);
  reader.required(kMenuText, completion.menuText, parseTextField);
  reader.required(kKind, completion.kind, parseTextField);
  reader.required(kExtra, completion.extra, parseTextField);
  // The one member read as optional, the counterpart of the null the writer can put there.
  reader.optional(kDetailed, completion.detailed, parseTextField);
  reader.required(kKindEnum, completion.kindEnum, parseCompletionKind);
  // The calls above report nothing to this function, so a failed member shows up only in what the
  // reader returns here.
  return reader.result(std::move(completion));
}

Decoded<std::vector<Completion>> parseCompletionList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseCompletion, value, path);
}

}  // namespace corvane::services
