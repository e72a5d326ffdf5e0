#include "app/inputs/client_inputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "app/inputs/absolute_path.h"
#include "services/io/read_bytes.h"
#include "text/utf8.h"

namespace corvane::app {

std::string absoluteClientPath(const std::string& path) {
  std::string absolute = absolutePath(path, path);
  const bool stepsUp = absolute.find("/../") != std::string::npos || absolute.ends_with("/..");
  const std::size_t slash = absolute.rfind('/');
  if (!stepsUp || absolute.ends_with('/') || absolute.ends_with("/..") || slash == 0) return absolute;
  std::string folder = absolute.substr(0, slash);
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (resolved == nullptr) return absolute;
  std::string named(resolved);
  std::free(resolved);
  return (named == "/" ? "" : named) + absolute.substr(slash);
}

std::string clientSocketPath(const std::optional<std::string>& socket,
                             const std::optional<std::string>& configDirectory) {
  if (socket) return *socket;
  if (!configDirectory) return kSocketFileName;
  if (!configDirectory->empty() && configDirectory->back() == '/') return *configDirectory + kSocketFileName;
  return *configDirectory + "/" + kSocketFileName;
}

std::string shownSocketPath(const std::string& path) {
  if (!path.starts_with('/')) return path;
  std::string here;
  try {
    here = workingDirectory();
  } catch (const services::IoError&) {
    return path;  // no folder to be below
  }
  if (!here.ends_with('/')) here += '/';
  if (!path.starts_with(here) || path.size() == here.size()) return path;
  return "./" + path.substr(here.size());
}

std::optional<std::string> noServerText(const services::IoError& failure, const std::string& socketPath,
                                        bool stopping) {
  if (failure.operation() != "connect" || (failure.errorNumber() != ENOENT && failure.errorNumber() != ECONNREFUSED))
    return std::nullopt;
  std::string text = "no server is running on " + shownSocketPath(socketPath);
  if (!stopping) text += ": start one with `corvane server` in the project's folder";
  return text;
}

std::string readStandardInputText() {
  return text::sanitizeUtf8(services::readDescriptorBytes(STDIN_FILENO, "<stdin>"));
}

}  // namespace corvane::app
