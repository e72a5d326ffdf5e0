#pragma once

// The configuration record read from "corvane-config.yaml".

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "services/config/config_value.h"
#include "services/config/lib_mapping.h"
#include "services/config/lint_config.h"
#include "services/config/tag_kinds.h"

namespace corvane::services {

inline constexpr const char* kConfigFileName = "corvane-config.yaml";

// Each field is absent when its root key is missing or null; no defaults.
struct Config {
  std::optional<LintConfig> Lint;
  std::optional<bool> TypeCheck;
  std::optional<bool> FancySyntaxErrors;
  std::optional<bool> CheckOnChange;
  std::optional<std::vector<LibMapping>> Libraries;
  std::optional<TagKinds> Tags;

  bool operator==(const Config&) const = default;
};

// The root must be an object.
Decoded<Config> parseConfigValue(const ConfigValue& value, const Location& location);

// Decodes the six root keys in their fixed order; the first failure wins.
Decoded<Config> parseConfig(const ConfigValue& object, const Location& location);

struct LoadedConfig {
  ConfigValuePtr value;
  Config config;
};

// Reads and decodes a configuration file. A YAML failure gives
// "Error parsing config file: <path>:<line>:<column>: " and the reader's text; a decoding
// failure "<path>:<line>:<column>: <key path>: " and what was expected. A file that cannot be
// read throws IoError.
std::variant<std::string, LoadedConfig> loadConfigFile(const std::string& path);

// The language server's reading of the same file: every failure follows
// "Error parsing config file: ".
std::variant<std::string, Config> loadConfigFileForEditor(const std::string& path);

}  // namespace corvane::services
