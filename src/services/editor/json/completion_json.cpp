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

Json completionKindToJSON(CompletionKind kind) { return Json(std::string(completionKindText(kind))); }

Decoded<CompletionKind> parseCompletionKind(const Json& value, const JsonPath& path) {
  if (!value.is_string()) return jsonTypeMismatch(path, "Text", value);
  const auto& name = value.get_ref<const std::string&>();
  if (auto kind = completionKindFromName(name)) return *kind;
  return failAt(path, "The key \"" + name + "\" was not found");
}

Decoded<std::vector<CompletionKind>> parseCompletionKindList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseCompletionKind, value, path);
}

void forEachCompletionMember(const Completion& completion, const CompletionMemberVisitor& visit) {
  visit(kInsertionText, completion.insertionText);
  visit(kMenuText, completion.menuText);
  visit(kKind, completion.kind);
  visit(kExtra, completion.extra);
  visit(kDetailed, completion.detailed ? std::optional<std::string_view>(*completion.detailed) : std::nullopt);
  visit(kKindEnum, completionKindText(completion.kindEnum));
}

Json completionToJSON(const Completion& completion) {
  Json object = Json::object();
  forEachCompletionMember(completion, [&](std::string_view key, std::optional<std::string_view> text) {
    object[key] = text ? jsonText(*text) : Json(nullptr);
  });
  return object;
}

Json encodeCompletionList(const std::vector<Completion>& completions) {
  return buildArrayFromList(completions, completionToJSON);
}

std::string serializeCompletion(const Completion& completion) { return writeJson(completionToJSON(completion)); }

std::string serializeCompletionList(const std::vector<Completion>& completions) {
  return writeJson(encodeCompletionList(completions));
}

Decoded<Completion> parseCompletion(const Json& value, const JsonPath& path) {
  if (auto failure = expectRecord(value, path)) return *failure;
  auto insertionText = parseRequiredMember(value, kInsertionText, parseTextField, path);
  if (const auto* failure = failureOf(insertionText)) return *failure;
  auto menuText = parseRequiredMember(value, kMenuText, parseTextField, path);
  if (const auto* failure = failureOf(menuText)) return *failure;
  auto kind = parseRequiredMember(value, kKind, parseTextField, path);
  if (const auto* failure = failureOf(kind)) return *failure;
  auto extra = parseRequiredMember(value, kExtra, parseTextField, path);
  if (const auto* failure = failureOf(extra)) return *failure;
  auto detailed = parseOptionalMember(value, kDetailed, parseTextField, path);
  if (const auto* failure = failureOf(detailed)) return *failure;
  auto kindEnum = parseRequiredMember(value, kKindEnum, parseCompletionKind, path);
  if (const auto* failure = failureOf(kindEnum)) return *failure;
  return Completion{decodedValue(std::move(insertionText)), decodedValue(std::move(menuText)), decodedValue(std::move(kind)),
                    decodedValue(std::move(extra)),         decodedValue(std::move(detailed)), decodedValue(std::move(kindEnum))};
}

Decoded<std::vector<Completion>> parseCompletionList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseCompletion, value, path);
}

}  // namespace corvane::services
