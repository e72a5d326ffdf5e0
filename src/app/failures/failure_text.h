#pragma once

#include <exception>
#include <string>

namespace corvane::app {

// The text of a failure that ends a command, for the person who ran it: an I/O failure says what
// could not be done on which path and why ("tags: cannot open: No such file or directory"); any
// other failure is its own text.
std::string commandFailureText(const std::exception& failure);

// The same for a file that a request to the server named, where a path that names nothing is said
// with the folder a relative path was taken from, the working directory, and why: "counter.vhd: no
// such file in /home/ada/blinky (a relative path is taken from the server's folder)".
std::string requestedFileFailureText(const std::exception& failure);

}  // namespace corvane::app
