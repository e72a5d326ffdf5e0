/*
 * Checks the kind of a single JSON value, then gives its content or a failure placed at the
 * caller's path. Whole numbers take a second step, a range check that depends on how the library
 * stored the number.
 */
#include "services/json/json_decoders.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace corvane::services {
namespace {

// The value of a whole number within [low, high]; absent for a fraction or out of range.
std::optional<std::int64_t> wholeWithin(const Json& value, std::int64_t low, std::int64_t high) {
  // This test comes first because is_number_integer() also holds for unsigned numbers:
  // 18446744073709551615 read as a signed 64-bit value would turn into -1. The comparison is
  // therefore made unsigned, before the cast.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(high)) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
  }
  // What is left is stored as a double, so 3.0 passes and 3.5 does not. With `high` at
  // 9223372036854775807, its double rounds up to 2^63, so the test against `high` alone would let
  // 2^63 through to a cast that cannot hold it.
  const double number = value.get<double>();
  // -2^63 and 2^63 are exact doubles; 2^63 is the first one above the signed 64-bit range.
  if (!std::isfinite(number) || std::trunc(number) != number || number < static_cast<double>(low) ||
      number >= -static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
      number > static_cast<double>(high)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(number);
}

}  // namespace

// The pointer leads into `value` itself, so it is good only while that value lives unchanged.
const std::string* jsonStringText(const Json& value) {
  return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

std::optional<std::size_t> jsonArrayLength(const Json& value) {
  if (!value.is_array()) return std::nullopt;
  return value.size();
}

const Json& jsonArrayElement(const Json& array, std::size_t position) { return array[position]; }

DecodeFailure jsonTypeMismatch(const JsonPath& path, std::string_view expectedType, const Json& value) {
  return failAt(path, jsonTypeMismatch(expectedType, value));
}

Decoded<std::string> parseTextField(const Json& value, const JsonPath& path) {
  if (!value.is_string()) return jsonTypeMismatch(path, "Text", value);
  return value.get<std::string>();
}

Decoded<std::string> parseStringField(const Json& value, const JsonPath& path) {
  if (!value.is_string()) return jsonTypeMismatch(path, "String", value);
  return value.get<std::string>();
}

Decoded<std::int64_t> decodeWholeNumber(const Json& value, const JsonPath& path, std::string_view typeName,
                                        std::int64_t low, std::int64_t high, NumberText numberText) {
  // wholeWithin reads a double from whatever is no integer, which throws for a value that is no
  // number, so other kinds must leave here.
  if (!value.is_number()) return jsonTypeMismatch(path, typeName, value);
  if (auto number = wholeWithin(value, low, high)) return *number;
  std::string message(typeName);
  message += " is either floating or will cause over or underflow: ";
  message += numberText(value);
  return failAt(path, std::move(message));
}

}  // namespace corvane::services
