#pragma once

// JSON text as the program writes it, on the socket and in the `rpc` printers. Object members
// come in one fixed member order, whichever way the object was built.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::app::jsonrpc {

// The hash behind the member order: 64-bit FNV-1 over the key's UTF-16 code units in
// little-endian byte order, from the offset DC36D1615B7400A4.
std::uint64_t memberHash(std::string_view key);

// Whether member `a` comes before member `b`: their hashes compared 4 bits at a time, the lowest
// 4 bits first. Keys of equal hash keep their text order.
bool memberPrecedes(std::string_view a, std::string_view b);

// The members of an object in member order.
std::vector<std::pair<std::string_view, const nlohmann::json*>> orderedMembers(const nlohmann::json& object);

// A JSON string literal: backslash before a double quote and a backslash; \n, \r and \t; \u and
// four lower-case hex digits for the other characters below U+0020; everything else, "/" and
// characters above U+007F included, as itself. Bytes that are not valid UTF-8 become U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

// The value with no white space between tokens.
std::string compactJson(const nlohmann::json& value);

// The value laid out with 4 spaces of indentation per level: each element or member on a line of
// its own, "[]" and "{}" for empty containers, ": " after a key, no line feed at the end.
std::string indentedJson(const nlohmann::json& value);

}  // namespace corvane::app::jsonrpc
