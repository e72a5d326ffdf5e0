#pragma once

// Where a JSON decoder stands while it descends into a value, so that a failure can say where
// it happened (outermost step first).

#include <cstddef>
#include <string>
#include <string_view>

#include "services/decoding/decode_failure.h"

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

}  // namespace corvane::services
