#pragma once

// What a project parse shows on the terminal: the reading banner and time,
// the processor count, a progress line rewritten in place, the parse time
// and, on request, the slowest files.

#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

#include "services/project/project_parse_result.h"

namespace corvane::services {

inline constexpr std::string_view readingFilesBanner = "Reading files ... ";
inline constexpr std::string_view cursorToLineStart = "\x1b[1G";
inline constexpr std::string_view clearToLineEnd = "\x1b[0K";
inline constexpr std::string_view secondsCloser = " s)";

// "(" + seconds + "s) " + file, and a line end.
void printFileTiming(std::ostream& out, const TimedParse& timed);

// The first `count` entries (all when fewer), one line each.
void printSlowestFiles(std::ostream& out, const std::vector<TimedParse>& timings, std::size_t count);

bool compareByTimeDescending(const TimedParse& a, const TimedParse& b);

// The progress line after `done` of `total` files: control sequences that
// empty the line, then "(done of total) file"; no line end. For a terminal.
void printProgress(std::ostream& out, std::size_t done, std::size_t total, std::string_view file);

}  // namespace corvane::services
