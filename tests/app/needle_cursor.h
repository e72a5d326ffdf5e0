#pragma once

// Cursors of the tests that ask the servers at places of example files: a place is where a piece of
// text (a needle) begins, in its n-th occurrence.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace corvane::testing {

// The line and column (from 0, in bytes: the files are ASCII) where `needle` begins in its
// `occurrence`-th place (from 0) in `text`.
inline std::pair<int, int> needleCursor(const std::string& text, const char* needle, int occurrence) {
  std::size_t at = std::string::npos;
  for (int i = 0; i <= occurrence; ++i) at = text.find(needle, at + 1);
  EXPECT_NE(at, std::string::npos) << needle;
  if (at == std::string::npos) return {0, 0};
  const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
  return {line, static_cast<int>(at - (text.rfind('\n', at) + 1))};
}

// The last part of a path: the file's name.
inline std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace corvane::testing
