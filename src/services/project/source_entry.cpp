#include "services/project/source_entry.h"

#include <sys/stat.h>

#include <iostream>

namespace corvane::services {

namespace {

std::string_view kindOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) return "a dangling link";
    return "missing";
  }
  if (S_ISDIR(status.st_mode)) return "a directory";
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "a special file";
}

}  // namespace

std::optional<std::int64_t> sourceFileSize(const std::string& path, std::int64_t knownSize) {
  if (knownSize >= 0) return knownSize;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::int64_t>(status.st_size);
}

void reportSkippedEntry(std::ostream& out, const std::string& path) {
  out << path << ": skipped, not a regular file (" << kindOf(path) << ")\n";
}

std::optional<std::int64_t> sourceFileSizeOrSkip(const std::string& path, std::int64_t knownSize) {
  std::optional<std::int64_t> size = sourceFileSize(path, knownSize);
  if (!size) reportSkippedEntry(std::cerr, path);
  return size;
}

}  // namespace corvane::services
