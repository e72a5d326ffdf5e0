/*
 * Turns either form of tag selection into a TagKindConfig and decodes the "Tags" section. Both
 * directions run over kTagKindSwitches, whose member pointers say which switch a letter or key
 * sets.
 */
#include "services/config/tag_kinds.h"

#include "services/config/config_failure.h"

namespace corvane::services {
namespace {

Decoded<TagKindConfig> decodeSwitches(const ConfigValue& object, const Location& location) {
  TagKindConfig config;
  for (const TagKindSwitch& kind : kTagKindSwitches) {
    auto value = optionalBoolAt(object, std::string(kind.key), location);
    if (const auto* failure = failureOf(value)) return *failure;
    // An absent switch is stored as false, so a mapping selects just what it names;
    // kDefaultTagKinds plays no part.
    config.*kind.field = std::get<std::optional<bool>>(value).value_or(false);
  }
  const ConfigValue* pattern = object.find("InstanceIgnoreRegex");
  if (pattern != nullptr && !pattern->isNull()) {
    Location patternLocation = extended(location, "InstanceIgnoreRegex");
    if (pattern->kind() != ValueKind::String)
      return expectedAt("a regular expression (a string)", *pattern, patternLocation);
    auto compiled = InstanceIgnorePattern::compile(pattern->text());
    // The compiler's message becomes the failure text, placed at the pattern's own key.
    if (auto* invalid = std::get_if<std::string>(&compiled)) return DecodeFailure{*invalid, patternLocation};
    config.InstanceIgnoreRegex = std::get<InstanceIgnorePattern>(std::move(compiled));
  }
  return config;
}

}  // namespace

TagKindConfig tagKindConfig(const TagKinds& kinds) {
  if (const auto* enables = std::get_if<TagKindEnables>(&kinds)) return enables->config;
  const std::string& letters = std::get<TagKindString>(kinds).letters;
  TagKindConfig config;
  // Case matters: "eP" switches on Entity and Package but not Process, whose letter is 'p'.
  for (const TagKindSwitch& kind : kTagKindSwitches) config.*kind.field = letters.find(kind.letter) != std::string::npos;
  return config;
}

Decoded<TagKinds> parseTagsConfig(const ConfigValue& value, const Location& location) {
  // The letters are not checked here; unknown ones drop out later in tagKindConfig.
  if (value.kind() == ValueKind::String) return TagKinds(TagKindString{value.text()});
  if (value.kind() != ValueKind::Object)
    return expectedAt("a string of kind letters or a mapping of tag switches", value, location);
  auto config = decodeSwitches(value, location);
  if (const auto* failure = failureOf(config)) return *failure;
  return TagKinds(TagKindEnables{std::get<TagKindConfig>(std::move(config))});
}

}  // namespace corvane::services
