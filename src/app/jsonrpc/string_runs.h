#pragma once

// Passing over the plain bytes of a JSON string, which both the scan of a value's end and the
// building of its value do: a request carries whole source files in its strings, so these loops
// see nearly every byte the socket server reads.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane::app::jsonrpc {

// Whether `byte` ends a string's plain run: a quote, a backslash or a control character.
inline bool endsPlainRun(char byte) {
  return byte == '"' || byte == '\\' || static_cast<unsigned char>(byte) < 0x20;
}

// The first byte of `bytes` from `from` on that ends a plain run, or the size of `bytes`. With
// kCopy, the run's bytes are copied to `out` on the way, sixteen at a time while `outEnd` leaves
// room for that (the bytes past the run's end that are written then are not part of it).
template <bool kCopy>
inline std::size_t passPlainRun(std::string_view bytes, std::size_t from, char* out, const char* outEnd) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  std::size_t i = from;
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  for (; i + 16 <= size; i += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    if constexpr (kCopy) {
      if (outEnd - (out + (i - from)) < 16) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (i - from)), block);
    }
    // A control byte is one that the unsigned minimum with 0x1F leaves as it is.
    const __m128i ends = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                                      _mm_cmpeq_epi8(_mm_min_epu8(block, lastControl), block));
    if (const int mask = _mm_movemask_epi8(ends); mask != 0) return i + static_cast<std::size_t>(__builtin_ctz(mask));
  }
#else
  // Eight bytes at a time: a borrow can mark a byte wrongly only above one that is marked rightly,
  // and the bytes are then looked at one by one.
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
  auto below = [](std::uint64_t word, std::uint64_t bound) { return (word - kOnes * bound) & ~word & kHighBits; };
  for (std::uint64_t word; i + sizeof word <= size; i += sizeof word) {
    std::memcpy(&word, data + i, sizeof word);
    if ((below(word ^ (kOnes * '"'), 1) | below(word ^ (kOnes * '\\'), 1) | below(word, 0x20)) != 0) break;
    if constexpr (kCopy) std::memcpy(out + (i - from), &word, sizeof word);
  }
#endif
  std::size_t end = i;
  while (end < size && !endsPlainRun(data[end])) ++end;
  if constexpr (kCopy) std::memcpy(out + (i - from), data + i, end - i);
  return end;
}

inline std::size_t plainRunEnd(std::string_view bytes, std::size_t from) {
  return passPlainRun<false>(bytes, from, nullptr, nullptr);
}

// Whether `byte` after a backslash makes an escape of one character, one that is not \u.
inline bool isOneByteEscape(char byte) {
  switch (byte) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't': return true;
    default: return false;
  }
}

// From `from`, inside a string, the first byte that is neither plain nor in an escape of one
// character: a quote that ends the string, the backslash of a \u escape or of a bad one (or one
// cut off by the end of `bytes`), a control character, or the size of `bytes`.
inline std::size_t stringStopFrom(std::string_view bytes, std::size_t from) {
  std::size_t i = plainRunEnd(bytes, from);
  while (i + 1 < bytes.size() && bytes[i] == '\\' && isOneByteEscape(bytes[i + 1])) i = plainRunEnd(bytes, i + 2);
  return i;
}

}  // namespace corvane::app::jsonrpc
