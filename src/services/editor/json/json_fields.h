#pragma once

// The pieces shared by the JSON forms of the editor records on top of the common JSON
// decoders: the whole-number decoder with its number rendering, the text writer and the array
// builder.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/json/json_decoders.h"
#include "services/json/member_reader.h"

namespace corvane::services {

// A JSON string holding the text; bytes that are not valid UTF-8 become U+FFFD.
Json jsonText(std::string_view text);
// Compact JSON text (no white space); never throws.
std::string writeJson(const Json& value);

// Whole-number members: any JSON number whose value is whole and within the
// signed 64-bit range, else a failure; nothing is rounded or wrapped.
Decoded<int64_t> parseIntField(const Json& value, const JsonPath& path);
// The decimal rendering of a number in the whole-number failure message.
std::string numberFailureText(const Json& number);

template <class T, class Encoder>
Json buildArrayFromList(const std::vector<T>& items, Encoder&& encode) {
  Json array = Json::array();
  for (const T& item : items) array.push_back(encode(item));
  return array;
}

}  // namespace corvane::services
