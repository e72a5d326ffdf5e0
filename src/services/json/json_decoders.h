#pragma once

// Decoders of single JSON values that every reader of JSON records shares: texts, names out of a
// fixed set, whole numbers within a range, and arrays. Each takes the value with its path and
// gives the value or the failure at that path.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "services/json/json_kind.h"
#include "services/json/json_path.h"

namespace corvane::services {

using Json = nlohmann::json;

// "expected <type>, encountered <kind of value>" at the path.
DecodeFailure jsonTypeMismatch(const JsonPath& path, std::string_view expectedType, const Json& value);

// A JSON string, named "Text" in the failure ("expected Text, ...").
Decoded<std::string> parseTextField(const Json& value, const JsonPath& path);
// A JSON string, named "String" in the failure (file paths).
Decoded<std::string> parseStringField(const Json& value, const JsonPath& path);

// The text of a JSON string; nullptr for another kind of value.
const std::string* jsonStringText(const Json& value);
// The number of elements of a JSON array; nothing for another kind of value.
std::optional<std::size_t> jsonArrayLength(const Json& value);
// The element of a JSON array at a position below its length.
const Json& jsonArrayElement(const Json& array, std::size_t position);

// A JSON string that is one of a fixed set of names, as `lookup` (name -> std::optional<T>)
// tells: another string fails with "The key \"<name>\" was not found".
template <class T, class Lookup>
Decoded<T> decodeByName(const Json& value, const JsonPath& path, Lookup lookup) {
  const std::string* name = jsonStringText(value);
  if (name == nullptr) return jsonTypeMismatch(path, "Text", value);
  if (std::optional<T> found = lookup(*name)) return *found;
  return failAt(path, unknownNameText(*name));
}

// The text of a number at the end of the whole-number failure.
using NumberText = std::string (*)(const Json& number);

// A JSON number whose value is whole and within [low, high], whatever its notation: 3, 3.0 and
// 0.3e1 are all 3; nothing is rounded or wrapped. Another kind fails with "expected <typeName>,
// ..."; a fraction or a value out of range with "<typeName> is either floating or will cause over
// or underflow: " and the number as `numberText` writes it.
Decoded<std::int64_t> decodeWholeNumber(const Json& value, const JsonPath& path, std::string_view typeName,
                                        std::int64_t low, std::int64_t high, NumberText numberText);

// The value type of a decoder's result.
template <class Decoder>
using DecodedType = std::variant_alternative_t<1, std::invoke_result_t<Decoder, const Json&, const JsonPath&>>;

// A JSON array decoded element by element; the first failing element ends it. Another kind fails
// with "expected [a], ...".
template <class Decoder>
auto parseArrayOf(Decoder&& decodeElement, const Json& value, const JsonPath& path)
    -> Decoded<std::vector<DecodedType<Decoder>>> {
  using Element = DecodedType<Decoder>;
  const std::optional<std::size_t> length = jsonArrayLength(value);
  if (!length) return jsonTypeMismatch(path, "[a]", value);
  std::vector<Element> elements;
  elements.reserve(*length);
  for (std::size_t i = 0; i < *length; ++i) {
    auto decoded = decodeElement(jsonArrayElement(value, i), path.index(i));
    if (const auto* failure = failureOf(decoded)) return *failure;
    elements.push_back(decodedValue(std::move(decoded)));
  }
  return elements;
}

}  // namespace corvane::services
