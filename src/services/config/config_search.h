#pragma once

// Finding the configuration file from the working directory upwards.

#include <optional>
#include <string>

namespace corvane::services {

// Looks for `fileName` in the working directory, then in each parent up to
// and including "/", and returns the nearest one (a symbolic link to a
// regular file counts). The nearest entry of that name that is no regular
// file (a directory, a FIFO, a dangling link, ...) throws NotARegularFile;
// one whose status cannot be read, IoError; so does a working directory that
// cannot be read.
std::optional<std::string> findConfigUpwards(const std::string& fileName);

// The directory part of a configuration file's path: "/" for a file in the
// root, "." for a bare file name.
std::string configDirectory(const std::string& configPath);

}  // namespace corvane::services
