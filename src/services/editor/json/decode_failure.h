#pragma once

// What a decoder of the editor records yields: its value, or one failure made
// of the path to the offending JSON value and a fixed message.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvane::services {

// A step into an object's member (its key) or an array's element (its index from 0).
using PathStep = std::variant<std::string, std::size_t>;

struct DecodeFailure {
  std::vector<PathStep> path;  // outermost step first; empty for the decoded value itself
  std::string message;

  friend bool operator==(const DecodeFailure&, const DecodeFailure&) = default;
};

// The path at which a value stands while decoding descends: each level links to
// the one above, so nothing is allocated unless a failure is reported.
class JsonPath {
 public:
  JsonPath() = default;
  JsonPath key(std::string_view name) const { return JsonPath(this, name, 0); }
  JsonPath index(std::size_t i) const { return JsonPath(this, {}, i, true); }
  std::vector<PathStep> steps() const;

 private:
  JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex = false)
      : parent_(parent), key_(key), index_(index), isIndex_(isIndex), isRoot_(false) {}

  const JsonPath* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool isIndex_ = false;
  bool isRoot_ = true;
};

// A decoded value or the failure that stopped the decoding.
template <class T>
class Decoded {
 public:
  Decoded(T value) : result_(std::in_place_index<0>, std::move(value)) {}
  Decoded(DecodeFailure failure) : result_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return result_.index() == 0; }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<0>(result_); }
  T&& value() && { return std::get<0>(std::move(result_)); }
  const DecodeFailure& failure() const { return std::get<1>(result_); }

 private:
  std::variant<T, DecodeFailure> result_;
};

DecodeFailure failAt(const JsonPath& path, std::string message);

}  // namespace corvane::services
