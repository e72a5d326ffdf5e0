#pragma once

// Where a decoder of the editor records stands while it descends into a JSON
// value. Failures are the configuration reader's `DecodeFailure` (message and
// location, outermost step first) and decoders return its `Decoded<T>`.

#include <cstddef>
#include <string>
#include <string_view>

#include "services/config/config_value.h"

namespace corvane::services {

// Each level links to the one above, so nothing is allocated unless a failure is reported.
class JsonPath {
 public:
  JsonPath() = default;
  JsonPath key(std::string_view name) const { return JsonPath(this, name, 0, false); }
  JsonPath index(std::size_t i) const { return JsonPath(this, {}, i, true); }
  Location steps() const;

 private:
  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex)
      : parent_(parent), key_(key), index_(index), isIndex_(isIndex), isRoot_(false) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool isIndex_ = false;
  bool isRoot_ = true;
};

DecodeFailure failAt(const JsonPath& path, std::string message);

// The decoded value of a successful decoding.
template <class T>
T decodedValue(Decoded<T>&& decoded) {
  return std::get<T>(std::move(decoded));
}

}  // namespace corvane::services
