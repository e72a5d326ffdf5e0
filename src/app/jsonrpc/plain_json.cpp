#include "app/jsonrpc/plain_json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/jsonrpc/fresh_pages.h"
#include "app/jsonrpc/json_value_limits.h"
#include "app/jsonrpc/string_runs.h"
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

// Where a value stands in its container: under a key of an object, or at an index of an array.
struct Step {
  std::string key;
  std::size_t index = 0;
  bool member = false;
};

// The decoded bytes of a string, written where they are wanted: each plain run, passed from
// `from` in `text` (its end is given back), and each escaped byte.
//
// Into a string sized for the escaped bytes, which a value is never longer than.
struct WrittenInto {
  char* data;
  const char* end;
  std::size_t written = 0;
  std::size_t run(std::string_view text, std::size_t from) {
    const std::size_t runEnd = passPlainRun<true>(text, from, data + written, end);
    written += runEnd - from;
    return runEnd;
  }
  void append(std::string_view bytes) {
    std::memcpy(data + written, bytes.data(), bytes.size());
    written += bytes.size();
  }
  void push(char byte) { data[written++] = byte; }
};
struct CheckedOnly {
  std::size_t run(std::string_view text, std::size_t from) { return plainRunEnd(text, from); }
  void append(std::string_view) {}
  void push(char) {}
};
// Over the text being read: a string's value is never longer than its escaped bytes, so it can be
// written from the text's start while the reader is still ahead of it.
struct WrittenOver {
  char* data;
  std::size_t written = 0;
  std::size_t run(std::string_view text, std::size_t from) {
    const std::size_t runEnd = plainRunEnd(text, from);
    append(text.substr(from, runEnd - from));
    return runEnd;
  }
  void append(std::string_view bytes) {
    std::memmove(data + written, bytes.data(), bytes.size());
    written += bytes.size();
  }
  void push(char byte) { data[written++] = byte; }
};

template <class Out>
void appendCodePoint(Out& out, char32_t codePoint) {
  std::string encoded;
  text::appendUtf8(encoded, codePoint);
  out.append(encoded);
}

class PlainReader {
 public:
  // With `owner`, the string that holds `text`: the first string value of at least `longString`
  // escaped bytes then takes the owner's bytes, which are spent once the value is built.
  explicit PlainReader(std::string_view text, std::string* owner = nullptr, std::size_t longString = 0)
      : text_(text), owner_(owner), longString_(longString) {}

  std::optional<json> read() {
    json root;
    // The open containers, innermost last. An element is only ever added to the innermost one,
    // so the pointers into their parents stay valid while they are open.
    std::vector<json*> open;
    std::vector<Step> steps;  // with an owner: where each open container stands in the one before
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
      // A key given twice replaces its value, which may be or hold the long string: that one is
      // then built as any other, while its place is still where it was put.
      if (taken_ && !open.empty() && open.back()->is_object() && open.back()->contains(key)) keepTakenStringApart(root);
      json* place = open.empty() ? &root : open.back()->is_array() ? &open.back()->emplace_back() : &(*open.back())[key];
      if (i_ == text_.size()) return std::nullopt;
      char byte = text_[i_];
      if (byte == '{' || byte == '[') {
        if (open.size() == kMaxValueDepth) return std::nullopt;
        ++i_;
        *place = byte == '{' ? json::object() : json::array();
        skipSpace();
        if (!take(byte == '{' ? '}' : ']')) {
          if (owner_) steps.push_back(stepTo(open, key));
          open.push_back(place);
          continue;
        }
      } else if (byte == '"') {
        std::size_t extent = 0;
        if (owner_ && !takenFrom_ && text_.size() - i_ > longString_ &&
            (extent = bytesBeforeClosingQuote(i_ + 1)) >= longString_) {
          // Only checked now: its bytes are decoded over the text once nothing more is read from it.
          takenFrom_ = i_;
          CheckedOnly checked;
          if (!take('"') || !validUtf8For(extent) || !decodeString(checked)) return std::nullopt;
          taken_ = pathTo(open, steps, key);
          *place = std::string();
        } else {
          std::string value;
          if (!readString(value)) return std::nullopt;
          *place = std::move(value);
        }
      } else if (!readScalar(*place)) {
        return std::nullopt;
      }
      // After a value: close what it ends, then go on to the next element or member.
      while (true) {
        skipSpace();
        if (open.empty()) {
          if (i_ != text_.size()) return std::nullopt;
          if (taken_) placeTakenString(root);
          return root;
        }
        if (take(',')) {
          skipSpace();
          break;
        }
        if (!take(open.back()->is_object() ? '}' : ']')) return std::nullopt;
        open.pop_back();
        if (owner_) steps.pop_back();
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

  // Where the value about to be read stands in the innermost open container.
  static Step stepTo(const std::vector<json*>& open, const std::string& key) {
    if (open.empty()) return {};
    if (open.back()->is_array()) return {{}, open.back()->size() - 1, false};
    return {key, 0, true};
  }

  static std::vector<Step> pathTo(const std::vector<json*>& open, const std::vector<Step>& steps, const std::string& key) {
    std::vector<Step> path(steps.begin() + (steps.empty() ? 0 : 1), steps.end());  // the root stands nowhere
    if (!open.empty()) path.push_back(stepTo(open, key));
    return path;
  }

  json& takenPlace(json& root) const {
    json* place = &root;
    for (const Step& step : *taken_) place = step.member ? &(*place)[step.key] : &(*place)[step.index];
    return *place;
  }

  // The long string, decoded over the owner's bytes from their start, which become its value.
  void placeTakenString(json& root) {
    i_ = *takenFrom_ + 1;
    WrittenOver over{owner_->data()};
    decodeString(over);  // checked when it was read
    owner_->resize(over.written);
    takenPlace(root) = std::move(*owner_);
  }

  // The long string built as a copy, the owner's bytes left as they are.
  void keepTakenStringApart(json& root) {
    const std::size_t reading = i_;
    i_ = *takenFrom_;
    std::string value;
    readString(value);  // checked when it was read
    takenPlace(root) = std::move(value);
    i_ = reading;
    taken_.reset();
  }

  bool readString(std::string& out) {
    out.clear();
    if (!take('"')) return false;
    // Sized once: a string may be a whole document, which growing by halves would copy again.
    const std::size_t extent = bytesBeforeClosingQuote(i_);
    if (!validUtf8For(extent)) return false;
    if (extent >= kPrefaultedBytes) {
      out.reserve(extent);
      prefaultForWriting(out.data(), extent);
    }
    out.resize(extent);
    WrittenInto written{out.data(), out.data() + extent};
    const bool read = decodeString(written);
    out.resize(written.written);
    return read;
  }

  // Whether the `extent` bytes from the current one are valid UTF-8: with the extent of a string
  // (see bytesBeforeClosingQuote), whether all of its plain runs are, since they are parted by
  // ASCII bytes alone. One check over the whole string is far cheaper than one for each run.
  bool validUtf8For(std::size_t extent) const { return text::isValidUtf8(text_.substr(i_, extent)); }

  // The string from the byte after its opening quote to its closing quote, which is passed. Its
  // UTF-8 is checked first, by the caller.
  template <class Out>
  bool decodeString(Out& out) {
    while (true) {
      i_ = out.run(text_, i_);
      if (i_ == text_.size() || static_cast<unsigned char>(text_[i_]) < 0x20) return false;
      if (text_[i_++] == '"') return true;
      if (i_ == text_.size()) return false;
      char escaped = text_[i_++];
      switch (escaped) {
        case '"':
        case '\\':
        case '/': out.push(escaped); break;
        case 'b': out.push('\b'); break;
        case 'f': out.push('\f'); break;
        case 'n': out.push('\n'); break;
        case 'r': out.push('\r'); break;
        case 't': out.push('\t'); break;
        case 'u': {
          if (text_.size() - i_ < 4) return false;
          unsigned codePoint = 0;
          for (int k = 0; k < 4; ++k) {
            int digit = hexValue(text_[i_++]);
            if (digit < 0) return false;
            codePoint = codePoint * 16 + static_cast<unsigned>(digit);
          }
          if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return false;  // pairs are left to the full parser
          appendCodePoint(out, codePoint);
          break;
        }
        default: return false;
      }
    }
  }

  // From the byte `start` inside a string, the bytes up to its closing quote, or to the end of
  // the text: more than the string's value takes. A quote is escaped when an odd run of
  // backslashes stands before it.
  std::size_t bytesBeforeClosingQuote(std::size_t start) const {
    for (std::size_t from = start;;) {
      const void* found = std::memchr(text_.data() + from, '"', text_.size() - from);
      if (found == nullptr) return text_.size() - start;
      std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
      std::size_t backslashes = 0;
      while (quote - backslashes > start && text_[quote - backslashes - 1] == '\\') ++backslashes;
      if (backslashes % 2 == 0) return quote - start;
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
  std::string* owner_;
  std::size_t longString_;
  std::optional<std::size_t> takenFrom_;   // the long string's opening quote, once one is met
  std::optional<std::vector<Step>> taken_;  // where it stands, while its value is to take the owner's bytes
};

}  // namespace

std::optional<json> buildPlainJson(std::string_view text) { return PlainReader(text).read(); }

std::optional<json> buildPlainJsonTaking(std::string& text, std::size_t longString) {
  return PlainReader(text, &text, longString).read();
}

}  // namespace corvane::app::jsonrpc
