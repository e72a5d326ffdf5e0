#pragma once

// What the tests read from outside the repository: GHDL's VHDL sources, the shared corpus, the
// editors and tools that scripts/test installs. A test whose input is missing fails and names it,
// so that no test passes without running its cases.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace corvane::testing {

// Where Debian's `ghdl` package puts the sources of its libraries.
inline const std::string kGhdlSources = "/usr/lib/ghdl/src";

// Success when `path` exists; else a failure that says what is missing and where it comes from.
inline ::testing::AssertionResult inputPresent(const std::filesystem::path& path, const std::string& source) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing input " << path.string() << " (" << source << ")";
}

inline ::testing::AssertionResult ghdlSourcesPresent() {
  return inputPresent(kGhdlSources + "/std/v08/standard.vhdl", "Debian's ghdl package, which scripts/test installs");
}

inline ::testing::AssertionResult toolPresent(const std::string& program, const std::string& package) {
  if (::access(program.c_str(), X_OK) == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "missing tool " << program << " (Debian's " << package
                                       << " package, which scripts/test installs)";
}

// The bytes of the file at `path`; empty where it cannot be read.
inline std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

}  // namespace corvane::testing
