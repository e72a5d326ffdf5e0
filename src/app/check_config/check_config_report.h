#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::app {

struct LibraryFiles {
  std::string name;
  std::vector<std::string> files;
  bool operator==(const LibraryFiles&) const = default;
};

// What the check of a found configuration file reports.
struct ConfigSummary {
  std::string configDir;
  std::optional<std::vector<LibraryFiles>> libraryFiles;  // absent without a `Libraries` section
  std::vector<std::string> unknownRootKeys;
  std::vector<std::string> unknownLintKeys;
  bool operator==(const ConfigSummary&) const = default;
};

struct NoConfig {
  bool operator==(const NoConfig&) const = default;
};

using ConfigStatus = std::variant<NoConfig, ConfigSummary>;

// The root keys and lint keys that the configuration decoder reads, spelled as it reads them.
extern const std::array<std::string_view, 6> kKnownRootKeys;
extern const std::array<std::string_view, 21> kKnownLintKeys;

// The keys that are not known, in the given order; compared exactly.
std::vector<std::string> unknownKeys(std::span<const std::string_view> known, const std::vector<std::string>& keys);

// `["a","b"]`, each key quoted with escapes.
std::string renderKeyList(const std::vector<std::string>& keys);

// Prints the report of the `check-config` command; problems in red, "Config OK" in blue. True when
// it reported an error: no configuration file, or none with a `Libraries` section. Unknown keys
// and libraries without files are shown, but the servers work with them all the same.
bool checkConfigReport(std::ostream& out, const ConfigStatus& status);

}  // namespace corvane::app
