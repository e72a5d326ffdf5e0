/*
 * Sorts a file's tag lines, then packs them into one buffer with a view on each.
 */
#include "services/tags/sorted_tag_lines.h"

#include <algorithm>
#include <cstring>

namespace corvane::services {

SortedTagLines::SortedTagLines(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size();
  // Sized in full before any view is made, since a later reallocation would leave the views
  // dangling.
  text_.resize(size);
  lines_.reserve(lines.size());
  char* at = text_.data();
  for (const std::string& line : lines) {
    if (!line.empty()) std::memcpy(at, line.data(), line.size());
    lines_.emplace_back(at, line.size());
    at += line.size();
  }
}

}  // namespace corvane::services
