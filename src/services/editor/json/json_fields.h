#pragma once

// The pieces shared by the JSON forms of the editor records: member readers,
// the text, path and whole-number decoders, the array decoder and builder, and
// the writer. Every failure message is one of the fixed texts below.

#include <cstdint>
#include <optional>
#include <type_traits>
#include <variant>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/editor/json/decode_failure.h"

namespace corvane::services {

using Json = nlohmann::json;

// "Object", "Array", "String", "Number", "Boolean" or "Null".
std::string_view jsonTypeName(const Json& value);
// "expected " label ", encountered " and the value's type name.
DecodeFailure jsonTypeMismatch(const JsonPath& path, std::string_view expected, const Json& value);

// A JSON string holding the text; bytes that are not valid UTF-8 become U+FFFD.
Json jsonText(std::string_view text);
// Compact JSON text (no white space); never throws.
std::string writeJson(const Json& value);

// Text members: a JSON string only ("expected Text, ...").
Decoded<std::string> parseTextField(const Json& value, const JsonPath& path);
// The file path of a request location: a JSON string only ("expected String, ...").
Decoded<std::string> parseStringField(const Json& value, const JsonPath& path);
// Whole-number members: any JSON number whose value is whole and within the
// signed 64-bit range, else a failure; nothing is rounded or wrapped.
Decoded<int64_t> parseIntField(const Json& value, const JsonPath& path);
// The decimal rendering of a number in the whole-number failure message.
std::string numberFailureText(const Json& number);

// "key \"name\" not present" at the object's own path.
DecodeFailure missingMember(const JsonPath& objectPath, std::string_view key);

// The record check: anything but an object fails with "expected record (:*:), ...".
std::optional<DecodeFailure> expectRecord(const Json& value, const JsonPath& path);

// The value type of a decoder's result.
template <class Decoder>
using DecodedType = std::variant_alternative_t<1, std::invoke_result_t<Decoder, const Json&, const JsonPath&>>;

template <class Decoder>
auto parseRequiredMember(const Json& object, std::string_view key, Decoder&& decode, const JsonPath& objectPath)
    -> Decoded<DecodedType<Decoder>> {
  const auto member = object.find(key);
  if (member == object.end()) return missingMember(objectPath, key);
  return decode(*member, objectPath.key(key));
}

// An absent member and a null one both give no value.
template <class Decoder>
auto parseOptionalMember(const Json& object, std::string_view key, Decoder&& decode, const JsonPath& objectPath)
    -> Decoded<std::optional<DecodedType<Decoder>>> {
  using Value = DecodedType<Decoder>;
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return std::optional<Value>{};
  auto decoded = decode(*member, objectPath.key(key));
  if (const auto* failure = failureOf(decoded)) return *failure;
  return std::optional<Value>{decodedValue(std::move(decoded))};
}

// A JSON array decoded element by element; the first failing element ends it.
template <class Decoder>
auto parseArrayOf(Decoder&& decodeElement, const Json& value, const JsonPath& path)
    -> Decoded<std::vector<DecodedType<Decoder>>> {
  using Element = DecodedType<Decoder>;
  if (!value.is_array()) return jsonTypeMismatch(path, "[a]", value);
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    auto decoded = decodeElement(value[i], path.index(i));
    if (const auto* failure = failureOf(decoded)) return *failure;
    elements.push_back(decodedValue(std::move(decoded)));
  }
  return elements;
}

template <class T, class Encoder>
Json buildArrayFromList(const std::vector<T>& items, Encoder&& encode) {
  Json array = Json::array();
  for (const T& item : items) array.push_back(encode(item));
  return array;
}

}  // namespace corvane::services
