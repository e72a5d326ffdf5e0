#pragma once

// What the socket clients (`client`, `rpc`) take from their surroundings: absolute paths, the
// socket path and the text of standard input.

#include <optional>
#include <string>

namespace corvane::app {

// The default socket file name of the server.
inline constexpr const char* kSocketFileName = "corvane.sock";

// The path joined to the working directory unless it begins with "/", then normalised by its
// text alone: each run of "/" becomes one and "." segments go, while ".." segments stay; a
// trailing "/" stays only when the path had one. A working directory that cannot be read throws
// services::IoError naming the path.
std::string absoluteClientPath(const std::string& path);

// The socket option's path unchanged; else "corvane.sock" in the configuration's directory; else
// "corvane.sock" in the working directory.
std::string clientSocketPath(const std::optional<std::string>& socket,
                             const std::optional<std::string>& configDirectory);

// Standard input to its end, as UTF-8 with U+FFFD for each byte of no valid sequence, whatever
// the locale says. A failed read throws services::IoError.
std::string readStandardInputText();

}  // namespace corvane::app
