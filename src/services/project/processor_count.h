#pragma once

namespace corvane::services {

// The number of processor cores this process may run on (at least 1).
int processorCount();

}  // namespace corvane::services
