#include "app/inputs/absolute_path.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "services/io/io_error.h"

namespace corvane::app {

std::string workingDirectory(const std::string& errorName) {
  std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
  if (!cwd) throw services::IoError(errorName, "getCurrentDirectory", errno);
  return cwd.get();
}

std::string absolutePath(const std::string& path, const std::string& errorName) {
  std::string joined = !path.empty() && path.front() == '/' ? path : workingDirectory(errorName) + "/" + path;
  std::string normal;
  std::size_t i = 0;
  while (i < joined.size()) {
    std::size_t end = joined.find('/', i);
    if (end == std::string::npos) end = joined.size();
    std::string_view segment(joined.data() + i, end - i);
    if (!segment.empty() && segment != ".") {
      normal += '/';
      normal += segment;
    }
    i = end + 1;
  }
  if (normal.empty() || joined.back() == '/') normal += '/';
  return normal;
}

}  // namespace corvane::app
