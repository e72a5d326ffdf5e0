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
  if (!value.is_string()) return typeMismatch(path, "Text", value);
  const auto& name = value.get_ref<const std::string&>();
  if (auto kind = completionKindFromName(name)) return *kind;
  return failAt(path, "The key \"" + name + "\" was not found");
}

Decoded<std::vector<CompletionKind>> parseCompletionKindList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseCompletionKind, value, path);
}

Json completionToJSON(const Completion& completion) {
  Json object = Json::object();
  object[kInsertionText] = jsonText(completion.insertionText);
  object[kMenuText] = jsonText(completion.menuText);
  object[kKind] = jsonText(completion.kind);
  object[kExtra] = jsonText(completion.extra);
  object[kDetailed] = completion.detailed ? jsonText(*completion.detailed) : Json(nullptr);
  object[kKindEnum] = completionKindToJSON(completion.kindEnum);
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
  Completion completion;
  auto insertionText = parseRequiredMember(value, kInsertionText, parseTextField, path);
  if (!insertionText) return insertionText.failure();
  auto menuText = parseRequiredMember(value, kMenuText, parseTextField, path);
  if (!menuText) return menuText.failure();
  auto kind = parseRequiredMember(value, kKind, parseTextField, path);
  if (!kind) return kind.failure();
  auto extra = parseRequiredMember(value, kExtra, parseTextField, path);
  if (!extra) return extra.failure();
  auto detailed = parseOptionalMember(value, kDetailed, parseTextField, path);
  if (!detailed) return detailed.failure();
  auto kindEnum = parseRequiredMember(value, kKindEnum, parseCompletionKind, path);
  if (!kindEnum) return kindEnum.failure();
  return Completion{std::move(insertionText).value(), std::move(menuText).value(), std::move(kind).value(),
                    std::move(extra).value(),         std::move(detailed).value(), kindEnum.value()};
}

Decoded<std::vector<Completion>> parseCompletionList(const Json& value, const JsonPath& path) {
  return parseArrayOf(parseCompletion, value, path);
}

}  // namespace corvane::services
