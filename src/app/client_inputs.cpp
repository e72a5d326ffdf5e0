#include "app/client_inputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "services/io/io_error.h"
#include "services/io/read_bytes.h"
#include "services/io/utf8_sanitize.h"

namespace corvane::app {

std::string absoluteClientPath(const std::string& path) {
  std::string joined;
  if (path.empty() || path.front() != '/') {
    std::unique_ptr<char, decltype(&::free)> cwd(::getcwd(nullptr, 0), &::free);
    if (!cwd) throw services::IoError(path, "getCurrentDirectory", errno);
    joined = std::string(cwd.get()) + "/" + path;
  } else {
    joined = path;
  }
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

std::string clientSocketPath(const std::optional<std::string>& socket,
                             const std::optional<std::string>& configDirectory) {
  if (socket) return *socket;
  if (!configDirectory) return kSocketFileName;
  if (!configDirectory->empty() && configDirectory->back() == '/') return *configDirectory + kSocketFileName;
  return *configDirectory + "/" + kSocketFileName;
}

std::string readStandardInputText() {
  return services::sanitizeUtf8(services::readDescriptorBytes(STDIN_FILENO, "<stdin>"));
}

}  // namespace corvane::app
