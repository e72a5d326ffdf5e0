#pragma once

// The tag-kind selection of the ctags command: kind letters, or one switch per kind with an
// optional instance-ignore pattern, as the command line or the configuration's "Tags" section
// gives it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "services/config/config_value.h"
#include "services/config/instance_ignore_pattern.h"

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
  std::optional<InstanceIgnorePattern> InstanceIgnoreRegex;

  bool operator==(const TagKindConfig&) const = default;
};

// One kind: the letter that selects it and that its tag lines carry, its configuration key and
// its switch.
struct TagKindSwitch {
  char letter;
  std::string_view key;
  bool TagKindConfig::*field;
};

// The fourteen kinds in the order of the record's fields.
inline constexpr std::array<TagKindSwitch, 14> kTagKindSwitches = {{
    {'e', "Entity", &TagKindConfig::Entity},
    {'a', "Architecture", &TagKindConfig::Architecture},
    {'p', "Process", &TagKindConfig::Process},
    {'v', "ProcessVariable", &TagKindConfig::ProcessVariable},
    {'i', "Instantiation", &TagKindConfig::Instantiation},
    {'s', "Signal", &TagKindConfig::Signal},
    {'P', "Package", &TagKindConfig::Package},
    {'f', "Function", &TagKindConfig::Function},
    {'r', "Procedure", &TagKindConfig::Procedure},
    {'C', "Component", &TagKindConfig::Component},
    {'c', "Constant", &TagKindConfig::Constant},
    {'t', "Type", &TagKindConfig::Type},
    {'T', "Subtype", &TagKindConfig::Subtype},
    {'b', "PackageBody", &TagKindConfig::PackageBody},
}};

// The selection when neither the command line nor the configuration gives one: every kind but
// the process variables.
inline constexpr std::string_view kDefaultTagKinds = "eapisPfrCctTb";

struct TagKindString {
  std::string letters;
  bool operator==(const TagKindString&) const = default;
};

struct TagKindEnables {
  TagKindConfig config;
  bool operator==(const TagKindEnables&) const = default;
};

using TagKinds = std::variant<TagKindString, TagKindEnables>;

// The record of a selection: a record as it is; letters switch on the kinds whose letter occurs
// in them (exact characters; anything else is ignored) and carry no pattern.
TagKindConfig tagKindConfig(const TagKinds& kinds);

// A string gives its letters unchanged, an object its switches (absent or null ones off) and its
// compiled pattern; anything else fails, and so does a pattern that does not compile.
Decoded<TagKinds> parseTagsConfig(const ConfigValue& value, const Location& location);

}  // namespace corvane::services
