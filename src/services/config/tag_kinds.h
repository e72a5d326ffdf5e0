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

// One kind: the letter that selects it and that its tag lines carry, its configuration key, its
// switch and what it tags.
struct TagKindSwitch {
  char letter;
  std::string_view key;
  bool TagKindConfig::*field;
  std::string_view description;
};

// The fourteen kinds in the order of the record's fields.
inline constexpr std::array<TagKindSwitch, 14> kTagKindSwitches = {{
    {'e', "Entity", &TagKindConfig::Entity, "entity declarations"},
    {'a', "Architecture", &TagKindConfig::Architecture, "architecture bodies"},
    {'p', "Process", &TagKindConfig::Process, "processes, by label (\"Unnamed process\" without one)"},
    {'v', "ProcessVariable", &TagKindConfig::ProcessVariable, "variables declared in processes"},
    {'i', "Instantiation", &TagKindConfig::Instantiation, "component and entity instantiations, by label"},
    {'s', "Signal", &TagKindConfig::Signal, "signals of architectures"},
    {'P', "Package", &TagKindConfig::Package, "package declarations"},
    {'f', "Function", &TagKindConfig::Function, "functions of packages and package bodies"},
    {'r', "Procedure", &TagKindConfig::Procedure, "procedures of packages and package bodies"},
    {'C', "Component", &TagKindConfig::Component, "component declarations of packages"},
    {'c', "Constant", &TagKindConfig::Constant, "constants of packages"},
    {'t', "Type", &TagKindConfig::Type, "types of packages"},
    {'T', "Subtype", &TagKindConfig::Subtype, "subtypes of packages"},
    {'b', "PackageBody", &TagKindConfig::PackageBody, "package bodies"},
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

// The letters of `letters` that select no kind, each once, in the order they first occur.
std::string unknownTagKindLetters(std::string_view letters);

// The refusal of a selection that holds the unknown letters, where it was given put before it:
// unknown tag kind letters "xz" (the letters are eapvisPfrCctTb)
std::string unknownTagKindLettersText(std::string_view unknown);

// The record of a selection: a record as it is; letters switch on the kinds whose letter occurs
// in them (exact characters; anything else is ignored) and carry no pattern.
TagKindConfig tagKindConfig(const TagKinds& kinds);

// A string gives its letters unchanged, and fails naming any letter that selects no kind; an object
// its switches (absent or null ones off) and its compiled pattern; anything else fails, and so does
// a pattern that does not compile.
Decoded<TagKinds> parseTagsConfig(const ConfigValue& value, const Location& location);

}  // namespace corvane::services
