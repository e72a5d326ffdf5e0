#pragma once

// The words in which a configuration value that cannot be decoded is reported: what was
// expected, what the file holds instead, and where (file, line, column and key path); and the
// decoder of an optional boolean, whose failure is one of them.

#include <string>
#include <string_view>

#include "services/config/config_value.h"

namespace corvane::services {

// "a mapping", "a list", "a string", "a number", "true", "false" or "nothing".
std::string foundText(const ConfigValue& value);

// "expected <what>, found <what the value is>", at the value's location.
DecodeFailure expectedAt(std::string_view what, const ConfigValue& found, const Location& location);

// The same, where the value is one of a few words: a string found is quoted,
// "expected true or false, found \"yes\"".
DecodeFailure expectedChoiceAt(std::string_view what, const ConfigValue& found, const Location& location);

// "missing the key \"<key>\"", at the location of the mapping that lacks it.
DecodeFailure missingKeyAt(std::string_view key, const Location& location);

// "Libraries[0].paths": the key path as a user reads it; empty for the root.
std::string keyPathText(const Location& location);

// "<file>:<line>:<column>: <key path>: <message>", placed at the deepest value of the failure's
// location that the document holds; without line and column where it holds none.
std::string configFailureText(std::string_view file, const ConfigValue& document, const DecodeFailure& failure);

// Decodes an optional boolean under a key: absent or null give nothing, a
// boolean itself, anything else a failure at the key
// ("expected true or false, ...").
Decoded<std::optional<bool>> optionalBoolAt(const ConfigValue& object, const std::string& key,
                                           const Location& location);

}  // namespace corvane::services
