/*
 * Decodes, encodes, checks and repairs UTF-8. Checking and both repairs rest on one scan that
 * finds the next byte outside a valid sequence, skipping ASCII in blocks and validating the rest
 * strictly. The lenient decoder is separate and accepts sequences that the scan rejects.
 */
#include "text/utf8.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace corvane::text {

namespace {

// Length of the valid sequence at `i`, or 0 when the byte there starts none.
size_t validSequenceAt(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t len;
  char32_t min;
  char32_t cp;
  // C0 and C1 are left out, since two-byte sequences starting with them could only encode values
  // below 0x80.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2, min = 0x80, cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3, min = 0x800, cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4, min = 0x10000, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses overlong forms, values past the Unicode range and surrogates: E0 80 80 decodes to 0,
  // below the minimum 0x800, and ED A0 80 decodes to 0xD800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

// Takes the length from the lead byte alone and checks only that continuation bytes follow, so
// overlong forms and surrogates are decoded too. When one is missing, the lead byte's own value is
// returned with length 1, so a caller can always move on. `i` must lie inside the text.
char32_t decodeLenientAt(std::string_view s, size_t i, size_t& len) {
  auto byte = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  const char32_t lead = byte(0);
  len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (size_t k = 1; k < len; ++k) {
    if (i + k >= s.size() || !isContinuationByte(static_cast<unsigned char>(s[i + k]))) {
      len = 1;
      return lead;
    }
  }
  switch (len) {
    case 2: return ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3: return ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4: return ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    default: return lead;
  }
}

// Splits the code point into groups of six bits, lowest last: 0x20AC becomes E2 82 AC. The value
// is not checked, so a surrogate is encoded like any other.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The offset of the first byte at or after `from` that is not part of a valid sequence; the
// size when there is none.
size_t invalidByteFrom(std::string_view bytes, size_t from) {
  // An ASCII byte has its top bit clear, so one mask tests eight bytes at once, in any byte order.
  constexpr uint64_t kHighBits = 0x8080808080808080ull;
  for (size_t i = from; i < bytes.size();) {
    // Source text is mostly ASCII: pass 32 plain bytes at a time, then eight.
    uint64_t words[4];
    if (i + sizeof words <= bytes.size()) {
      std::memcpy(words, bytes.data() + i, sizeof words);
      if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) == 0) {
        i += sizeof words;
        continue;
      }
    }
    if (i + 8 <= bytes.size() && (std::memcpy(words, bytes.data() + i, 8), (words[0] & kHighBits) == 0)) {
      i += 8;
      continue;
    }
    // Reached for a block with a non-ASCII byte or for the last few bytes; the loop then tries
    // whole blocks again from the next character.
    size_t n = validSequenceAt(bytes, i);
    if (n == 0) return i;
    i += n;
  }
  return bytes.size();
}

}  // namespace

bool isValidUtf8(std::string_view bytes) { return invalidByteFrom(bytes, 0) == bytes.size(); }

std::string sanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const size_t invalid = invalidByteFrom(bytes, i);
    out.append(bytes.data() + i, invalid - i);
    if (invalid == bytes.size()) break;
    out += kReplacement;
    // Only one byte is skipped per replacement, so a cut-off sequence such as E2 82 at the end
    // yields two replacement characters.
    i = invalid + 1;
  }
  return out;
}

void repairUtf8(std::string& text) {
  // Where the invalid bytes are, as long as they are few enough to list.
  const size_t listed = text.size() / 64 + 16;
  std::vector<size_t> invalid;
  for (size_t at = invalidByteFrom(text, 0); at < text.size(); at = invalidByteFrom(text, at + 1)) {
    // Caps the memory for the list: a text of 640 bytes lists up to 26 positions, and one more
    // invalid byte makes it build a new string instead.
    if (invalid.size() == listed) {
      text = sanitizeUtf8(text);
      return;
    }
    invalid.push_back(at);
  }
  if (invalid.empty()) return;
  // Each byte grows into three: the runs between them move up, last run first.
  size_t end = text.size();
  // A three-byte replacement takes the place of one byte, hence two more bytes for each.
  text.resize(text.size() + 2 * invalid.size());
  size_t to = text.size();
  // Going backwards, nothing is overwritten before it has been moved. For "a", FF, "b" the size
  // grows from 3 to 5, "b" moves from 2 to 4, the replacement fills 1 to 3, and "a" stays where it
  // is.
  for (size_t i = invalid.size(); i-- > 0;) {
    const size_t run = end - (invalid[i] + 1);
    to -= run;
    // A run may overlap its new place, which memmove allows and memcpy does not.
    std::memmove(text.data() + to, text.data() + invalid[i] + 1, run);
    to -= kReplacement.size();
    std::memcpy(text.data() + to, kReplacement.data(), kReplacement.size());
    end = invalid[i];
  }
}

}  // namespace corvane::text
