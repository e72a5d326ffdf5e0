#pragma once

#include <string>

#include "app/cli/grammar.h"

namespace corvane::app {

// Items that several commands share, defined once.
cli::Node compactSwitch();                                // -c, --compact
cli::Node socketOption();                                 // -s, --socket FILE
cli::Node fileSystemLogSwitch(std::string longName);     // the notification log switch of `server` and `lsp`

}  // namespace corvane::app
