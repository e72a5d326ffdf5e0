#pragma once

#include <exception>
#include <string>

namespace corvane::app {

// The text of a failure that ends a command, for the person who ran it: an I/O failure says what
// could not be done on which path and why ("tags: cannot open: No such file or directory"); any
// other failure is its own text.
std::string commandFailureText(const std::exception& failure);

}  // namespace corvane::app
