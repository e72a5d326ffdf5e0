/*
 * Maps the spellings of a path to one key and back to a path that can be opened. The constructor
 * fixes the working directory and the resolved root, and both conversions then rely on these, so a
 * later change of directory does not alter keys.
 */
#include "services/project/source_key.h"

#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace corvane::services {
namespace {

std::optional<std::string> resolved(const std::string& path) {
  // With a null buffer realpath allocates the result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), &::free);
  if (!real) return std::nullopt;
  return std::string(real.get());
}

std::string workingDirectory() {
  std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
  return cwd ? std::string(cwd.get()) : std::string("/");
}

}  // namespace

std::string normaliseAbsolutePath(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < path.size()) {
    std::size_t end = path.find('/', i);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(i, end - i);
    if (part == "..") {
      // At the top ".." has nothing to remove, so "/../a" becomes "/a".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = end + 1;
  }
  std::string result;
  for (std::string_view part : parts) {
    result += '/';
    result += part;
  }
  return result.empty() ? "/" : result;
}

SourceKeys::SourceKeys(const std::string& root) : base_(workingDirectory()) {
  std::string absoluteRoot = absolute(root);
  // Assigned in the body because absolute() reads base_, which is initialised after root_. A root
  // that cannot be resolved is normalised by text.
  root_ = resolved(absoluteRoot).value_or(normaliseAbsolutePath(absoluteRoot));
}

std::string SourceKeys::absolute(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return std::string(path);
  return base_ + "/" + std::string(path);
}

std::string SourceKeys::keyOf(std::string_view path) const {
  // The directory is resolved on disk, so that ".." after a link goes where
  // the link leads; by text only when the directory no longer exists.
  std::string full = normaliseAbsolutePath(absolute(path));
  std::string written = absolute(path);
  while (written.size() > 1 && written.back() == '/') written.pop_back();
  std::size_t slash = written.rfind('/');
  std::string name = written.substr(slash + 1);
  // A last component of "." or ".." is not a file name to keep, so such a path is resolved whole.
  if (name != "." && name != "..") {
    // A slash at 0 means the file lies directly in "/", where the substring would be empty.
    if (auto directory = resolved(slash == 0 ? "/" : written.substr(0, slash))) {
      full = normaliseAbsolutePath(*directory + "/" + name);
    }
  } else if (auto whole = resolved(written)) {
    full = *whole;
  }
  if (full == root_) return ".";
  if (root_ == "/") return full.substr(1);
  // The slash check keeps "/proj2/a.vhd" from counting as below "/proj".
  if (full.size() > root_.size() && full.compare(0, root_.size(), root_) == 0 && full[root_.size()] == '/') {
    return full.substr(root_.size() + 1);
  }
  return full;
}

std::string SourceKeys::fileSystemPath(const std::string& key) const {
  if (!key.empty() && key.front() == '/') return key;
  if (key == ".") return root_;
  // Without the special case a root of "/" would give a doubled slash.
  return root_ == "/" ? "/" + key : root_ + "/" + key;
}

}  // namespace corvane::services
