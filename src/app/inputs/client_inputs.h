#pragma once

// What the socket clients (`client`, `rpc`) take from their surroundings: absolute paths, the
// socket path and the text of standard input.

#include <optional>
#include <stdexcept>
#include <string>

#include "services/io/io_error.h"

namespace corvane::app {

// The default socket file name of the server.
inline constexpr const char* kSocketFileName = "corvane.sock";

// The path joined to the working directory unless it begins with "/", then normalised by its
// text: each run of "/" becomes one and "." segments go; a trailing "/" stays only when the path
// had one. A path with ".." segments has its folder resolved on disk instead (links and all, as
// "poc/../x.vhd" names "x.vhd" beside poc only where poc is no link), its last component kept;
// where the folder does not exist the ".." stay. A working directory that cannot be read throws
// services::IoError naming the path.
std::string absoluteClientPath(const std::string& path);

// The socket option's path unchanged; else "corvane.sock" in the configuration's directory; else
// "corvane.sock" in the working directory.
std::string clientSocketPath(const std::optional<std::string>& socket,
                             const std::optional<std::string>& configDirectory);

// The socket path as the person who ran the command knows it: a path below the working directory
// as "./" and the rest of it ("./corvane.sock"); any other path unchanged.
std::string shownSocketPath(const std::string& path);

// Where the failure is a connection to the socket at which nothing listens (no socket file, or one
// that a server left when it ended), the words for it: "no server is running on ./corvane.sock",
// and, unless the command meant to stop the server, how to start one. Else nothing.
std::optional<std::string> noServerText(const services::IoError& failure, const std::string& socketPath,
                                        bool stopping);

// Runs `call`; a failure to reach a server at the socket is thrown again as std::runtime_error with
// the words of noServerText, any other as it was.
template <class Call>
auto withServerAt(const std::string& socketPath, bool stopping, Call call) {
  try {
    return call();
  } catch (const services::IoError& failure) {
    if (std::optional<std::string> text = noServerText(failure, socketPath, stopping)) throw std::runtime_error(*text);
    throw;
  }
}

// Standard input to its end, as UTF-8 with U+FFFD for each byte of no valid sequence, whatever
// the locale says. A failed read throws services::IoError.
std::string readStandardInputText();

}  // namespace corvane::app
