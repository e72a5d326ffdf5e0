#pragma once

#include <string>
#include <string_view>

namespace corvane::parser::testing {

// `text` with every line feed written as `lineEnd` instead ("\r" for classic line ends, "\r\n").
inline std::string withLineEnds(std::string_view text, std::string_view lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += lineEnd;
    else out += c;
  }
  return out;
}

}  // namespace corvane::parser::testing
