#pragma once

// Lenient UTF-8 decoding of raw bytes for the services and front ends: one
// U+FFFD for each byte that belongs to no valid sequence; never fails. The
// parser's kernel holds the one implementation.

#include <string>

#include "text/utf8.h"

namespace corvane::services {

inline std::string sanitizeUtf8(const std::string& bytes) { return text::sanitizeUtf8(bytes); }

}  // namespace corvane::services
