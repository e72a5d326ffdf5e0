/*
 * Turns a YAML configuration file into a Config, or into a text saying why that failed. The file
 * is first read into a value tree, whose root must be a mapping, and the settings are then decoded
 * from it one after another. The first failure ends the decoding and is handed up unchanged until
 * a loader turns it into text. Both loaders take these steps; they differ in what they return and
 * in how they word a decoding failure.
 */
#include "services/config/config.h"

#include "services/config/config_failure.h"
#include "services/config/yaml_reader.h"
#include "services/io/read_bytes.h"

namespace corvane::services {
namespace {

const std::string kYamlFailurePrefix = "Error parsing config file: ";

std::variant<std::string, ConfigValuePtr> readConfigTree(const std::string& path) {
  auto tree = readYaml(readFileBytes(path));
  if (auto* failure = std::get_if<YamlFailure>(&tree)) {
    std::string place = path;
    if (failure->line != 0) place += ':' + std::to_string(failure->line) + ':' + std::to_string(failure->column);
    return kYamlFailurePrefix + place + ": " + failure->text;
  }
  return std::get<ConfigValuePtr>(std::move(tree));
}

}  // namespace

Decoded<Config> parseConfigValue(const ConfigValue& value, const Location& location) {
  if (value.kind() != ValueKind::Object)
    return expectedAt("a mapping of settings such as \"Libraries\"", value, location);
  return parseConfig(value, location);
}

Decoded<Config> parseConfig(const ConfigValue& object, const Location& location) {
  Config config;

  auto lint = optionalAt<LintConfig>(
      object, "Lint", [&](const ConfigValue& value) { return parseLintConfig(value, extended(location, "Lint")); });
  if (const auto* failure = failureOf(lint)) return *failure;
  config.Lint = std::get<std::optional<LintConfig>>(std::move(lint));

  // Member pointers let the three switches share one decoding step. Their order here decides which
  // failure is reported when several are wrong.
  for (auto [key, field] : {std::pair{"TypeCheck", &Config::TypeCheck},
                            std::pair{"FancySyntaxErrors", &Config::FancySyntaxErrors},
                            std::pair{"CheckOnChange", &Config::CheckOnChange}}) {
    auto decoded = optionalBoolAt(object, key, location);
    if (const auto* failure = failureOf(decoded)) return *failure;
    config.*field = std::get<std::optional<bool>>(decoded);
  }

  // Shared by the wrong-kind failure and the decoding of the list, so both place their failures
  // under the same setting.
  Location librariesLocation = extended(location, "Libraries");
  auto libraries = optionalAt<std::vector<LibMapping>>(
      object, "Libraries", [&](const ConfigValue& value) -> Decoded<std::vector<LibMapping>> {
        if (value.kind() != ValueKind::Array) return expectedAt("a list of libraries", value, librariesLocation);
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
  // The pointer is kept because the tree is still needed after decoding, for the failure text or
  // for the LoadedConfig.
  ConfigValuePtr value = std::get<ConfigValuePtr>(tree);
  auto decoded = parseConfigValue(*value, {});
  if (const auto* failure = failureOf(decoded)) return configFailureText(path, *value, *failure);
  return LoadedConfig{value, std::get<Config>(std::move(decoded))};
}

std::variant<std::string, Config> loadConfigFileForEditor(const std::string& path) {
  auto tree = readConfigTree(path);
  if (auto* failure = std::get_if<std::string>(&tree)) return *failure;
  // Refers into the tree, which must therefore stay in scope until the failure text has been made.
  const ConfigValue& document = *std::get<ConfigValuePtr>(tree);
  auto decoded = parseConfigValue(document, {});
  // A failure from readConfigTree carries this prefix already and is returned as it is above; a
  // decoding failure gets it here, so both kinds begin alike.
  if (const auto* failure = failureOf(decoded)) return kYamlFailurePrefix + configFailureText(path, document, *failure);
  return std::get<Config>(std::move(decoded));
}

}  // namespace corvane::services
