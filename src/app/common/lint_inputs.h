#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane::app {

// Expands each argument of `lint` as a glob pattern below the working directory: one list of
// paths per pattern, in pattern order, each path written "./" and the path relative to the
// working directory ("/" and the path for a pattern that begins with "/"); ".." components at the
// start step to the parent directory, as in the shell. A pattern that matches nothing gives an
// empty list. Only regular files (links followed) are listed: any other match (a directory, a
// dangling link, a FIFO, a socket) is skipped with a line on standard error.
std::vector<std::vector<std::string>> expandLintInputs(const std::vector<std::string>& patterns);

// The same paths one after the other, each handed to `found` as soon as the search meets it, with
// the file's size.
void forEachLintInput(const std::vector<std::string>& patterns,
                      const std::function<void(std::string path, std::int64_t size)>& found);

}  // namespace corvane::app
