#include "services/project/file_rank.h"

#include <algorithm>
#include <tuple>

namespace corvane::services {
namespace {

// The components of a path from `at` on: the next one and whether it is the last.
struct Component {
  std::string_view name;
  bool last;
};

Component componentAt(std::string_view path, std::size_t at) {
  std::size_t slash = path.find('/', at);
  if (slash == std::string_view::npos) return {path.substr(at), true};
  return {path.substr(at, slash - at), false};
}

}  // namespace

bool walkListsBefore(std::string_view a, std::string_view b) {
  std::size_t at = 0;
  // The common directories first: up to the last "/" both share at the same place.
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    if (a[i] == '/') at = i + 1;
  }
  Component first = componentAt(a, at);
  Component second = componentAt(b, at);
  if (first.last != second.last) return first.last;
  if (first.name != second.name) return first.name < second.name;
  return a.size() < b.size();  // the same path, or nothing a walk lists twice
}

bool operator<(const FileRank& a, const FileRank& b) {
  if (a.library != b.library) return a.library < b.library;
  if (a.size != b.size) return a.size < b.size;
  // Listed later comes first.
  if (a.pattern != b.pattern) return a.pattern > b.pattern;
  return walkListsBefore(b.path, a.path);
}

FileRanking::FileRanking(std::vector<LibraryPatterns> libraries) : libraries_(std::move(libraries)) {
  for (std::size_t i = 0; i < libraries_.size(); ++i) entriesOf_[libraries_[i].library].push_back(i);
}

FileRankPtr FileRanking::rankOf(const std::string& library, const std::string& key, std::int64_t size) const {
  if (libraries_.empty()) return nullptr;
  // The library's configured paths, counted over every entry of that name, as its list is joined.
  std::size_t pattern = 0;
  std::size_t first = std::string::npos;
  static const std::vector<std::size_t> kNoEntries;
  auto found = entriesOf_.find(library);
  for (std::size_t i : found != entriesOf_.end() ? found->second : kNoEntries) {
    for (const GlobPattern& glob : libraries_[i].patterns) {
      if (first == std::string::npos && glob.matches(key)) first = pattern;
      ++pattern;
    }
  }
  return std::make_shared<const FileRank>(FileRank{library, size, first == std::string::npos ? pattern : first, key});
}

FileRankPtr FileRanking::rankOfParsed(const std::string& library, const std::string& key,
                                      const parser::ParseResult& parsed) const {
  return rankOf(library, key, parsed.text ? static_cast<std::int64_t>(parsed.text->size()) : 0);
}

std::vector<std::string> FileRanking::librariesOf(const std::string& found, const std::string& key) const {
  std::vector<std::string> libraries;
  for (const LibraryPatterns& entry : libraries_) {
    if (std::find(libraries.begin(), libraries.end(), entry.library) != libraries.end()) continue;
    for (const GlobPattern& glob : entry.patterns) {
      if (entry.library == found || glob.matches(key)) {
        libraries.push_back(entry.library);
        break;
      }
    }
  }
  if (std::find(libraries.begin(), libraries.end(), found) == libraries.end()) libraries.push_back(found);
  return libraries;
}

}  // namespace corvane::services
