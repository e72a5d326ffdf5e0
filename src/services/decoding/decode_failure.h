#pragma once

// The vocabulary every decoder of outside data shares, whether it reads the configuration tree
// or JSON records: the kinds of values, where a value sits inside the whole, and how a failure
// to decode it is reported. The texts built here are the failure messages users see.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::services {

enum class ValueKind { Object, Array, String, Number, Boolean, Null };

// "Object", "Array", "String", "Number", "Boolean" or "Null".
std::string_view kindName(ValueKind kind);

// One step from a value towards a value inside it: an object key or a list position.
using LocationStep = std::variant<std::string, std::size_t>;
using Location = std::vector<LocationStep>;

Location extended(const Location& location, LocationStep step);

// In a namespace of its own, so that argument-dependent lookup on a decoded value does not pull
// the helpers below into code outside the services, which may have helpers of the same names.
namespace decoding {
struct DecodeFailure {
  std::string message;
  Location location;  // outermost step first
  bool operator==(const DecodeFailure&) const = default;
};
}  // namespace decoding
using decoding::DecodeFailure;

// Either the decoded record or the first failure met on the way.
template <class T>
using Decoded = std::variant<DecodeFailure, T>;

template <class T>
const DecodeFailure* failureOf(const Decoded<T>& decoded) {
  return std::get_if<DecodeFailure>(&decoded);
}

// The decoded value of a successful decoding.
template <class T>
T decodedValue(Decoded<T>&& decoded) {
  return std::get<T>(std::move(decoded));
}

// "expected <type>, encountered <kind>".
std::string typeMismatch(std::string_view expectedType, ValueKind encountered);

// "key \"<key>\" not present".
std::string missingKeyText(std::string_view key);

// "The key \"<name>\" was not found": a name that is none of the names a value may take.
std::string unknownNameText(std::string_view name);

}  // namespace corvane::services
