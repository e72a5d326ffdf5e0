/*
 * Lifts the process's own limit on open files as far as the system lets it without more rights,
 * and carries on with the old limit if that fails.
 */
#include "app/server/open_file_limit.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "app/server/thread_guard.h"

namespace corvane::app::server {

void raiseOpenFileLimit() {
  rlimit limit{};
  // A limit that cannot be read, or has no room below the hard one, is left as it is without a
  // report.
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
  limit.rlim_cur = limit.rlim_max;
  if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
    reportFailure(std::string("cannot raise the limit on open files: ") + std::strerror(errno));
}

}  // namespace corvane::app::server
