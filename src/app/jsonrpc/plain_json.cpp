#include "app/jsonrpc/plain_json.h"

#include <cstdint>
#include <string>
#include <vector>

#include "text/utf8.h"
#include "text/utf8.h"

namespace corvane::app::jsonrpc {

namespace {

using nlohmann::json;

bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

int hexValue(char byte) {
  if (isDigit(byte)) return byte - '0';
  if (byte >= 'a' && byte <= 'f') return byte - 'a' + 10;
  if (byte >= 'A' && byte <= 'F') return byte - 'A' + 10;
  return -1;
}

class PlainReader {
 public:
  explicit PlainReader(std::string_view text) : text_(text) {}

  std::optional<json> read() {
    json root;
    // The open containers, innermost last. An element is only ever added to the innermost one,
    // so the pointers into their parents stay valid while they are open.
    std::vector<json*> open;
    std::string key;
    skipSpace();
    while (true) {
      // A value, with the key it goes under when the innermost container is an object.
      if (!open.empty() && open.back()->is_object()) {
        if (!readString(key)) return std::nullopt;
        skipSpace();
        if (!take(':')) return std::nullopt;
        skipSpace();
      }
      json* place = open.empty() ? &root : open.back()->is_array() ? &open.back()->emplace_back() : &(*open.back())[key];
      if (i_ == text_.size()) return std::nullopt;
      char byte = text_[i_];
      if (byte == '{' || byte == '[') {
        ++i_;
        *place = byte == '{' ? json::object() : json::array();
        skipSpace();
        if (!take(byte == '{' ? '}' : ']')) {
          open.push_back(place);
          continue;
        }
      } else if (byte == '"') {
        std::string value;
        if (!readString(value)) return std::nullopt;
        *place = std::move(value);
      } else if (!readScalar(*place)) {
        return std::nullopt;
      }
      // After a value: close what it ends, then go on to the next element or member.
      while (true) {
        skipSpace();
        if (open.empty()) {
          if (i_ != text_.size()) return std::nullopt;
          return root;
        }
        if (take(',')) {
          skipSpace();
          break;
        }
        if (!take(open.back()->is_object() ? '}' : ']')) return std::nullopt;
        open.pop_back();
      }
    }
  }

 private:
  void skipSpace() {
    while (i_ < text_.size() && isSpace(text_[i_])) ++i_;
  }

  bool take(char byte) {
    if (i_ == text_.size() || text_[i_] != byte) return false;
    ++i_;
    return true;
  }

  bool readString(std::string& out) {
    out.clear();
    if (!take('"')) return false;
    while (true) {
      std::size_t run = i_;
      while (i_ < text_.size() && text_[i_] != '"' && text_[i_] != '\\' && static_cast<unsigned char>(text_[i_]) >= 0x20)
        ++i_;
      std::string_view plain = text_.substr(run, i_ - run);
      // A run ends before an ASCII byte, so no character is cut by checking runs one by one.
      if (!text::isValidUtf8(plain)) return false;
      out.append(plain);
      if (i_ == text_.size() || static_cast<unsigned char>(text_[i_]) < 0x20) return false;
      if (text_[i_++] == '"') return true;
      if (i_ == text_.size()) return false;
      char escaped = text_[i_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/': out += escaped; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (text_.size() - i_ < 4) return false;
          unsigned codePoint = 0;
          for (int k = 0; k < 4; ++k) {
            int digit = hexValue(text_[i_++]);
            if (digit < 0) return false;
            codePoint = codePoint * 16 + static_cast<unsigned>(digit);
          }
          if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;  // pairs are left to the full parser
          text::appendUtf8(out, codePoint);
          break;
        }
        default: return false;
      }
    }
  }

  // A literal, or an integer of at most 18 digits: from 0 up as an unsigned number, below 0 (and
  // "-0") as a signed one, as the full parser types them.
  bool readScalar(json& place) {
    for (auto [word, value] : {std::pair<std::string_view, json>{"true", true}, {"false", false}, {"null", nullptr}}) {
      if (text_.substr(i_, word.size()) == word) {
        i_ += word.size();
        place = std::move(value);
        return true;
      }
    }
    bool negative = take('-');
    std::size_t first = i_;
    std::uint64_t magnitude = 0;
    while (i_ < text_.size() && isDigit(text_[i_])) magnitude = magnitude * 10 + static_cast<std::uint64_t>(text_[i_++] - '0');
    std::size_t digits = i_ - first;
    if (digits == 0 || digits > 18 || (digits > 1 && text_[first] == '0')) return false;
    if (i_ < text_.size() && (text_[i_] == '.' || text_[i_] == 'e' || text_[i_] == 'E')) return false;
    if (negative)
      place = -static_cast<std::int64_t>(magnitude);
    else
      place = magnitude;
    return true;
  }

  std::string_view text_;
  std::size_t i_ = 0;
};

}  // namespace

std::optional<json> buildPlainJson(std::string_view text) { return PlainReader(text).read(); }

}  // namespace corvane::app::jsonrpc
