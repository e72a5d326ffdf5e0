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

// The first document of the text, or the reader's failure as one line, such as
// "mapping values are not allowed in this context at line 2, column 9".
// Lines and columns count from 1. An empty text is the null value.
// Scalars follow the YAML 1.2 core schema: plain null, ~ and the empty scalar
// are null, true and false (in three spellings each) booleans, decimal, octal
// (0o) and hexadecimal (0x) integers and decimal fractions numbers; quoted and
// block scalars are strings.
std::variant<std::string, ConfigValuePtr> readYaml(std::string_view text);

}  // namespace corvane::services
