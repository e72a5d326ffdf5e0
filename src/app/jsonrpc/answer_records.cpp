#include "app/jsonrpc/answer_records.h"

#include <array>
#include <string_view>

namespace corvane::app::jsonrpc {
namespace {

constexpr std::array<std::string_view, 12> kCompletionKinds = {
    "SignalKind",   "ConstantKind", "EnumKind",    "VariableKind", "FunctionKind", "ProcedureKind",
    "PortKind",     "TypeKind",     "SubtypeKind", "MemberKind",   "KeywordKind",  "SnipKind"};

Decoded<std::string> decodeText(const nlohmann::json& value) { return decodeString(value, "Text"); }

Decoded<std::string> decodeCompletionKind(const nlohmann::json& value) {
  Decoded<std::string> text = decodeText(value);
  if (const auto* name = std::get_if<std::string>(&text)) {
    for (std::string_view kind : kCompletionKinds) {
      if (*name == kind) return text;
    }
    return DecodeFailure{"The key \"" + *name + "\" was not found"};
  }
  return text;
}

Decoded<nlohmann::json> locFromJSON(const nlohmann::json& value) {
  if (!value.is_object()) return notARecord(value);
  std::string file;
  std::int64_t line = 0;
  FieldReader reader(value);
  reader.read("locFName", file, decodeText);
  reader.read("locLine", line, decodeInt);
  return reader.result(nlohmann::json{{"locFName", file}, {"locLine", line}});
}

Decoded<nlohmann::json> completionFromJSON(const nlohmann::json& value) {
  if (!value.is_object()) return notARecord(value);
  std::string insertionText, menuText, kind, extra, kindEnum;
  nlohmann::json detailed;  // null when absent
  FieldReader reader(value);
  reader.read("insertionText", insertionText, decodeText);
  reader.read("menuText", menuText, decodeText);
  reader.read("kind", kind, decodeText);
  reader.read("extra", extra, decodeText);
  const nlohmann::json* detailedMember = findMember(value, "detailed");
  if (detailedMember != nullptr && !detailedMember->is_null()) {
    std::string text;
    reader.read("detailed", text, decodeText);
    detailed = text;
  }
  reader.read("kindEnum", kindEnum, decodeCompletionKind);
  return reader.result(nlohmann::json{{"insertionText", insertionText}, {"menuText", menuText}, {"kind", kind},
                                      {"extra", extra}, {"detailed", detailed}, {"kindEnum", kindEnum}});
}

Decoded<nlohmann::json> listAsJSON(Decoded<std::vector<nlohmann::json>> list) {
  if (auto* failure = std::get_if<DecodeFailure>(&list)) return std::move(*failure);
  return nlohmann::json(std::move(std::get<std::vector<nlohmann::json>>(list)));
}

}  // namespace

Decoded<nlohmann::json> locListFromJSON(const nlohmann::json& value) {
  return listAsJSON(decodeList<nlohmann::json>(value, locFromJSON));
}

Decoded<nlohmann::json> completionListFromJSON(const nlohmann::json& value) {
  return listAsJSON(decodeList<nlohmann::json>(value, completionFromJSON));
}

nlohmann::json requestLocationJSON(const std::string& file, const std::string& contents, std::int64_t line,
                                   std::int64_t column) {
  return {{"file", file}, {"contents", contents}, {"line", line}, {"column", column}};
}

}  // namespace corvane::app::jsonrpc
