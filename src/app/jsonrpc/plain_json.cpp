#include "app/jsonrpc/plain_json.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/jsonrpc/json_value_reader.h"
#include "parser/kernel/utf8.h"
#include "syntax/utf8_encode.h"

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

// Whether one of the eight bytes of `word` ends a string's plain run: a quote, a backslash or a
// control character. A byte test across the word: a borrow can mark a byte wrongly only above one
// that is marked rightly.
bool endsPlainRun(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  auto below = [](std::uint64_t bytes, std::uint64_t bound) { return (bytes - kOnes * bound) & ~bytes & kHighBits; };
  return (below(word ^ (kOnes * '"'), 1) | below(word ^ (kOnes * '\\'), 1) | below(word, 0x20)) != 0;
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
        if (open.size() == kMaxValueDepth) return std::nullopt;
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
    // Sized once: a string may be a whole document, which growing by halves would copy again.
    out.reserve(bytesBeforeClosingQuote());
    while (true) {
      std::size_t run = i_;
      for (std::uint64_t word; i_ + sizeof word <= text_.size(); i_ += sizeof word) {
        std::memcpy(&word, text_.data() + i_, sizeof word);
        if (endsPlainRun(word)) break;
      }
      while (i_ < text_.size() && text_[i_] != '"' && text_[i_] != '\\' && static_cast<unsigned char>(text_[i_]) >= 0x20)
        ++i_;
      std::string_view plain = text_.substr(run, i_ - run);
      // A run ends before an ASCII byte, so no character is cut by checking runs one by one.
      if (!parser::isValidUtf8(plain)) return false;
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
          syntax::appendUtf8(out, codePoint);
          break;
        }
        default: return false;
      }
    }
  }

  // From the current byte inside a string, the bytes up to its closing quote, or to the end of
  // the text: more than the string's value takes. A quote is escaped when an odd run of
  // backslashes stands before it.
  std::size_t bytesBeforeClosingQuote() const {
    for (std::size_t from = i_;;) {
      const void* found = std::memchr(text_.data() + from, '"', text_.size() - from);
      if (found == nullptr) return text_.size() - i_;
      std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      std::size_t backslashes = 0;
      while (quote - backslashes > i_ && text_[quote - backslashes - 1] == '\\') ++backslashes;
      if (backslashes % 2 == 0) return quote - i_;
      from = quote + 1;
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
