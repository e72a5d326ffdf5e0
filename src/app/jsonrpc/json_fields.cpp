/*
 * Reads single JSON values into C++ types, handing back either the value or a DecodeFailure with
 * its message. The integer readers share one path: the kind is checked first, then
 * integralWithin() tests wholeness and range, and the type name passed in goes into the message.
 */
#include "app/jsonrpc/json_fields.h"

#include <cmath>
#include <limits>
#include <optional>

#include "services/json/json_kind.h"

namespace corvane::app::jsonrpc {
namespace {

// The value of an integral number within [low, high]; absent for a fraction or out of range.
std::optional<std::int64_t> integralWithin(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  // Unsigned goes first because is_number_integer() is true for it too, and reading 2^63 or more
  // as signed would wrap. The lower bound needs no test here, as both callers pass one below zero.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(high)) return std::nullopt;
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
  }
  // For the 64-bit range, `high` as a double rounds up to 2^63, so the last test alone would let
  // 9223372036854775808.0 through to a cast that cannot hold it; the >= test stops it. 3.0 gives
  // 3, while 3.5 fails the trunc test.
  double number = value.get<double>();
  // 2^63 is the first double above the signed 64-bit range.
  if (!std::isfinite(number) || std::trunc(number) != number || number < static_cast<double>(low) ||
      number >= -static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
      number > static_cast<double>(high)) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(number);
}

Decoded<std::int64_t> decodeIntWithin(const nlohmann::json& value, std::string_view name, std::int64_t low,
                                      std::int64_t high) {
  if (!value.is_number()) return DecodeFailure{services::jsonTypeMismatch(name, value)};
  if (auto number = integralWithin(value, low, high)) return *number;
  return DecodeFailure{std::string(name) + " is either floating or will cause over or underflow: " + value.dump()};
}

}  // namespace

DecodeFailure missingKey(std::string_view name) { return {"key \"" + std::string(name) + "\" not present"}; }

// The pointer refers into `object` and is good only while that member exists. A value that is not
// an object gives nullptr too, since find() then returns end().
const nlohmann::json* findMember(const nlohmann::json& object, std::string_view name) {
  auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

Decoded<std::int64_t> decodeInt(const nlohmann::json& value) {
  return decodeIntWithin(value, "Int", std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max());
}

Decoded<std::int32_t> decodeInt32(const nlohmann::json& value) {
  Decoded<std::int64_t> number = decodeIntWithin(value, "Int32", std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max());
  if (auto* failure = std::get_if<DecodeFailure>(&number)) return std::move(*failure);
  return static_cast<std::int32_t>(std::get<std::int64_t>(number));
}

Decoded<std::string> decodeString(const nlohmann::json& value, std::string_view typeName) {
  if (!value.is_string()) return DecodeFailure{services::jsonTypeMismatch(typeName, value)};
  return value.get<std::string>();
}

DecodeFailure notARecord(const nlohmann::json& value) {
  return {services::jsonTypeMismatch("record (:*:)", value)};
}

DecodeFailure listMismatch(const nlohmann::json& value) { return {services::jsonTypeMismatch("[a]", value)}; }

}  // namespace corvane::app::jsonrpc
