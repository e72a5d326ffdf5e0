/*
 * Both widths go through one shared decoder that is given a label and a range; the 32-bit form
 * reads into 64 bits first and narrows afterwards.
 */
#include "app/jsonrpc/wire_numbers.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace corvane::app::jsonrpc {
namespace {

// dump() is a member with default arguments, so this gives the decoder a plain function to call.
std::string dumpedNumber(const nlohmann::json& number) { return number.dump(); }

}  // namespace

Decoded<std::int64_t> decodeInt(const nlohmann::json& value, const JsonPath& path) {
  return services::decodeWholeNumber(value, path, "Int", std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max(), dumpedNumber);
}

Decoded<std::int32_t> decodeInt32(const nlohmann::json& value, const JsonPath& path) {
  Decoded<std::int64_t> number =
      services::decodeWholeNumber(value, path, "Int32", std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(), dumpedNumber);
  if (auto* failure = services::failureOf(number)) return std::move(*failure);
  // 2147483648 has already failed the range above, so the cast loses nothing.
  return static_cast<std::int32_t>(std::get<std::int64_t>(number));
}

}  // namespace corvane::app::jsonrpc
