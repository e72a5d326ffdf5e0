#pragma once

namespace corvane::app::server {

// Raises the soft limit on open files to the hard one, as a server of many connections needs
// (a user's default of 1,024 would cap it); a refusal is one line on standard error.
void raiseOpenFileLimit();

}  // namespace corvane::app::server
