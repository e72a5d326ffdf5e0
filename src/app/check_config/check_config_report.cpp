/*
 * Turns the gathered status of a configuration into the text of a check: a heading, the libraries
 * with their file counts, the warnings and a verdict. `checkConfigReport` settles the case of no
 * configuration itself and passes a summary on to `foundConfigReport`, which has
 * `configurationWarnings` collect and sort what concerns the configuration file, then prints the
 * findings placed in other files. One running count covers both groups and feeds the verdict. The
 * boolean result is true for failure, which means no configuration or no Libraries section;
 * warnings alone leave it false.
 */
#include "app/check_config/check_config_report.h"

#include <algorithm>

#include "app/check_config/quoted_text.h"
#include "app/inputs/lint_inputs.h"
#include "app/terminal/terminal_output.h"
#include "parser/lexical/name_key.h"
#include "services/config/lint_config.h"
#include "services/project/glob_pattern.h"

namespace corvane::app {

const std::array<std::string_view, 6> kKnownRootKeys = {"Lint",          "TypeCheck", "Tags",
                                                        "CheckOnChange", "Libraries", "FancySyntaxErrors"};

// Read from the decoder's own table, so that no key can be known here and not decoded.
const std::array<std::string_view, 21> kKnownLintKeys = [] {
  // The array's size is written by hand, and the transform below writes one key per table entry
  // without a bounds check. A table that grew would write past the end, and one that shrank would
  // leave empty keys that count as known, so a mismatch stops the build.
  static_assert(std::tuple_size_v<decltype(services::kLintItems)> + 1 == 21);
  std::array<std::string_view, 21> keys{};
  std::transform(services::kLintItems.begin(), services::kLintItems.end(), keys.begin(),
                 [](const services::LintItemSpec& item) { return item.configKey; });
  // The threshold key has no entry in `kLintItems`, so it takes the extra last slot that the
  // assertion's + 1 allows for.
  keys.back() = services::kThresholdKey;
  return keys;
}();

namespace {

void plainLine(std::ostream& out, std::string_view text) { out << text << '\n'; }

// Serves both the plain listing and the warning for an empty library, so a count of 0 must read
// well too: "0 files", "1 file", "2 files".
std::string libraryLine(const LibraryFiles& library) {
  const std::size_t count = library.files.size();
  return "Library " + quotedText(library.name) + " contains " + std::to_string(count) + (count == 1 ? " file" : " files");
}

std::string joined(const std::vector<std::string>& texts) {
  std::string line;
  for (const std::string& text : texts) line += (line.empty() ? "" : ", ") + text;
  return line;
}

// Being a plain `const char*`, it can't be added to a string literal, hence the `std::string`
// around the left operand where it is used.
constexpr const char* kStandardNames = "the names of std.standard (NATURAL, STRING, TIME) answer nothing";

// The hint at the end depends on `match.kind` being exactly "a directory"; rewording that text
// where matches are gathered would silently drop the hint.
std::string skippedMatchText(const SkippedMatch& match, const std::string& extension) {
  std::string text = quotedText(match.pattern) + " matches " + match.path + ": skipped, not a regular file (" +
                     match.kind + ")";
  // A folder named as it stands was meant for the sources below it.
  if (match.kind == "a directory" && services::GlobPattern::compile(match.pattern).literalPath())
    text += ": give a pattern such as '" + folderPattern(match.pattern, extension) + "'";
  return text;
}

// Of a unit that several files declare: the file that answers, and how to have another answer.
std::string doubledUnitText(const DoubledUnit& unit) {
  // Needs at least one file in `unit.files`. The order matters as well: the first is reported as
  // the one that answers, so files a, b and c give "declared in 3 files: a answers, not b, c".
  std::vector<std::string> others(unit.files.begin() + 1, unit.files.end());
  return unit.kind + " " + quotedText(unit.unit) + " of library " + quotedText(unit.library) + " is declared in " +
         std::to_string(unit.files.size()) + " files: " + unit.files.front() + " answers, not " + joined(others) +
         "; to have another answer, leave the others out of the library's paths (see \"Leaving files out\" in "
         "corvane's README)";
}

std::string verdict(std::size_t warnings) {
  if (warnings == 0) return "Config OK";
  return "Config OK, with " + std::to_string(warnings) + (warnings == 1 ? " warning" : " warnings");
}

// "<file>:<line>:<column>: warning: <text>", as compilers write theirs; without line and column
// where the file did not say.
std::string warningLine(const std::string& file, const services::TextPlace& place, const std::string& text) {
  // With file c.yaml and place 3:5 this gives "c.yaml:3:5: warning: ..."; a line of 0 means the
  // place is unknown, and the column is then left out too.
  std::string line = file;
  if (place.line > 0) line += ":" + std::to_string(place.line) + ":" + std::to_string(place.column);
  return line + ": warning: " + text;
}

// Keeps the place apart from the text, so that warnings gathered kind by kind can be sorted before
// they are printed.
struct Warning {
  services::TextPlace place;
  std::string text;
};

// `where` is appended as it stands, so it is either empty or begins with a space.
void addKeyWarnings(std::vector<Warning>& warnings, const std::vector<UnknownKey>& keys, const std::string& what,
                    const std::string& where) {
  for (const UnknownKey& key : keys) warnings.push_back({key.place, what + " " + quotedText(key.key) + where});
}

// The warnings about the configuration file itself, in the order of the file.
std::vector<Warning> configurationWarnings(const ConfigSummary& summary) {
  std::vector<Warning> warnings;
  // Empty libraries become warnings here, and `foundConfigReport` lists only the others, so each
  // library is told once.
  if (summary.libraryFiles)
    for (const LibraryFiles& library : *summary.libraryFiles)
      if (library.files.empty()) warnings.push_back({library.place, libraryLine(library)});
  addKeyWarnings(warnings, summary.unknownRootKeys, "unknown key", " at the root level");
  addKeyWarnings(warnings, summary.unknownLintKeys, "unknown lint item", "");
  for (const NestedUnknownKeys& nested : summary.unknownNestedKeys)
    addKeyWarnings(warnings, nested.keys, "unknown key", " in " + nested.where);
  for (const RepeatedLibrary& library : summary.repeatedLibraries)
    warnings.push_back({library.place, "library " + quotedText(library.name) + " is listed again (first at line " +
                                           std::to_string(library.firstLine) + "): the files of both entries are joined"});
  for (const SkippedMatch& match : summary.skippedMatches)
    warnings.push_back({match.place, skippedMatchText(match, summary.sourceExtension)});
  for (const MissingPath& path : summary.missingPaths)
    warnings.push_back({path.place, quotedText(path.pattern) + " names no file"});
  // With no std entry to point at, the warning takes the place of the Libraries section itself.
  if (summary.standardLibrary == StandardLibrary::NotConfigured)
    warnings.push_back({summary.librariesPlace, std::string("no library \"std\" in Libraries: ") + kStandardNames});
  if (summary.standardLibrary == StandardLibrary::WithoutStandard && summary.libraryFiles)
    for (const LibraryFiles& library : *summary.libraryFiles)
      if (parser::nameKey(library.name) == "std")
        warnings.push_back({library.place, std::string("no file of library \"std\" declares the package "
                                                       "\"standard\": ") + kStandardNames});
  if (summary.libraryFiles)
    for (const DoubledUnit& unit : summary.doubledUnits)
      for (const LibraryFiles& library : *summary.libraryFiles)
        if (parser::nameKey(library.name) == unit.library) {
          // Placed at the first library entry whose key matches; the break keeps it to one warning
          // per unit even if several entries share that key.
          warnings.push_back({library.place, doubledUnitText(unit)});
          break;
        }
  // Compares line first, then column, so 3:9 comes before 10:1. Warnings without a known line (0)
  // come first, and those at the same place keep the order they were added in.
  std::stable_sort(warnings.begin(), warnings.end(), [](const Warning& a, const Warning& b) {
    return std::pair(a.place.line, a.place.column) < std::pair(b.place.line, b.place.column);
  });
  return warnings;
}

bool foundConfigReport(std::ostream& out, std::ostream& err, const ConfigSummary& summary) {
  plainLine(out, checkConfigHeading(summary.configFile));

  if (!summary.libraryFiles) {
    out.flush();  // the heading before the error, where both streams go to one log
    printColouredLine(err, Colour::Red,
                      "Error: no \"Libraries\" section. This section is compulsory: it names each library "
                      "and the patterns of its source files (see Configuration in corvane's README).\n");
  } else {
    for (const LibraryFiles& library : *summary.libraryFiles)
      if (!library.files.empty()) plainLine(out, libraryLine(library));
    plainLine(out, "");
  }
  std::vector<Warning> warnings = configurationWarnings(summary);
  for (const Warning& warning : warnings)
    printColouredLine(out, Colour::Red, warningLine(summary.configFile, warning.place, warning.text));
  // Starts from the configuration's own warnings and grows with each one printed below, since
  // those go straight out without joining the sorted list.
  std::size_t count = warnings.size();
  for (const UnconfiguredLibrary& library : summary.unconfiguredLibraries) {
    printColouredLine(out, Colour::Red,
                      warningLine(library.file, library.place,
                                  "library " + quotedText(library.name) +
                                      " is not in the configuration's Libraries: its units answer nothing"));
    ++count;
  }
  for (const MissingPackage& package : summary.missingPackages) {
    // Told above with the library.
    if (package.library == "std" && package.package == "standard" && summary.standardLibrary != StandardLibrary::Declared)
      continue;
    printColouredLine(out, Colour::Red,
                      warningLine(package.file, package.place,
                                  "no file of library " + quotedText(package.library) + " declares the package " +
                                      quotedText(package.package) + ": its names answer nothing"));
    ++count;
  }
  // Entities reuse the `MissingPackage` type, so `entity.package` holds the entity's name here.
  for (const MissingPackage& entity : summary.missingEntities) {
    printColouredLine(out, Colour::Red,
                      warningLine(entity.file, entity.place,
                                  "no file of library " + quotedText(entity.library) + " declares the entity " +
                                      quotedText(entity.package) + ": its instantiations answer nothing"));
    ++count;
  }
  if (count > 0) plainLine(out, "");

  // Without a Libraries section the warnings are still printed, but no verdict follows, as it
  // would say "Config OK" after an error.
  if (summary.libraryFiles) printColouredLine(out, Colour::Blue, verdict(count));
  return !summary.libraryFiles;
}

}  // namespace

std::string checkConfigHeading(const std::string& configFile) {
  // Ends in a newline of its own; `plainLine` adds another, which leaves a blank line below the
  // heading.
  return "Found configuration file at: " + configFile + "\n";
}

std::vector<UnknownKey> unknownKeys(std::span<const std::string_view> known, const services::ConfigValue* mapping) {
  std::vector<UnknownKey> unknown;
  // A section that is absent or isn't a mapping has no keys to judge, so it yields an empty list
  // rather than an error.
  if (mapping == nullptr || mapping->kind() != services::ValueKind::Object) return unknown;
  // Names are compared exactly, so "lint" is unknown where "Lint" is known. The result follows the
  // order of `members()`.
  for (const auto& member : mapping->members())
    if (std::find(known.begin(), known.end(), member.first) == known.end())
      unknown.push_back({member.first, mapping->keyPlace(member.first)});
  return unknown;
}

bool checkConfigReport(std::ostream& out, std::ostream& err, const ConfigStatus& status) {
  if (std::holds_alternative<NoConfig>(status)) {
    printColouredLine(err, Colour::Red,
                      "Error: could not find configuration file. Make sure it is called \"corvane-config.yaml\" and "
                      "stands in the working directory or one of its parents, or name it with -c FILE.");
    return true;
  }
  return foundConfigReport(out, err, std::get<ConfigSummary>(status));
}

}  // namespace corvane::app
