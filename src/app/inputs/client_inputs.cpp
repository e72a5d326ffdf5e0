#include "app/inputs/client_inputs.h"

#include <unistd.h>

#include "app/inputs/absolute_path.h"
#include "services/io/read_bytes.h"
#include "services/io/utf8_sanitize.h"

namespace corvane::app {

std::string absoluteClientPath(const std::string& path) { return absolutePath(path, path); }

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
