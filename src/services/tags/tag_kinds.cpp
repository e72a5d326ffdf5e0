/*
 * Turns a configuration value into one of the two forms of TagKinds. A string is wrapped as it
 * stands, while an object goes through decodeSwitches, which walks a table pairing a key with the
 * member it sets. The first value that does not decode ends the work, and its failure is returned
 * in place of a partly filled config.
 */
#include "services/tags/tag_kinds.h"

#include <array>
#include <string_view>

namespace corvane::services {
namespace {

struct SwitchKey {
  std::string_view key;
  bool TagKindConfig::*field;
};

// A new switch needs a row here and a higher count. A count above the number of rows would leave
// entries with a null member pointer, which decodeSwitches writes through.
constexpr std::array<SwitchKey, 14> kSwitches = {{
    {"Entity", &TagKindConfig::Entity},
    {"Architecture", &TagKindConfig::Architecture},
    {"Process", &TagKindConfig::Process},
    {"ProcessVariable", &TagKindConfig::ProcessVariable},
    {"Instantiation", &TagKindConfig::Instantiation},
    {"Signal", &TagKindConfig::Signal},
    {"Package", &TagKindConfig::Package},
    {"Function", &TagKindConfig::Function},
    {"Procedure", &TagKindConfig::Procedure},
    {"Component", &TagKindConfig::Component},
    {"Constant", &TagKindConfig::Constant},
    {"Type", &TagKindConfig::Type},
    {"Subtype", &TagKindConfig::Subtype},
    {"PackageBody", &TagKindConfig::PackageBody},
}};

Decoded<TagKindConfig> decodeSwitches(const ConfigValue& object, const Location& location) {
  TagKindConfig config;
  for (const SwitchKey& entry : kSwitches) {
    auto value = optionalBoolAt(object, std::string(entry.key), location);
    if (const auto* failure = failureOf(value)) return *failure;
    config.*entry.field = std::get<std::optional<bool>>(value).value_or(false);
  }
  // Read apart from the table because it holds text. An empty string counts as set, unlike an
  // absent or null value.
  const ConfigValue* pattern = object.find("InstanceIgnoreRegex");
  if (pattern != nullptr && !pattern->isNull()) {
    if (pattern->kind() != ValueKind::String) {
      return DecodeFailure{typeMismatch("String", pattern->kind()), extended(location, "InstanceIgnoreRegex")};
    }
    config.InstanceIgnoreRegex = pattern->text();
  }
  return config;
}

}  // namespace

Decoded<TagKinds> parseTagsConfig(const ConfigValue& value, const Location& location) {
  if (value.kind() == ValueKind::String) return TagKinds(TagKindString{value.text()});
  if (value.kind() != ValueKind::Object) return DecodeFailure{"Tags config", location};
  auto config = decodeSwitches(value, location);
  if (const auto* failure = failureOf(config)) return *failure;
  return TagKinds(TagKindEnables{std::get<TagKindConfig>(config)});
}

}  // namespace corvane::services
