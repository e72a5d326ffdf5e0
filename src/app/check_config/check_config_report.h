#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/config/config_value.h"

namespace corvane::app {

struct LibraryFiles {
  std::string name;
  std::vector<std::string> files;
  services::TextPlace place;  // where the library's entry begins in the file
  bool operator==(const LibraryFiles&) const = default;
};

// A key that nothing reads, and where it stands in the file.
struct UnknownKey {
  std::string key;
  services::TextPlace place;
  bool operator==(const UnknownKey&) const = default;
};

// Keys that nothing reads in one mapping below the root and the lint section.
struct NestedUnknownKeys {
  std::string where;  // "Tags", "Libraries[0]", "Lint.LatchCheck"
  std::vector<UnknownKey> keys;
  bool operator==(const NestedUnknownKeys&) const = default;
};

// A library that a source file names in a library clause and the configuration does not list.
struct UnconfiguredLibrary {
  std::string name;            // lower-cased
  std::string file;            // the first file that names it
  services::TextPlace place;   // where that file names it
  bool operator==(const UnconfiguredLibrary&) const = default;
};

// A package that a use clause names, or an entity that an instantiation names, and no configured
// file of its library declares.
struct MissingPackage {
  std::string library;         // lower-cased; for `work`, the using file's own library
  std::string package;         // as that file writes it
  std::string file;            // the first file that uses it
  services::TextPlace place;   // where that file names the package
  bool operator==(const MissingPackage&) const = default;
};

// A primary unit that several files of one library declare: the first of them answers.
struct DoubledUnit {
  std::string library;             // lower-cased
  std::string kind;                // "entity", "package", "configuration" or "context"
  std::string unit;                // as the file that answers writes it
  std::vector<std::string> files;  // in the order of the servers' tables, the one that answers first
  bool operator==(const DoubledUnit&) const = default;
};

// A second entry of `Libraries` with the name of an earlier one.
struct RepeatedLibrary {
  std::string name;
  services::TextPlace place;      // of the later entry
  std::size_t firstLine = 0;      // of the first entry
  bool operator==(const RepeatedLibrary&) const = default;
};

// A match of a library's pattern that is no regular file, and so is no source.
struct SkippedMatch {
  std::string pattern;           // as configured
  std::string path;              // as found
  std::string kind;              // "a directory", "a dangling link", ...
  services::TextPlace place;     // of the pattern
  bool operator==(const SkippedMatch&) const = default;
};

// A pattern without wildcards that names nothing: a file moved or misspelt.
struct MissingPath {
  std::string pattern;           // as configured
  services::TextPlace place;     // of the pattern
  bool operator==(const MissingPath&) const = default;
};

// Whether the project has the standard library `std` whose package `standard` every unit uses.
enum class StandardLibrary { Declared, NotConfigured, WithoutStandard };

// What the check of a found configuration file reports.
struct ConfigSummary {
  std::string configFile;                                 // as it was named or found
  std::optional<std::vector<LibraryFiles>> libraryFiles;  // absent without a `Libraries` section
  std::vector<UnknownKey> unknownRootKeys{};
  std::vector<UnknownKey> unknownLintKeys{};
  std::vector<NestedUnknownKeys> unknownNestedKeys{};  // in document order
  std::vector<UnconfiguredLibrary> unconfiguredLibraries{};  // by name
  std::vector<MissingPackage> missingPackages{};             // by library, then package
  std::vector<DoubledUnit> doubledUnits{};                   // in the order of the libraries, then by name
  std::vector<RepeatedLibrary> repeatedLibraries{};          // in document order
  std::vector<SkippedMatch> skippedMatches{};                // in document order
  // Told only where some library has files: without sources nothing needs `std`.
  StandardLibrary standardLibrary = StandardLibrary::Declared;
  services::TextPlace librariesPlace{};  // of the `Libraries` key
  std::vector<MissingPackage> missingEntities{};  // by library, then entity
  std::vector<MissingPath> missingPaths{};        // in document order
  // The extension the project's sources take, which a pattern the report proposes names.
  std::string sourceExtension = ".vhd";
  bool operator==(const ConfigSummary&) const = default;
};

struct NoConfig {
  bool operator==(const NoConfig&) const = default;
};

using ConfigStatus = std::variant<NoConfig, ConfigSummary>;

// The root keys and lint keys that the configuration decoder reads, spelled as it reads them.
extern const std::array<std::string_view, 6> kKnownRootKeys;
extern const std::array<std::string_view, 21> kKnownLintKeys;

// The keys of a mapping that are not known, in document order, with their places; compared
// exactly. None for a value that is no mapping (or null).
std::vector<UnknownKey> unknownKeys(std::span<const std::string_view> known, const services::ConfigValue* mapping);

// "Found configuration file at: <path>" and a blank line: the report's first lines, also when the
// file fails to load.
std::string checkConfigHeading(const std::string& configFile);

// Prints the report of the `check-config` command on `out`, and its errors on `err`, where a job
// that keeps or discards the report still shows them; problems in red, "Config OK" in blue. True
// when it reported an error: no configuration file, or none with a `Libraries` section. Unknown keys,
// libraries without files or listed twice, matches that are no files, a missing `std` and units
// declared in several files are warnings, each on a line of its own that begins with the file and
// the place ("corvane-config.yaml:6:1: warning: unknown key \"Tag\" at the root level"), in the
// order of the file; then the libraries the sources name and the configuration lacks, and the
// packages they use that no file declares, at the first place that names each. The servers work
// with them all the same, and the verdict counts them ("Config OK, with 2 warnings").
bool checkConfigReport(std::ostream& out, std::ostream& err, const ConfigStatus& status);

}  // namespace corvane::app
