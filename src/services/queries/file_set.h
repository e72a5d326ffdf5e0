#pragma once

// A set of file names gathered from the rows of the tables: a package that every file uses is
// seen by thousands of files, each named by several rows. The names are kept by hash while they
// are gathered and looked up, and put in the order of their text once, when read in order.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace corvane::services {

class FileSet {
 public:
  FileSet() = default;
  FileSet(std::initializer_list<std::string_view> files);

  void insert(std::string_view file) {
    if (!files_.contains(file)) files_.emplace(file);
  }
  void merge(FileSet&& other) { files_.merge(other.files_); }
  void erase(std::string_view file) {
    if (auto found = files_.find(file); found != files_.end()) files_.erase(found);
  }
  bool contains(std::string_view file) const { return files_.contains(file); }
  std::size_t size() const { return files_.size(); }

  // Calls `f(file)` for each file, in no order; the set is not to change meanwhile.
  template <class F>
  void forEach(F&& f) const {
    for (const std::string& file : files_) f(file);
  }
  // The files in the order of their names; each lives as long as the set is left unchanged.
  std::vector<const std::string*> inOrder() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view file) const { return std::hash<std::string_view>()(file); }
  };
  std::unordered_set<std::string, Hash, std::equal_to<>> files_;
};

}  // namespace corvane::services
