#include "app/server/server_place.h"

#include <sys/stat.h>
#include <filesystem>
#include <system_error>

namespace corvane::app::server {

std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& path, bool socket) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0 || (socket ? !S_ISSOCK(status.st_mode) : !S_ISDIR(status.st_mode)))
    return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

namespace {

std::string workingDirectory() {
  std::error_code error;
  std::filesystem::path here = std::filesystem::current_path(error);
  return error ? std::string() : here.string();
}

// The working directory itself, whatever path names it now.
std::optional<std::pair<dev_t, ino_t>> workingIdentity() {
  struct stat status {};
  if (::stat(".", &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

}  // namespace

ServerPlace::ServerPlace(std::string socketPath)
    : socketPath_(std::move(socketPath)),
      socket_(fileIdentity(socketPath_, true)),
      folderPath_(workingDirectory()),
      folder_(workingIdentity()) {}

bool ServerPlace::ownsSocket() const { return socket_ && fileIdentity(socketPath_, true) == socket_; }

std::optional<std::string> ServerPlace::lost() const {
  if (socket_ && !ownsSocket()) {
    struct stat status {};
    const bool replaced = ::lstat(socketPath_.c_str(), &status) == 0;
    return "socket server: " + socketPath_ + (replaced ? " names another file now" : " was deleted") +
           ": nobody can reach this server any more; stopping";
  }
  // The folder is followed by what the working directory is, not by its name: a path that names
  // another folder or none means it was renamed or removed, and the watcher's paths are stale.
  if (!folderPath_.empty() && folder_ && fileIdentity(folderPath_, false) != folder_)
    return "socket server: the project folder " + folderPath_ +
           " was renamed or removed: its files are no longer watched; stopping";
  return std::nullopt;
}

}  // namespace corvane::app::server
