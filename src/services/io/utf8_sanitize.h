#pragma once

// Lenient UTF-8 decoding of raw bytes: the text keeps every valid sequence,
// and each byte that does not belong to one becomes U+FFFD. A byte-order mark
// stays. Decoding never fails.

#include <string>

namespace corvane::services {

std::string sanitizeUtf8(std::string bytes);

}  // namespace corvane::services
