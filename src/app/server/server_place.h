#pragma once

// Where a running socket server can be found and what it serves: the socket file it made and the
// project folder it indexes. Either may go from under it (a `git clean` deletes the socket, a new
// server replaces it, the folder is renamed): then nobody can reach it, or it would answer from an
// index of files it no longer sees. The server looks now and then and ends when one has gone.

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>

namespace corvane::app::server {

// The device and inode of what `path` names, when it is a socket (`socket`) or a directory.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const std::string& path, bool socket);

class ServerPlace {
 public:
  // The socket at `socketPath`, as made at start, and the working directory as the project
  // folder, under the absolute path it has now.
  explicit ServerPlace(std::string socketPath);

  // The one line that says why the server can no longer serve here, or nothing while the socket
  // path names the socket it made and the folder's path names the folder it runs in.
  std::optional<std::string> lost() const;
  // Whether the socket path still names the socket this server made.
  bool ownsSocket() const;

 private:
  std::string socketPath_;
  std::optional<std::pair<dev_t, ino_t>> socket_;
  std::string folderPath_;
  std::optional<std::pair<dev_t, ino_t>> folder_;
};

}  // namespace corvane::app::server
