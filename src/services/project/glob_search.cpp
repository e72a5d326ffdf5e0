#include "services/project/glob_search.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "services/io/pseudo_file_system.h"

namespace corvane::services {
namespace {

// The status of `path`, following links; absent where it has none.
std::optional<struct stat> statusOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status;
}

}  // namespace

std::string joinUnder(const std::string& directory, const std::string& relative) {
  if (directory.empty() || directory.back() == '/') return directory + relative;
  return directory + "/" + relative;
}

GlobSearcher::GlobSearcher(std::string directory) : directory_(std::move(directory)) {}

// The path itself, looked up whatever links lead to it: a path that names a file is that file, also
// through a link to a directory above it, which a walk would not list again.
std::vector<GlobMatch> GlobSearcher::findLiteral(const std::string& literal) {
  if (literal.empty() || literal.front() == '/' || literal.back() == '/') return {};
  for (std::size_t start = 0;;) {
    std::size_t slash = literal.find('/', start);
    std::string_view component = std::string_view(literal).substr(start, slash - start);
    if (component == "." || component == "..") return {};
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string path = joinUnder(directory_, literal);
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return {};
  return {{std::move(path), S_ISREG(status.st_mode) ? static_cast<std::int64_t>(status.st_size) : -1}};
}

std::vector<std::string> globSearch(const GlobPattern& pattern, const std::string& directory) {
  return GlobSearcher(directory).find(pattern);
}

std::vector<std::string> GlobSearcher::find(const GlobPattern& pattern) {
  std::vector<std::string> paths;
  forEachMatch(pattern, [&](GlobMatch match) { paths.push_back(std::move(match.path)); });
  return paths;
}

std::vector<GlobMatch> GlobSearcher::findWithSizes(const GlobPattern& pattern) {
  std::vector<GlobMatch> matches;
  forEachMatch(pattern, [&](GlobMatch match) { matches.push_back(std::move(match)); });
  return matches;
}

void GlobSearcher::forEachMatch(const GlobPattern& pattern, const std::function<void(GlobMatch)>& found) {
  if (std::optional<std::string> literal = pattern.literalPath()) {
    for (GlobMatch& match : findLiteral(*literal)) found(std::move(match));
    return;
  }
  walk({&pattern}, [&](std::size_t, GlobMatch match) { found(std::move(match)); });
}

void GlobSearcher::forEachMatchOfEach(const std::vector<GlobPattern>& patterns,
                                      const std::function<void(std::size_t pattern, GlobMatch)>& found) {
  std::vector<const GlobPattern*> walked(patterns.size(), nullptr);
  bool anyWalked = false;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (std::optional<std::string> literal = patterns[i].literalPath()) {
      for (GlobMatch& match : findLiteral(*literal)) found(i, std::move(match));
    } else {
      walked[i] = &patterns[i];
      anyWalked = true;
    }
  }
  if (anyWalked) walk(walked, found);
}

// Lists a directory the first time it is asked for, and hands back the same listing after, so that
// several patterns over one tree read it once. Entries come in name order; the system's entry type
// spares a status for what is plainly a directory or a regular file.
const GlobSearcher::Listing& GlobSearcher::listingOf(const std::string& path) {
  auto [at, added] = listings_.try_emplace(path);
  Listing& listing = at->second;
  if (!added) return listing;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return listing;
  struct stat status {};
  // A pseudo file system holds no sources: not walked.
  if (::fstat(::dirfd(dir), &status) != 0 || onPseudoFileSystem(::dirfd(dir))) {
    ::closedir(dir);
    return listing;
  }
  listing.id = {status.st_dev, status.st_ino};
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    const EntryType type = entry->d_type == DT_DIR   ? EntryType::Directory
                           : entry->d_type == DT_REG ? EntryType::RegularFile
                           : entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN ? EntryType::Unknown
                                                                                     : EntryType::Other;
    listing.entries.push_back({std::string(name), type});
  }
  ::closedir(dir);
  std::sort(listing.entries.begin(), listing.entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return listing;
}

namespace {

// Those of `patterns` (null where not walked) that name `directory` without a wildcard; null for
// the others.
std::vector<const GlobPattern*> namingPatterns(const std::vector<const GlobPattern*>& patterns,
                                               const std::string& directory) {
  std::vector<const GlobPattern*> naming(patterns.size(), nullptr);
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i] == nullptr) continue;
    const std::string named = patterns[i]->literalDirectories();
    if (named.starts_with(directory) && (named.size() == directory.size() || named[directory.size()] == '/'))
      naming[i] = patterns[i];
  }
  return naming;
}

}  // namespace

namespace {

// The patterns that may match in a directory or below it, by their places among a walk's patterns,
// in order; shared by the directories whose patterns are the same.
using LivePatterns = std::shared_ptr<const std::vector<std::size_t>>;

// The name that a pattern's literal directories `literal` want next below `directory`, where they
// go on below it; empty where any entry may match (they end at or above it).
std::string_view nextLiteralName(std::string_view literal, std::string_view directory) {
  if (literal.size() <= directory.size()) return {};
  if (!directory.empty()) {
    if (!literal.starts_with(directory) || literal[directory.size()] != '/') return {};
    literal.remove_prefix(directory.size() + 1);
  }
  return literal.substr(0, literal.find('/'));
}

}  // namespace

// `patterns` holds null for those not walked. Each directory looks only at the patterns that may
// match in it, and each entry only at those whose literal directories name it or end above it, so
// that a configuration of many libraries each in a folder of its own costs what its size does.
void GlobSearcher::walk(const std::vector<const GlobPattern*>& patterns,
                        const std::function<void(std::size_t pattern, GlobMatch)>& found) {
  const std::string& directory = directory_;
  std::vector<std::string> literals(patterns.size());
  auto all = std::make_shared<std::vector<std::size_t>>();
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    if (patterns[i] == nullptr) continue;
    literals[i] = patterns[i]->literalDirectories();
    all->push_back(i);
  }
  // The directory and those around it are listed again through a link only for the patterns that
  // name the link without a wildcard, as a literal path does, in a walk of their own from there on:
  // a wildcard never leads out of the tree to what surrounds it ("/" at worst), nor round it again.
  const std::set<DirectoryId> enclosing = enclosingDirectories(directory.empty() ? "." : directory);
  struct WalkScope {
    std::vector<const GlobPattern*> patterns;  // null for those not walked here
    std::set<DirectoryId> listed;
  };
  std::vector<WalkScope> scopes = {{patterns, enclosing}};
  struct PendingDirectory {
    std::string relative;  // to `directory`
    std::size_t scope;
    LivePatterns live;
  };
  // Directories still to list; the walk is depth first with an explicit stack, so deep trees
  // cannot exhaust the call stack.
  std::vector<PendingDirectory> pending = {{"", 0, std::move(all)}};
  std::vector<std::size_t> candidates;
  while (!pending.empty()) {
    PendingDirectory next = std::move(pending.back());
    pending.pop_back();
    const std::string& relativeDir = next.relative;
    std::string fsDir = relativeDir.empty() ? directory : joinUnder(directory, relativeDir);
    const Listing& listing = listingOf(fsDir.empty() ? "." : fsDir);
    if (!listing.id) continue;
    if (!relativeDir.empty() && !scopes[next.scope].listed.insert(*listing.id).second) {
      if (!enclosing.contains(*listing.id)) continue;
      std::vector<const GlobPattern*> naming = namingPatterns(scopes[next.scope].patterns, relativeDir);
      auto live = std::make_shared<std::vector<std::size_t>>();
      for (std::size_t i : *next.live)
        if (naming[i] != nullptr) live->push_back(i);
      if (live->empty()) continue;
      scopes.push_back({std::move(naming), enclosing});
      next.scope = scopes.size() - 1;
      next.live = std::move(live);
    }
    const std::vector<const GlobPattern*>& walked = scopes[next.scope].patterns;
    // Of the live patterns, those that look at every entry, and those that want one name.
    std::vector<std::size_t> everyEntry;
    std::unordered_map<std::string_view, std::vector<std::size_t>> byName;
    for (std::size_t i : *next.live) {
      const std::string_view name = nextLiteralName(literals[i], relativeDir);
      if (name.empty())
        everyEntry.push_back(i);
      else
        byName[name].push_back(i);
    }
    // Where every live pattern wants one name, only the entries of those names are looked at.
    std::vector<const Entry*> looked;
    if (everyEntry.empty()) {
      for (const auto& [name, wanting] : byName) {
        auto at = std::lower_bound(listing.entries.begin(), listing.entries.end(), name,
                                   [](const Entry& entry, std::string_view wanted) { return entry.name < wanted; });
        if (at != listing.entries.end() && at->name == name) looked.push_back(&*at);
      }
      std::sort(looked.begin(), looked.end());  // in the listing's order
    } else {
      for (const Entry& entry : listing.entries) looked.push_back(&entry);
    }
    std::vector<PendingDirectory> subdirectories;
    for (const Entry* each : looked) {
      const Entry& entry = *each;
      candidates.clear();
      auto named = byName.find(entry.name);
      if (named == byName.end()) {
        candidates = everyEntry;
      } else {
        std::merge(everyEntry.begin(), everyEntry.end(), named->second.begin(), named->second.end(),
                   std::back_inserter(candidates));
      }
      if (candidates.empty()) continue;
      std::string relative = relativeDir.empty() ? entry.name : relativeDir + "/" + entry.name;
      std::optional<struct stat> status;  // taken once, where the entry type does not tell
      bool statusTaken = false;
      for (std::size_t i : candidates) {
        if (!walked[i]->matches(relative)) continue;
        std::string path = joinUnder(directory, relative);
        if (!statusTaken && (entry.type == EntryType::RegularFile || entry.type == EntryType::Unknown)) {
          status = statusOf(path);
          statusTaken = true;
        }
        const bool regular = status && S_ISREG(status->st_mode);
        found(i, {std::move(path), regular ? static_cast<std::int64_t>(status->st_size) : -1});
      }
      if (entry.type == EntryType::Directory || entry.type == EntryType::Unknown) {
        auto below = std::make_shared<std::vector<std::size_t>>();
        for (std::size_t i : candidates)
          if (walked[i]->mayMatchBelow(relative)) below->push_back(i);
        if (below->empty()) continue;
        if (entry.type == EntryType::Unknown && !statusTaken) status = statusOf(joinUnder(directory, relative));
        if (entry.type == EntryType::Directory || (status && S_ISDIR(status->st_mode))) {
          LivePatterns live = *below == *next.live ? next.live : LivePatterns(std::move(below));
          subdirectories.push_back({std::move(relative), next.scope, std::move(live)});
        }
      }
    }
    // Pushed in reverse so that the first subdirectory is listed first.
    pending.insert(pending.end(), std::make_move_iterator(subdirectories.rbegin()),
                   std::make_move_iterator(subdirectories.rend()));
  }
}

}  // namespace corvane::services
