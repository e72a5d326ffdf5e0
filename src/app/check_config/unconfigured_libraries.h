#pragma once

// The libraries that the sources name in library clauses but the configuration does not list:
// their units are then never indexed, so names from them answer nothing in the editor.

#include <string>
#include <vector>

#include "app/check_config/check_config_report.h"

namespace corvane::app {

// Parses every configured file on every core and gathers each library a library clause names
// (of a unit's context clause or a context declaration) that no configured library is named
// (compared case-blind), with the first place that names it: files in the order of their
// libraries, then of their paths. `work` always stands for the file's own library; `std` and
// `ieee`, the standard libraries, may go unconfigured. Sorted by name.
std::vector<UnconfiguredLibrary> unconfiguredLibraries(const std::vector<LibraryFiles>& libraries);

}  // namespace corvane::app
