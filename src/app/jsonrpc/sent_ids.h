#pragma once

// Request ids as the client wrote them. The JSON reader keeps a number beyond 64 bits, or one with
// a fraction or an exponent, as a double: echoed from that value, the id a client gets back would
// not be the one it sent.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::app::jsonrpc {

// The text of each id the reader holds as a double, by request: 0 for a request object, the
// element's index for a batch.
struct SentIds {
  std::vector<std::pair<std::size_t, std::string>> texts;

  // The text of the request's id when it is one of them, else nullptr.
  const std::string* of(std::size_t request) const;
};

// Whether the request value (an object, or a batch of them) has an id that the reader holds as a
// double, which only its text gives back exactly.
bool hasDoubleId(const nlohmann::json& value);

// The ids written as numbers that the reader holds as doubles, read from the value's text.
SentIds doubleIdTexts(std::string_view text);

}  // namespace corvane::app::jsonrpc
