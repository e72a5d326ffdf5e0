#pragma once

// Reading the members of JSON records, with the failure texts the protocol's readers give.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace corvane::app::jsonrpc {

struct DecodeFailure {
  std::string message;
  bool operator==(const DecodeFailure&) const = default;
};

// A decoded value or why it could not be decoded.
template <class T>
using Decoded = std::variant<DecodeFailure, T>;

// "key \"<name>\" not present".
DecodeFailure missingKey(std::string_view name);

// The member of an object; nullptr when it has none of that name.
const nlohmann::json* findMember(const nlohmann::json& object, std::string_view name);

// A number of integral value in the signed 64-bit range ("Int") or the signed 32-bit range
// ("Int32"), whatever its notation: 3, 3.0 and 0.3e1 are all 3. A fraction or a value out of range
// fails with "<name> is either floating or will cause over or underflow: <number>".
Decoded<std::int64_t> decodeInt(const nlohmann::json& value);
Decoded<std::int32_t> decodeInt32(const nlohmann::json& value);

// A JSON string; anything else fails naming `typeName` ("String", "Text").
Decoded<std::string> decodeString(const nlohmann::json& value, std::string_view typeName);

// A JSON array read element by element; another kind fails with "expected [a], encountered
// <kind>", and the first element that fails ends the reading with its failure.
template <class T, class ReadElement>
Decoded<std::vector<T>> decodeList(const nlohmann::json& value, ReadElement readElement);

// An object is required where a record stands: "expected record (:*:), encountered <kind>".
DecodeFailure notARecord(const nlohmann::json& value);

DecodeFailure listMismatch(const nlohmann::json& value);

template <class T, class ReadElement>
Decoded<std::vector<T>> decodeList(const nlohmann::json& value, ReadElement readElement) {
  if (!value.is_array()) return listMismatch(value);
  std::vector<T> items;
  items.reserve(value.size());
  for (const nlohmann::json& element : value) {
    Decoded<T> item = readElement(element);
    if (auto* failure = std::get_if<DecodeFailure>(&item)) return std::move(*failure);
    items.push_back(std::move(std::get<T>(item)));
  }
  return items;
}

}  // namespace corvane::app::jsonrpc
