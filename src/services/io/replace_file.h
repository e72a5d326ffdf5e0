#pragma once

// Writing a whole file so that readers see either the old contents or the new, never a part:
// the text goes to a temporary file beside the target, which then takes the target's place.

#include <string>
#include <string_view>

namespace corvane::services {

// Replaces the file at `path` (created when missing) by `text`. The new file keeps the old
// one's permissions, or gets those a newly created file would; a symbolic link is followed, so
// the file it names is replaced. Any failure throws IoError naming the path and leaves the old
// file as it was, with no temporary file left behind.
void replaceFile(const std::string& path, std::string_view text);

}  // namespace corvane::services
