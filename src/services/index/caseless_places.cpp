#include "services/index/caseless_places.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace corvane::services {

namespace {

using Block = unsigned char __attribute__((vector_size(16)));
using Lanes = signed char __attribute__((vector_size(16)));

bool isLower(unsigned char c) { return c >= 'a' && c <= 'z'; }

unsigned char lowered(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// The lanes of `block` that hold `c`, in either case where it is a letter.
Lanes lanesOf(Block block, unsigned char c) {
  if (!isLower(c)) return block == c;
  return (block | 0x20) == c;  // only the two cases of a letter land on its lower case
}

bool standsAt(std::string_view text, std::size_t at, std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i)
    if (lowered(static_cast<unsigned char>(text[at + i])) != static_cast<unsigned char>(word[i])) return false;
  return true;
}

// A bit for each lane that is set.
unsigned laneBits(Lanes lanes) {
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
#else
  unsigned bits = 0;
  for (int lane = 0; lane < 16; ++lane) bits |= lanes[lane] ? 1u << lane : 0u;
  return bits;
#endif
}

Lanes lanesAt(std::string_view text, std::size_t at, unsigned char c) {
  Block block;
  std::memcpy(&block, text.data() + at, 16);
  return lanesOf(block, c);
}

// The places in [begin, end): sixteen at a time where the word's first, middle and last bytes
// all stand, then each of those read whole.
void placesIn(std::string_view text, std::size_t begin, std::size_t end, std::string_view word,
              std::vector<std::size_t>& places) {
  const std::size_t last = word.size() - 1;
  const std::size_t middle = last / 2;
  const auto first = static_cast<unsigned char>(word.front());
  const auto centre = static_cast<unsigned char>(word[middle]);
  const auto final = static_cast<unsigned char>(word.back());
  std::size_t at = begin;
  for (; at + 16 <= end && at + 16 + last <= text.size(); at += 16) {
    unsigned bits = laneBits(lanesAt(text, at, first) & lanesAt(text, at + middle, centre) &
                             lanesAt(text, at + last, final));
    for (; bits != 0; bits &= bits - 1) {
      const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(bits));
      if (standsAt(text, place, word)) places.push_back(place);
    }
  }
  for (; at < end && at + word.size() <= text.size(); ++at)
    if (standsAt(text, at, word)) places.push_back(at);
}

}  // namespace

void appendCaselessPlaces(std::string_view text, std::size_t begin, std::size_t end, std::string_view word,
                          std::vector<std::size_t>& places) {
  end = std::min(end, text.size());
  if (!word.empty() && begin < end) placesIn(text, begin, end, word, places);
}

}  // namespace corvane::services
