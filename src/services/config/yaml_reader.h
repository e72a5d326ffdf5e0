#pragma once

// Reads a YAML text into the configuration value tree.

#include <string>
#include <string_view>
#include <variant>

#include "services/config/config_value.h"

namespace corvane::services {

// Bounds that keep a hostile file from exhausting the stack or the memory:
// nesting counts aliased values at their full depth, and the size counts
// every value an alias stands for as often as it is referenced.
inline constexpr std::size_t kMaxYamlNesting = 256;
inline constexpr std::size_t kMaxYamlExpandedValues = 1'000'000;

// Where reading stopped, counted from 1 (0 when the reader names no place), and why, such as
// "mapping values are not allowed in this context".
struct YamlFailure {
  std::size_t line = 0;
  std::size_t column = 0;
  std::string text;
};

// The first document of the text, or the reader's failure. An empty text is the null value.
// Scalars follow the YAML 1.2 core schema: plain null, ~ and the empty scalar
// are null, true and false (in three spellings each) booleans, decimal, octal
// (0o) and hexadecimal (0x) integers and decimal fractions numbers; quoted and
// block scalars are strings.
std::variant<YamlFailure, ConfigValuePtr> readYaml(std::string_view text);

}  // namespace corvane::services
