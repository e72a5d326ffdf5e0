#pragma once

#include <string>

namespace corvane::testing {

// What a tags file written by `ctags` begins with; a stream ("-o -") holds the tags alone.
inline const std::string kTagsHeader =
    "!_TAG_FILE_FORMAT\t2\t/extended format; --format=1 will not append ;\" to lines/\n"
    "!_TAG_FILE_SORTED\t1\t/0=unsorted, 1=sorted, 2=foldcase/\n"
    "!_TAG_PROGRAM_NAME\tcorvane\t//\n";

}  // namespace corvane::testing
