#pragma once

namespace corvane::app {
// Values fixed when the program is built (see cmake/BuildInfo.cmake).
extern const char* const kReleaseNumber;
extern const char* const kSourceRevision;
extern const char* const kBuildDate;
}  // namespace corvane::app
