/*
 * Takes a file's size with stat, which follows symbolic links, and gives 0 on failure.
 */
#include "services/project/file_batch.h"

#include <sys/stat.h>

namespace corvane::services {

std::int64_t orderingSize(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
}

}  // namespace corvane::services
