/*
 * Decides whether a path is a regular file by following links with stat, and words the skip line
 * for one that is not.
 */
#include "services/project/source_entry.h"

#include <sys/stat.h>

#include <iostream>

#include "services/io/source_file.h"

namespace corvane::services {

std::string_view nonSourceKind(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return kindOfBrokenPath(path, errno).value_or("missing");
  return kindOfMode(status.st_mode);
}

std::optional<std::int64_t> sourceFileSize(const std::string& path, std::int64_t knownSize) {
  // A size from the search spares a second stat; a negative one means it is unknown.
  if (knownSize >= 0) return knownSize;
  struct stat status {};
  // For a link, both the type and the size are the target's.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::int64_t>(status.st_size);
}

void reportSkippedEntry(std::ostream& out, const std::string& path) {
  // Joined into one string first, so the line goes out in a single insertion.
  out << skippedEntryText(path, nonSourceKind(path)) + "\n";
}

std::optional<std::int64_t> sourceFileSizeOrSkip(const std::string& path, std::int64_t knownSize) {
  std::optional<std::int64_t> size = sourceFileSize(path, knownSize);
  if (!size) reportSkippedEntry(std::cerr, path);
  return size;
}

}  // namespace corvane::services
