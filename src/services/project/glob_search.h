#pragma once

// Searching a directory tree for the paths a glob pattern matches.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/io/enclosing_directories.h"
#include "services/project/glob_pattern.h"

namespace corvane::services {

// Every path below `directory` (files and directories alike) whose path
// relative to `directory` the pattern matches, each written as `directory`,
// one "/" and the relative path. A directory's own entries come in name
// order, followed by the matches inside its subdirectories, one after another. Symbolic links to
// directories are followed, but no directory is listed twice, so links cannot make the walk loop,
// and none that holds `directory` (a link to its parent or to "/" leads out of the tree to what
// surrounds it, the whole file system at worst). Directories that are missing or cannot be read
// add nothing.
std::vector<std::string> globSearch(const GlobPattern& pattern, const std::string& directory);

// A path a search found, with the size of the file when the search took its status on the way (a
// regular file), -1 otherwise.
struct GlobMatch {
  std::string path;
  std::int64_t size = -1;
};

// globSearch over one directory for several patterns, each directory listed once for all of them
// (what is added to the tree between two searches of one searcher goes unseen). A pattern without
// wildcards names one path: it is looked up instead of walked, and found whenever it names
// something, also through a link to a directory above it that the walk does not list twice.
class GlobSearcher {
 public:
  explicit GlobSearcher(std::string directory);
  std::vector<std::string> find(const GlobPattern& pattern);
  std::vector<GlobMatch> findWithSizes(const GlobPattern& pattern);
  // The matches of findWithSizes, each handed to `found` as soon as the search meets it.
  void forEachMatch(const GlobPattern& pattern, const std::function<void(GlobMatch)>& found);
  // The same for several patterns in one walk, each match with the place of its pattern among
  // them: the matches of one pattern come in the order forEachMatch gives, those of different ones
  // interleaved; a path that several match comes once for each.
  void forEachMatchOfEach(const std::vector<GlobPattern>& patterns,
                          const std::function<void(std::size_t pattern, GlobMatch)>& found);

 private:
  enum class EntryType : std::uint8_t { Directory, RegularFile, Other, Unknown };  // Unknown: a link, or untold
  struct Entry {
    std::string name;
    EntryType type;
  };
  struct Listing {
    std::optional<DirectoryId> id;  // absent where the directory could not be read
    std::vector<Entry> entries;
  };

  std::vector<GlobMatch> findLiteral(const std::string& literal);
  void walk(const std::vector<const GlobPattern*>& patterns,
            const std::function<void(std::size_t pattern, GlobMatch)>& found);
  const Listing& listingOf(const std::string& path);

  std::string directory_;
  std::map<std::string, Listing> listings_;  // by the path opened
};

// `directory` + "/" + `relative`, without a second "/" when the directory
// already ends with one.
std::string joinUnder(const std::string& directory, const std::string& relative);

}  // namespace corvane::services
