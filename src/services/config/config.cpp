#include "services/config/config.h"

#include "services/config/yaml_reader.h"
#include "services/io/read_bytes.h"

namespace corvane::services {
namespace {

const std::string kYamlFailurePrefix = "Error parsing config file: ";

std::variant<std::string, ConfigValuePtr> readConfigTree(const std::string& path) {
  auto tree = readYaml(readFileBytes(path));
  if (auto* failure = std::get_if<std::string>(&tree)) return kYamlFailurePrefix + *failure;
  return tree;
}

}  // namespace

Decoded<Config> parseConfigValue(const ConfigValue& value, const Location& location) {
  if (value.kind() != ValueKind::Object) return DecodeFailure{typeMismatch("Config", value.kind()), location};
  return parseConfig(value, location);
}

Decoded<Config> parseConfig(const ConfigValue& object, const Location& location) {
  Config config;

  // The lint section reports its failures at the root's location, without "Lint".
  auto lint = optionalAt<LintConfig>(object, "Lint",
                                     [&](const ConfigValue& value) { return parseLintConfig(value, location); });
  if (const auto* failure = failureOf(lint)) return *failure;
  config.Lint = std::get<std::optional<LintConfig>>(std::move(lint));

  for (auto [key, field] : {std::pair{"TypeCheck", &Config::TypeCheck},
                            std::pair{"FancySyntaxErrors", &Config::FancySyntaxErrors},
                            std::pair{"CheckOnChange", &Config::CheckOnChange}}) {
    auto decoded = optionalBoolAt(object, key, location);
    if (const auto* failure = failureOf(decoded)) return *failure;
    config.*field = std::get<std::optional<bool>>(decoded);
  }

  Location librariesLocation = extended(location, "Libraries");
  auto libraries = optionalAt<std::vector<LibMapping>>(
      object, "Libraries", [&](const ConfigValue& value) -> Decoded<std::vector<LibMapping>> {
        if (value.kind() != ValueKind::Array) return DecodeFailure{typeMismatch("[a]", value.kind()), librariesLocation};
        return parseLibMappingList(0, value.elements(), librariesLocation);
      });
  if (const auto* failure = failureOf(libraries)) return *failure;
  config.Libraries = std::get<std::optional<std::vector<LibMapping>>>(std::move(libraries));

  auto tags = optionalAt<TagKinds>(
      object, "Tags", [&](const ConfigValue& value) { return parseTagsConfig(value, extended(location, "Tags")); });
  if (const auto* failure = failureOf(tags)) return *failure;
  config.Tags = std::get<std::optional<TagKinds>>(std::move(tags));
  return config;
}

std::variant<std::string, LoadedConfig> loadConfigFile(const std::string& path) {
  auto tree = readConfigTree(path);
  if (auto* failure = std::get_if<std::string>(&tree)) return *failure;
  ConfigValuePtr value = std::get<ConfigValuePtr>(tree);
  auto decoded = parseConfigValue(*value, {});
  if (const auto* failure = failureOf(decoded)) return failure->message;
  return LoadedConfig{value, std::get<Config>(std::move(decoded))};
}

std::variant<std::string, Config> loadConfigFileForEditor(const std::string& path) {
  auto tree = readConfigTree(path);
  if (auto* failure = std::get_if<std::string>(&tree)) return *failure;
  auto decoded = parseConfigValue(*std::get<ConfigValuePtr>(tree), {});
  if (const auto* failure = failureOf(decoded)) {
    return kYamlFailurePrefix + renderLocation(failure->location) + ": " + failure->message;
  }
  return std::get<Config>(std::move(decoded));
}

}  // namespace corvane::services
