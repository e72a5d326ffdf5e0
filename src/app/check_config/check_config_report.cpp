#include "app/check_config/check_config_report.h"

#include <algorithm>

#include "app/common/quoted_text.h"
#include "app/common/terminal_output.h"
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

bool foundConfigReport(std::ostream& out, const ConfigSummary& summary) {
  plainLine(out, checkConfigHeading(summary.configDir));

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
        printColouredLine(out, Colour::Red, line);
      } else {
        plainLine(out, line);
      }
    }
    plainLine(out, "");
  }
  if (!summary.unknownRootKeys.empty())
    printColouredLine(out, Colour::Red,
                      "Unknown keys at configuration root level: " + renderKeyList(summary.unknownRootKeys) + "\n");
  if (!summary.unknownLintKeys.empty())
    printColouredLine(out, Colour::Red,
                      "Unrecognised linting options: " + renderKeyList(summary.unknownLintKeys) + "\n");
  for (const NestedUnknownKeys& nested : summary.unknownNestedKeys)
    printColouredLine(out, Colour::Red, "Unknown keys in " + nested.where + ": " + renderKeyList(nested.keys) + "\n");
  warnings += summary.unknownRootKeys.size() + summary.unknownLintKeys.size();
  for (const NestedUnknownKeys& nested : summary.unknownNestedKeys) warnings += nested.keys.size();

  if (summary.libraryFiles) printColouredLine(out, Colour::Blue, verdict(warnings));
  return !summary.libraryFiles;
}

}  // namespace

std::string checkConfigHeading(const std::string& configDirectory) {
  return "Found configuration file at: " + configDirectory + "\n";
}

std::vector<std::string> unknownKeys(std::span<const std::string_view> known, const std::vector<std::string>& keys) {
  std::vector<std::string> unknown;
  for (const std::string& key : keys)
    if (std::find(known.begin(), known.end(), key) == known.end()) unknown.push_back(key);
  return unknown;
}

std::string renderKeyList(const std::vector<std::string>& keys) {
  std::string list = "[";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) list += ',';
    list += quotedText(keys[i]);
  }
  return list + "]";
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
