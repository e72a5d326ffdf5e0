#include "app/check_config/check_config_report.h"

#include <algorithm>

#include "app/check_config/quoted_text.h"
#include "app/terminal/terminal_output.h"
#include "services/config/lint_config.h"

namespace corvane::app {

const std::array<std::string_view, 6> kKnownRootKeys = {"Lint",          "TypeCheck", "Tags",
                                                        "CheckOnChange", "Libraries", "FancySyntaxErrors"};

// Read from the decoder's own table, so that no key can be known here and not decoded.
const std::array<std::string_view, 21> kKnownLintKeys = [] {
  static_assert(std::tuple_size_v<decltype(services::kLintItems)> + 1 == 21);
  std::array<std::string_view, 21> keys{};
  std::transform(services::kLintItems.begin(), services::kLintItems.end(), keys.begin(),
                 [](const services::LintItemSpec& item) { return item.configKey; });
  keys.back() = services::kThresholdKey;
  return keys;
}();

namespace {

// The project publishes no documentation web site: its user documentation is the README shipped
// with the sources, which documents the configuration file in its "Configuration" section.
constexpr std::string_view kDocumentationHost = "README.md";

void plainLine(std::ostream& out, std::string_view text) { out << text << '\n'; }

std::string verdict(std::size_t warnings) {
  if (warnings == 0) return "Config OK";
  return "Config OK, with " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

// "<file>:<line>:<column>: warning: <text>", as compilers write theirs; without line and column
// where the file did not say.
std::string warningLine(const std::string& file, const services::TextPlace& place, const std::string& text) {
  std::string line = file;
  if (place.line > 0) line += ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
  return line + ": warning: " + text;
}

// One red line per key; the number of lines.
std::size_t unknownKeyLines(std::ostream& out, const std::string& file, const std::vector<UnknownKey>& keys,
                            const std::string& what, const std::string& where) {
  for (const UnknownKey& key : keys)
    printColouredLine(out, Colour::Red, warningLine(file, key.place, what + " " + quotedText(key.key) + where));
  return keys.size();
}

bool foundConfigReport(std::ostream& out, const ConfigSummary& summary) {
  plainLine(out, checkConfigHeading(summary.configFile));

  std::size_t warnings = 0;
  if (!summary.libraryFiles) {
    printColouredLine(out, Colour::Red,
                      "Error: no \"Libraries\" section. This section is compulsory. See " +
                          std::string(kDocumentationHost) + "#configuration\n");
  } else {
    for (const LibraryFiles& library : *summary.libraryFiles) {
      std::string line = "Library \"" + library.name + "\" contains " + std::to_string(library.files.size()) +
                         " File(s)";
      if (library.files.empty()) {
        ++warnings;
        printColouredLine(out, Colour::Red, warningLine(summary.configFile, library.place, line));
      } else {
        plainLine(out, line);
      }
    }
    plainLine(out, "");
  }
  std::size_t keyWarnings = unknownKeyLines(out, summary.configFile, summary.unknownRootKeys, "unknown key",
                                            " at the root level");
  keyWarnings += unknownKeyLines(out, summary.configFile, summary.unknownLintKeys, "unknown lint item", "");
  for (const NestedUnknownKeys& nested : summary.unknownNestedKeys)
    keyWarnings += unknownKeyLines(out, summary.configFile, nested.keys, "unknown key", " in " + nested.where);
  if (keyWarnings > 0) plainLine(out, "");
  warnings += keyWarnings;

  if (summary.libraryFiles) printColouredLine(out, Colour::Blue, verdict(warnings));
  return !summary.libraryFiles;
}

}  // namespace

std::string checkConfigHeading(const std::string& configFile) {
  return "Found configuration file at: " + configFile + "\n";
}

std::vector<UnknownKey> unknownKeys(std::span<const std::string_view> known, const services::ConfigValue* mapping) {
  std::vector<UnknownKey> unknown;
  if (mapping == nullptr || mapping->kind() != services::ValueKind::Object) return unknown;
  for (const auto& member : mapping->members())
    if (std::find(known.begin(), known.end(), member.first) == known.end())
      unknown.push_back({member.first, mapping->keyPlace(member.first)});
  return unknown;
}

bool checkConfigReport(std::ostream& out, const ConfigStatus& status) {
  if (std::holds_alternative<NoConfig>(status)) {
    printColouredLine(out, Colour::Red,
                      "Error: could not find configuration file. Make sure is is called \"corvane-config.yaml\".");
    return true;
  }
  return foundConfigReport(out, std::get<ConfigSummary>(status));
}

}  // namespace corvane::app
