#pragma once

// Finding the configuration file from the working directory upwards.

#include <optional>
#include <string>

namespace corvane::services {

// Looks for `fileName` in the working directory, then in each parent up to
// and including "/", and returns the nearest one that is a regular file (a
// symbolic link to one counts); candidates whose status cannot be read are
// passed over. A working directory that cannot be read throws IoError.
std::optional<std::string> findConfigUpwards(const std::string& fileName);

// The directory part of a configuration file's path: "/" for a file in the
// root, "." for a bare file name.
std::string configDirectory(const std::string& configPath);

}  // namespace corvane::services
