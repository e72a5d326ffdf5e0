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

// Keys that nothing reads in one mapping below the root and the lint section.
struct NestedUnknownKeys {
  std::string where;  // "Tags", "Libraries[0]", "Lint.LatchCheck"
  std::vector<std::string> keys;
  bool operator==(const NestedUnknownKeys&) const = default;
};

// What the check of a found configuration file reports.
struct ConfigSummary {
  std::string configDir;
  std::optional<std::vector<LibraryFiles>> libraryFiles;  // absent without a `Libraries` section
  std::vector<std::string> unknownRootKeys;
  std::vector<std::string> unknownLintKeys;
  std::vector<NestedUnknownKeys> unknownNestedKeys;  // in document order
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

// "Found configuration file at: <directory>" and a blank line: the report's first lines, also
// when the file fails to load.
std::string checkConfigHeading(const std::string& configDirectory);

// Prints the report of the `check-config` command; problems in red, "Config OK" in blue. True when
// it reported an error: no configuration file, or none with a `Libraries` section. Unknown keys
// and libraries without files are warnings: the servers work with them all the same, and the
// verdict counts them ("Config OK, with 2 warnings").
bool checkConfigReport(std::ostream& out, const ConfigStatus& status);

}  // namespace corvane::app
