/*
 * Gathers everything the report needs about a loaded configuration into one ConfigSummary and
 * passes it on for printing. summariseConfig drives the helpers: the file search comes first, and
 * the later steps work on the files and skipped matches it yields. The helpers read the
 * `Libraries` section in two parallel forms, the decoded mappings for names and patterns and the
 * raw value tree for lines and columns, matched by index. The searches for unknown keys need the
 * raw tree alone and so run even without that section.
 */
#include "app/check_config/config_summary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/check_config/source_checks.h"
#include "services/config/tag_kinds.h"
#include "services/project/glob_pattern.h"
#include "parser/lexical/name_key.h"
#include "services/project/source_discovery.h"
#include "services/project/source_entry.h"

namespace corvane::app {

namespace {

// Null when there is no sequence or the index lies past its end, so that lookups can be chained
// into placeOf without checks in between. The pointer does not own the element.
const services::ConfigValue* entryAt(const services::ConfigValue* entries, std::size_t i) {
  if (entries == nullptr || entries->kind() != services::ValueKind::Array || i >= entries->elements().size())
    return nullptr;
  return entries->elements()[i].get();
}

// A null value gives a default place instead of failing, so a lookup that found nothing still
// yields a summary entry.
services::TextPlace placeOf(const services::ConfigValue* value) {
  if (value == nullptr) return {};
  return {value->line(), value->column()};
}

// The place of a library's `p`-th pattern, else of its entry.
services::TextPlace patternPlace(const services::ConfigValue* entry, std::size_t p) {
  // Where `paths` is absent or no sequence, entryAt gives null and the place falls back to the
  // entry itself.
  const services::ConfigValue* paths = entry != nullptr && entry->kind() == services::ValueKind::Object ? entry->find("paths") : nullptr;
  const services::ConfigValue* pattern = entryAt(paths, p);
  return placeOf(pattern != nullptr ? pattern : entry);
}

// The files of each library, with the place of its entry (the entries are decoded one library
// each, in order), and the matches that are no source files.
std::vector<LibraryFiles> libraryFiles(const std::vector<services::LibMapping>& libraries,
                                       const std::string& configDirectory, const services::ConfigValue* entries,
                                       std::vector<SkippedMatch>& skipped) {
  // Filled in the order of `libraries`, so an index into the request is also an index into
  // `libraries` and the raw entries; the callback and the loop below both rely on that.
  std::vector<services::LibraryPaths> request;
  for (const services::LibMapping& library : libraries) request.push_back({library.name, library.paths});
  auto onSkipped = [&](std::size_t library, std::size_t path, const std::string& match) {
    skipped.push_back({libraries[library].paths[path], match, std::string(services::nonSourceKind(match)),
                       patternPlace(entryAt(entries, library), path)});
  };
  std::vector<LibraryFiles> found;
  for (services::LibraryPaths& files :
       services::findVhdlFiles(configDirectory, services::homeDirectory(), request, onSkipped)) {
    // One element is added per turn, so the size before the push_back is the index of the library
    // in hand: 0 for the first, 1 for the second. Taken after it, each place would be that of the
    // next entry.
    services::TextPlace place = placeOf(entryAt(entries, found.size()));
    found.push_back({std::move(files.library), std::move(files.paths), place});
  }
  return found;
}

// The patterns without wildcards that name nothing, found where the search looks: below the
// configuration's directory, the home directory for "~/", or as written when absolute.
std::vector<MissingPath> missingPaths(const std::vector<services::LibMapping>& libraries,
                                      const std::string& configDirectory, const services::ConfigValue* entries) {
  std::vector<MissingPath> missing;
  for (std::size_t library = 0; library < libraries.size(); ++library) {
    const std::vector<std::string>& patterns = libraries[library].paths;
    for (std::size_t p = 0; p < patterns.size(); ++p) {
      std::optional<std::string> literal = services::GlobPattern::compile(patterns[p]).literalPath();
      // A pattern with wildcards has no literal path and is not reported here, even when it
      // matches nothing. The empty text is dropped too, because path.front() below needs a
      // character.
      if (!literal || literal->empty()) continue;
      std::string path = services::expandTilde(services::homeDirectory(), *literal);
      // Has to follow the tilde's expansion, which can turn the pattern into an absolute path.
      // With the directory "/proj", "src/a.vhd" becomes "/proj/src/a.vhd", while "/lib/a.vhd"
      // stays as it is.
      if (path.front() != '/') path = configDirectory + "/" + path;
      std::error_code failed;
      // symlink_status looks at the link itself, not its target, so a dangling link counts as
      // present and is not reported as a missing path. The error code keeps a failed lookup from
      // throwing.
      if (!std::filesystem::exists(std::filesystem::symlink_status(path, failed)))
        missing.push_back({patterns[p], patternPlace(entryAt(entries, library), p)});
    }
  }
  return missing;
}

// ".vhdl" where most of the sources found, or below the folders named as patterns, end so; else
// ".vhd". A folder is looked into only so far.
std::string sourceExtension(const std::vector<LibraryFiles>& libraries, const std::vector<SkippedMatch>& skipped) {
  constexpr std::size_t kEntriesLooked = 4096;
  std::size_t vhd = 0;
  std::size_t vhdl = 0;
  // A path adds to one counter at most, since a name ending in ".vhdl" does not end in ".vhd".
  // Mixed case such as ".Vhd" counts for neither.
  auto count = [&](std::string_view path) {
    if (path.ends_with(".vhdl") || path.ends_with(".VHDL")) ++vhdl;
    if (path.ends_with(".vhd") || path.ends_with(".VHD")) ++vhd;
  };
  for (const LibraryFiles& library : libraries)
    for (const std::string& file : library.files) count(file);
  for (const SkippedMatch& match : skipped) {
    // Compared with the text that nonSourceKind gave in libraryFiles, so the two wordings must
    // stay equal.
    if (match.kind != "a directory") continue;
    std::error_code failed;
    std::size_t looked = 0;
    // An error ends the walk of this folder quietly and keeps what was counted so far. The limit
    // holds for each folder separately and counts every entry visited, subfolders included.
    for (auto entry = std::filesystem::recursive_directory_iterator(
             match.path, std::filesystem::directory_options::skip_permission_denied, failed);
         !failed && entry != std::filesystem::recursive_directory_iterator() && looked < kEntriesLooked;
         entry.increment(failed), ++looked)
      count(entry->path().native());
  }
  // A tie goes to ".vhd", also when nothing was counted: 3 against 2 for ".vhdl" gives ".vhdl", 2
  // against 2 gives ".vhd".
  return vhdl > vhd ? ".vhdl" : ".vhd";
}

// The entries of `Libraries` whose name an earlier entry has (compared case-blind).
std::vector<RepeatedLibrary> repeatedLibraries(const std::vector<LibraryFiles>& libraries) {
  std::vector<RepeatedLibrary> repeated;
  std::map<std::string, std::size_t> firstLines;
  for (const LibraryFiles& library : libraries) {
    auto [first, added] = firstLines.emplace(parser::nameKey(library.name), library.place.line);
    if (!added) repeated.push_back({library.name, library.place, first->second});
  }
  return repeated;
}

// A missing library entry is told before a missing package, so WithoutStandard implies that `std`
// is configured. The flag comes from the parsed sources, not from file names.
StandardLibrary standardLibrary(const std::vector<LibraryFiles>& libraries, bool standardDeclared) {
  bool hasStd = std::any_of(libraries.begin(), libraries.end(),
                            [](const LibraryFiles& library) { return parser::nameKey(library.name) == "std"; });
  if (!hasStd) return StandardLibrary::NotConfigured;
  return standardDeclared ? StandardLibrary::Declared : StandardLibrary::WithoutStandard;
}

// A key absent from these lists is reported as unknown even if the decoder reads it, so they have
// to change together with the decoder.
constexpr std::array<std::string_view, 2> kLibraryKeys = {"name", "paths"};
constexpr std::array<std::string_view, 2> kLintItemKeys = {"enabled", "severity"};

// The last slot is reserved for the one key that is no switch, so the array must be one longer
// than kTagKindSwitches; a new switch needs a larger size here.
const std::array<std::string_view, 15> kTagsKeys = [] {
  std::array<std::string_view, 15> keys{};
  for (std::size_t i = 0; i < services::kTagKindSwitches.size(); ++i) keys[i] = services::kTagKindSwitches[i].key;
  keys.back() = "InstanceIgnoreRegex";
  return keys;
}();

// Adds a group only when it has keys, so a mapping without unknown keys leaves no empty entry. A
// value that is no mapping, such as a lint item given as a plain scalar, adds nothing either.
void noteUnknown(std::vector<NestedUnknownKeys>& found, std::string where, std::span<const std::string_view> known,
                 const services::ConfigValue* value) {
  std::vector<UnknownKey> unknown = unknownKeys(known, value);
  if (!unknown.empty()) found.push_back({std::move(where), std::move(unknown)});
}

// The mappings below the root and the lint section whose keys the decoder reads: each library,
// each lint item given as a mapping, and the tag switches.
std::vector<NestedUnknownKeys> unknownNestedKeys(const services::ConfigValue& document) {
  std::vector<NestedUnknownKeys> found;
  if (const services::ConfigValue* lint = document.find("Lint"); lint && lint->kind() == services::ValueKind::Object)
    for (const auto& [key, item] : lint->members()) {
      // The threshold is a known lint key but no lint item. Keys that are not known at all are
      // left to unknownLintKeys, so their contents are not reported a second time.
      bool lintItem = key != services::kThresholdKey &&
                      std::find(kKnownLintKeys.begin(), kKnownLintKeys.end(), key) != kKnownLintKeys.end();
      if (lintItem) noteUnknown(found, "Lint." + key, kLintItemKeys, item.get());
    }
  if (const services::ConfigValue* libraries = document.find("Libraries");
      libraries && libraries->kind() == services::ValueKind::Array)
    for (std::size_t i = 0; i < libraries->elements().size(); ++i)
      noteUnknown(found, "Libraries[" + std::to_string(i) + "]", kLibraryKeys, libraries->elements()[i].get());
  noteUnknown(found, "Tags", kTagsKeys, document.find("Tags"));
  return found;
}

}  // namespace

ConfigStatus summariseConfig(const std::optional<ProjectConfiguration>& configuration) {
  if (!configuration) return NoConfig{};
  const services::ConfigValue& document = *configuration->loaded.value;
  ConfigSummary summary;
  summary.configFile = configuration->path;
  // Without the section libraryFiles stays without a value, which the report treats as an error;
  // an empty list still counts as a section.
  if (const auto& libraries = configuration->loaded.config.Libraries) {
    summary.librariesPlace = document.keyPlace("Libraries");
    // Must run before sourceExtension, which reads the skippedMatches filled here as well as the
    // files.
    summary.libraryFiles =
        libraryFiles(*libraries, configuration->directory, document.find("Libraries"), summary.skippedMatches);
    summary.repeatedLibraries = repeatedLibraries(*summary.libraryFiles);
    summary.missingPaths = missingPaths(*libraries, configuration->directory, document.find("Libraries"));
    summary.sourceExtension = sourceExtension(*summary.libraryFiles, summary.skippedMatches);
    SourceFindings sources = checkSources(*summary.libraryFiles, *libraries, configuration->directory);
    // With no file in any library the summary keeps its default, Declared, and so no warning about
    // `std` arises.
    const bool anyFile = std::any_of(summary.libraryFiles->begin(), summary.libraryFiles->end(),
                                     [](const LibraryFiles& library) { return !library.files.empty(); });
    if (anyFile) summary.standardLibrary = standardLibrary(*summary.libraryFiles, sources.standardDeclared);
    summary.doubledUnits = std::move(sources.doubledUnits);
    summary.unconfiguredLibraries = std::move(sources.unconfiguredLibraries);
    summary.missingPackages = std::move(sources.missingPackages);
    summary.missingEntities = std::move(sources.missingEntities);
  }
  summary.unknownRootKeys = unknownKeys(kKnownRootKeys, &document);
  summary.unknownLintKeys = unknownKeys(kKnownLintKeys, document.find("Lint"));
  summary.unknownNestedKeys = unknownNestedKeys(document);
  return summary;
}

// The summary is complete before the report starts, so an exception while gathering leaves both
// streams untouched.
bool checkConfigCommand(std::ostream& out, std::ostream& err, const std::optional<ProjectConfiguration>& configuration) {
  return checkConfigReport(out, err, summariseConfig(configuration));
}

}  // namespace corvane::app
