#pragma once

#include <string>

namespace corvane::app {
// The three lines printed by "--version", without a final line feed.
std::string versionText();
}  // namespace corvane::app
