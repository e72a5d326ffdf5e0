/*
 * Joins the constants fixed at build time into one labelled text.
 */
#include "app/version/version.h"

#include "app/version/build_info.h"

namespace corvane::app {
std::string versionText() {
  // Starting from a std::string makes each + join text; two char pointers cannot be added.
  return std::string("Version ") + kReleaseNumber + "\nHash: " + kSourceRevision + "\nDate: " + kBuildDate;
}
}  // namespace corvane::app
