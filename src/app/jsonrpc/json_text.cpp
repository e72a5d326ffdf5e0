/*
 * Writes JSON values as text by walking them recursively and appending to one string.
 * compactJson() and indentedJson() differ only in the indent they hand to appendValue(), where a
 * negative one means no white space. Object members are sorted by a key made from memberHash(), so
 * their order does not depend on how the object was filled. Keys and string values go through
 * appendJsonString(), which replaces invalid UTF-8 before escaping.
 */
#include "app/jsonrpc/json_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "text/utf8.h"

namespace corvane::app::jsonrpc {
namespace {

// The hash with its 4-bit groups reversed, so that plain comparison compares the lowest group first.
std::uint64_t orderKey(std::string_view key) {
  // A hash whose last hex digits are 12 gives a key that begins with 21: the lowest digit moves to
  // the top, where it decides the comparison first.
  std::uint64_t hash = memberHash(key);
  std::uint64_t reversed = 0;
  for (int group = 0; group < 16; ++group) {
    reversed = (reversed << 4) | (hash & 0xF);
    hash >>= 4;
  }
  return reversed;
}

// dump() keeps the fraction of a floating value (3.0 stays 3.0) and writes null for one that is
// not finite.
void appendNumber(std::string& out, const nlohmann::json& value) { out += value.dump(); }

void appendValue(std::string& out, const nlohmann::json& value, int indent, int depth);

void appendLineStart(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void appendValue(std::string& out, const nlohmann::json& value, int indent, int depth) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      // Returning before any line start keeps an empty container on one line in the indented
      // layout too.
      if (value.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, member] : orderedMembers(value)) {
        if (!first) out += ',';
        first = false;
        appendLineStart(out, indent, depth + 1);
        appendJsonString(out, key);
        out += indent < 0 ? ":" : ": ";
        appendValue(out, *member, indent, depth + 1);
      }
      appendLineStart(out, indent, depth);
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      if (value.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      bool first = true;
      for (const nlohmann::json& element : value) {
        if (!first) out += ',';
        first = false;
        appendLineStart(out, indent, depth + 1);
        appendValue(out, element, indent, depth + 1);
      }
      appendLineStart(out, indent, depth);
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string: appendJsonString(out, value.get_ref<const std::string&>()); return;
    case nlohmann::json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded: out += "null"; return;
    default: appendNumber(out, value); return;
  }
}

void appendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  // Start of the run not yet copied. For a"b the quote at 1 copies "a", sets this to 2 and writes
  // the escape; the append after the loop copies "b".
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // As a signed char, a byte of 0x80 or more would be negative and be taken for a control
    // character.
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
  }
  out.append(text.substr(plain));
}

}  // namespace

std::uint64_t memberHash(std::string_view key) {
  std::uint64_t hash = 0xDC36D1615B7400A4ULL;
  // Multiplying before the xor is what makes this FNV-1; swapping the two steps or changing a
  // constant would change the member order of written objects.
  auto mix = [&hash](std::uint8_t byte) {
    hash *= 16777619ULL;
    hash ^= byte;
  };
  auto mixUnit = [&mix](char16_t unit) {
    mix(static_cast<std::uint8_t>(unit & 0xFF));
    mix(static_cast<std::uint8_t>(unit >> 8));
  };
  // An invalid key is hashed in its repaired form, the same text that appendJsonString() writes
  // for it.
  std::string text = text::isValidUtf8(key) ? std::string(key) : text::sanitizeUtf8(key);
  for (std::uint32_t i = 0; i < text.size();) {
    std::uint32_t length = 0;
    char32_t c = text::decodeAt(text, i, length);
    i += length;
    if (c >= 0x10000) {
      // Characters above U+FFFF are hashed as a surrogate pair: U+1F600 leaves 0xF600, which gives
      // D83D and DE00.
      c -= 0x10000;
      mixUnit(static_cast<char16_t>(0xD800 + (c >> 10)));
      mixUnit(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      mixUnit(static_cast<char16_t>(c));
    }
  }
  return hash;
}

bool memberPrecedes(std::string_view a, std::string_view b) {
  std::uint64_t keyA = orderKey(a);
  std::uint64_t keyB = orderKey(b);
  return keyA != keyB ? keyA < keyB : a < b;
}

std::vector<std::pair<std::string_view, const nlohmann::json*>> orderedMembers(const nlohmann::json& object) {
  // Each hash is computed once here, not at each comparison. The views and pointers refer into
  // `object`, which must outlive the result unchanged.
  std::vector<std::pair<std::uint64_t, std::pair<std::string_view, const nlohmann::json*>>> keyed;
  keyed.reserve(object.size());
  for (auto it = object.begin(); it != object.end(); ++it) keyed.push_back({orderKey(it.key()), {it.key(), &*it}});
  // This must stay the same rule as memberPrecedes(): key first, then the text of the name for
  // equal hashes.
  std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : x.second.first < y.second.first;
  });
  std::vector<std::pair<std::string_view, const nlohmann::json*>> members;
  members.reserve(keyed.size());
  for (auto& entry : keyed) members.push_back(entry.second);
  return members;
}

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // Valid text is escaped straight from the caller's bytes; only invalid text pays for a repaired
  // copy.
  if (text::isValidUtf8(text)) {
    appendEscaped(out, text);
  } else {
    appendEscaped(out, text::sanitizeUtf8(text));
  }
  out += '"';
}

std::string compactJson(const nlohmann::json& value) {
  std::string out;
  appendValue(out, value, -1, 0);
  return out;
}

std::string indentedJson(const nlohmann::json& value) {
  std::string out;
  // For {"a":[1]} the key stands after 4 spaces, the 1 after 8, the closing bracket after 4 and
  // the closing brace after none.
  appendValue(out, value, 4, 0);
  return out;
}

}  // namespace corvane::app::jsonrpc
