#pragma once

// The tag-kind selection of the ctags command as the configuration's "Tags"
// section gives it: kind letters, or one switch per kind.

#include <optional>
#include <string>
#include <variant>

#include "services/config/config_value.h"

namespace corvane::services {

struct TagKindConfig {
  bool Entity = false;
  bool Architecture = false;
  bool Process = false;
  bool ProcessVariable = false;
  bool Instantiation = false;
  bool Signal = false;
  bool Package = false;
  bool Function = false;
  bool Procedure = false;
  bool Component = false;
  bool Constant = false;
  bool Type = false;
  bool Subtype = false;
  bool PackageBody = false;
  std::optional<std::string> InstanceIgnoreRegex;

  bool operator==(const TagKindConfig&) const = default;
};

struct TagKindString {
  std::string letters;
  bool operator==(const TagKindString&) const = default;
};

struct TagKindEnables {
  TagKindConfig config;
  bool operator==(const TagKindEnables&) const = default;
};

using TagKinds = std::variant<TagKindString, TagKindEnables>;

// A string gives its letters unchanged, an object its switches (absent or
// null ones off); anything else fails with "Tags config".
Decoded<TagKinds> parseTagsConfig(const ConfigValue& value, const Location& location);

}  // namespace corvane::services
