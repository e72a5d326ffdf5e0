#pragma once

// A scratch directory for tests, removed with everything in it at the end.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace corvane::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvane-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes a file below the directory, creating its parent directories.
  std::string write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }

  // Runs `body` with this directory as the working directory, then restores the old one.
  template <class Body>
  auto inside(Body body) const;

  std::string mkdir(const std::string& relative) const {
    std::filesystem::path dir = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(dir);
    return dir.string();
  }

 private:
  std::string path_;
};

// Runs `body` with `directory` as the working directory, then restores the old one.
template <class Body>
auto insideDirectory(const std::string& directory, Body body) {
  struct Restore {
    std::filesystem::path previous = std::filesystem::current_path();
    ~Restore() { std::filesystem::current_path(previous); }
  } restore;
  std::filesystem::current_path(directory);
  return body();
}

template <class Body>
auto TempDir::inside(Body body) const {
  return insideDirectory(path_, std::move(body));
}

}  // namespace corvane::testing
