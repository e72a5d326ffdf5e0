#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::services {

// The tag lines of one file, sorted and held in one block: a run over many files keeps one
// allocation per file rather than one per line, and reads each file's lines from memory that lies
// together when it merges and writes them.
class SortedTagLines {
 public:
  SortedTagLines() = default;
  explicit SortedTagLines(std::vector<std::string> lines);

  // In byte order; valid while this holds them, moves included.
  const std::vector<std::string_view>& lines() const { return lines_; }

 private:
  std::vector<char> text_;
  std::vector<std::string_view> lines_;
};

}  // namespace corvane::services
