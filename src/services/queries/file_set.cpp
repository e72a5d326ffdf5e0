/*
 * Builds the set from a list and reads it sorted, through pointers to its own strings.
 */
#include "services/queries/file_set.h"

#include <algorithm>

namespace corvane::services {

FileSet::FileSet(std::initializer_list<std::string_view> files) {
  for (std::string_view file : files) insert(file);
}

std::vector<const std::string*> FileSet::inOrder() const {
  std::vector<const std::string*> ordered;
  ordered.reserve(files_.size());
  for (const std::string& file : files_) ordered.push_back(&file);
  // Compares the names pointed to; comparing the pointers would order by address.
  std::sort(ordered.begin(), ordered.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
  return ordered;
}

}  // namespace corvane::services
