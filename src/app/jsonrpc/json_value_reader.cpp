#include "app/jsonrpc/json_value_reader.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "app/jsonrpc/out_of_range_numbers.h"
#include "app/jsonrpc/plain_json.h"
#include "app/jsonrpc/string_runs.h"
#include "services/json/lone_surrogates.h"
#include "text/utf8.h"

namespace corvane::app::jsonrpc {

enum class JsonValueScanner::Expect : std::uint8_t {
  FirstValue,    // white space, then the value itself
  Value,         // after ':' or after ',' in an array
  ValueOrClose,  // after '['
  KeyOrClose,    // after '{'
  Key,           // after ',' in an object
  Colon,         // after a key
  CommaOrClose,  // after a value inside a container
  String,
  Escape,       // after a backslash in a string
  UnicodeHex,   // the hex digits of a \u escape
  Literal,      // the letters of true, false or null
  NumMinus,     // "-"
  NumZero,      // a leading "0"
  NumInt,       // integer digits after a non-zero first digit
  NumDot,       // "."
  NumFrac,      // fraction digits
  NumExp,       // "e" or "E"
  NumExpSign,   // the exponent's sign
  NumExpDigits  // exponent digits
};

namespace {

bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }
bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }
bool isHexDigit(char byte) {
  return isDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

}  // namespace

bool JsonValueScanner::begun() const { return expect_ != Expect::FirstValue; }

void JsonValueScanner::fail(std::string reason) {
  status_ = Status::Failed;
  failure_ = std::move(reason);
  text_.release();
}

void JsonValueScanner::endValue() {
  if (open_.empty()) {
    status_ = Status::Complete;
  } else {
    expect_ = Expect::CommaOrClose;
  }
}

bool JsonValueScanner::beginValue(char byte) {
  switch (byte) {
    case '{':
    case '[':
      if (open_.size() == kMaxValueDepth) {
        fail("nested deeper than " + std::to_string(kMaxValueDepth) + " levels");
        return false;
      }
      open_.push_back(byte);
      expect_ = byte == '{' ? Expect::KeyOrClose : Expect::ValueOrClose;
      return true;
    case '"':
      inKey_ = false;
      expect_ = Expect::String;
      return true;
    case 't':
    case 'f':
    case 'n':
      literal_ = byte == 't' ? "true" : byte == 'f' ? "false" : "null";
      pending_ = 1;
      expect_ = Expect::Literal;
      return true;
    case '-': expect_ = Expect::NumMinus; return true;
    case '0': expect_ = Expect::NumZero; return true;
    default:
      if (byte >= '1' && byte <= '9') {
        expect_ = Expect::NumInt;
        return true;
      }
      fail("unexpected byte where a value begins");
      return false;
  }
}

std::size_t JsonValueScanner::scan(std::string_view chunk, std::size_t i) {
  const std::size_t size = chunk.size();
  while (i < size && status_ == Status::NeedsMore) {
    char byte = chunk[i];
    switch (expect_) {
      case Expect::FirstValue:
      case Expect::Value:
        if (isSpace(byte)) break;
        if (!beginValue(byte)) return i;
        break;
      case Expect::ValueOrClose:
        if (isSpace(byte)) break;
        if (byte == ']') {
          open_.pop_back();
          endValue();
        } else if (!beginValue(byte)) {
          return i;
        }
        break;
      case Expect::KeyOrClose:
      case Expect::Key:
        if (isSpace(byte)) break;
        if (byte == '"') {
          inKey_ = true;
          expect_ = Expect::String;
        } else if (byte == '}' && expect_ == Expect::KeyOrClose) {
          open_.pop_back();
          endValue();
        } else {
          fail("expected an object key");
          return i;
        }
        break;
      case Expect::Colon:
        if (isSpace(byte)) break;
        if (byte != ':') {
          fail("expected ':' after an object key");
          return i;
        }
        expect_ = Expect::Value;
        break;
      case Expect::CommaOrClose:
        if (isSpace(byte)) break;
        if (byte == ',') {
          expect_ = open_.back() == '[' ? Expect::Value : Expect::Key;
        } else if ((byte == ']' && open_.back() == '[') || (byte == '}' && open_.back() == '{')) {
          open_.pop_back();
          endValue();
        } else {
          fail("expected ',' or the end of the container");
          return i;
        }
        break;
      case Expect::String:
        // Plain bytes and short escapes are the bulk of large values: passed over together.
        i = stringStopFrom(chunk, i);
        if (i == size) return i;
        byte = chunk[i];
        if (byte == '"') {
          if (inKey_) {
            inKey_ = false;
            expect_ = Expect::Colon;
          } else {
            endValue();
          }
        } else if (byte == '\\') {
          expect_ = Expect::Escape;
        } else {
          fail("control character in a string");
          return i;
        }
        break;
      case Expect::Escape:
        if (byte == 'u') {
          pending_ = 4;
          expect_ = Expect::UnicodeHex;
        } else if (isOneByteEscape(byte)) {
          expect_ = Expect::String;
        } else {
          fail("invalid escape in a string");
          return i;
        }
        break;
      case Expect::UnicodeHex:
        if (!isHexDigit(byte)) {
          fail("invalid \\u escape in a string");
          return i;
        }
        if (--pending_ == 0) expect_ = Expect::String;
        break;
      case Expect::Literal:
        if (byte != literal_[pending_]) {
          fail("invalid literal");
          return i;
        }
        if (++pending_ == literal_.size()) endValue();
        break;
      case Expect::NumMinus:
        if (byte == '0') {
          expect_ = Expect::NumZero;
        } else if (isDigit(byte)) {
          expect_ = Expect::NumInt;
        } else {
          fail("expected a digit after '-'");
          return i;
        }
        break;
      case Expect::NumZero:
      case Expect::NumInt:
        if (isDigit(byte) && expect_ == Expect::NumInt) break;
        if (byte == '.') {
          expect_ = Expect::NumDot;
        } else if (byte == 'e' || byte == 'E') {
          expect_ = Expect::NumExp;
        } else if (endNumber()) {
          return i;
        } else {
          continue;  // the byte after the number belongs to the container
        }
        break;
      case Expect::NumDot:
        if (!isDigit(byte)) {
          fail("expected a digit after '.'");
          return i;
        }
        expect_ = Expect::NumFrac;
        break;
      case Expect::NumFrac:
        if (isDigit(byte)) break;
        if (byte == 'e' || byte == 'E') {
          expect_ = Expect::NumExp;
        } else if (endNumber()) {
          return i;
        } else {
          continue;
        }
        break;
      case Expect::NumExp:
        if (byte == '+' || byte == '-') {
          expect_ = Expect::NumExpSign;
          break;
        }
        [[fallthrough]];
      case Expect::NumExpSign:
        if (!isDigit(byte)) {
          fail("expected a digit in an exponent");
          return i;
        }
        expect_ = Expect::NumExpDigits;
        break;
      case Expect::NumExpDigits:
        if (isDigit(byte)) break;
        if (endNumber()) return i;
        continue;
    }
    ++i;
  }
  return i;
}

// A number has ended before the current byte. True when that completes the value (the byte is not part of
// it); false when the byte is to be read again inside the enclosing container.
bool JsonValueScanner::endNumber() {
  endValue();
  return status_ == Status::Complete;
}

JsonValueScanner::Status JsonValueScanner::feed(std::string_view chunk) {
  if (status_ != Status::NeedsMore) return status_;
  if (chunk.empty()) {
    bool numberDone = expect_ == Expect::NumZero || expect_ == Expect::NumInt || expect_ == Expect::NumFrac ||
                      expect_ == Expect::NumExpDigits;
    if (numberDone && open_.empty()) {
      status_ = Status::Complete;
    } else {
      fail(expect_ == Expect::FirstValue ? "no value before the end of the input" : "the input ended inside a value");
    }
    return status_;
  }
  // Past the limit the value fails, however it would have gone on.
  std::size_t room = maxBytes_ - fed_;
  std::string_view allowed = chunk.substr(0, room);
  std::size_t begin = 0;
  if (expect_ == Expect::FirstValue) {
    while (begin < allowed.size() && isSpace(allowed[begin])) ++begin;
  }
  std::size_t end = scan(allowed, begin);
  if (status_ == Status::Failed) return status_;
  if (expect_ != Expect::FirstValue || status_ == Status::Complete) text_.append(allowed.substr(begin, end - begin));
  fed_ += end;
  if (status_ == Status::NeedsMore && allowed.size() < chunk.size()) {
    fail("the value is larger than " + std::to_string(maxBytes_) + " bytes");
    return status_;
  }
  unused_ = chunk.size() - end;
  return status_;
}

ValueOutcome parseScannedValue(JsonValueScanner& scanner) {
  if (scanner.status() == JsonValueScanner::Status::Failed) return ValueParseError{{"JSON value"}, scanner.failure()};
  if (std::optional<nlohmann::json> plain = buildPlainJson(scanner.text())) return *std::move(plain);
  // The text stays with the scanner, for a caller that reads it again.
  try {
    return nlohmann::json::parse(scanner.text());
  } catch (const nlohmann::json::exception&) {
    // A lone surrogate escape reads as U+FFFD, and a number beyond a double's range as the largest
    // one; invalid UTF-8 in a string stays a failure.
    std::string text(scanner.text());
    const bool surrogates = services::replaceLoneSurrogateEscapes(text);
    if (clampOutOfRangeNumbers(text).changed || surrogates) {
      nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
      if (!value.is_discarded()) return value;
    }
    // The scan has checked all but the bytes inside strings: said in the reader's own words, as
    // the scan's failures are, not the library's.
    return ValueParseError{{"JSON value"}, text::isValidUtf8(scanner.text()) ? "a value the reader cannot take"
                                                                            : "invalid UTF-8 in a string"};
  }
}

namespace {

class HeldChunks : public ChunkSource {
 public:
  explicit HeldChunks(const std::vector<std::string>& chunks) : chunks_(chunks) {}
  std::optional<std::string_view> next() override {
    if (next_ == chunks_.size()) return std::nullopt;
    return chunks_[next_++];
  }

 private:
  const std::vector<std::string>& chunks_;
  std::size_t next_ = 0;
};

}  // namespace

ValueOutcome readJsonValue(ChunkSource& source) {
  JsonValueScanner scanner;
  bool started = false;
  while (scanner.status() == JsonValueScanner::Status::NeedsMore) {
    std::optional<std::string_view> chunk = source.next();
    if (!chunk) {
      if (!started) return NoValue{};
      scanner.feed({});
    } else if (!chunk->empty()) {
      started = true;
      scanner.feed(*chunk);
    }
  }
  return parseScannedValue(scanner);
}

ValueOutcome readJsonValue(const std::vector<std::string>& chunks) {
  HeldChunks source(chunks);
  return readJsonValue(source);
}

}  // namespace corvane::app::jsonrpc
