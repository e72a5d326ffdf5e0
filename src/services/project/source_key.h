#pragma once

// One spelling for every source file: the key under which start-up, parse
// cache and file watcher all hold it, so that no file is held twice under two
// spellings of its path ("./src/a.vhd", "src//a.vhd", "/proj/src/a.vhd", a
// path through a linked directory).

#include <string>
#include <string_view>

namespace corvane::services {

class SourceKeys {
 public:
  // `root` is the project root; relative paths given later are taken
  // relative to the working directory at the time of this call.
  explicit SourceKeys(const std::string& root);

  // The path with its directory resolved (links, "." and ".."), relative to
  // the root when it lies below it ("src/a.vhd"), absolute otherwise. The last
  // component is kept as written, so a removed file still has its key.
  std::string keyOf(std::string_view path) const;

  // A path by which the file of a key can be opened, whatever the working directory.
  std::string fileSystemPath(const std::string& key) const;

  const std::string& root() const { return root_; }

 private:
  std::string absolute(std::string_view path) const;

  std::string root_;  // absolute and resolved
  std::string base_;  // the working directory for relative paths
};

// "/a/./b/../c//d" -> "/a/c/d" for an absolute path, by text alone.
std::string normaliseAbsolutePath(std::string_view path);

}  // namespace corvane::services
