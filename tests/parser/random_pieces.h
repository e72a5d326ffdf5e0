#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane::parser::testing {

// Texts joined from pieces picked at random, the same in every run (a fixed seed).
class RandomPieces {
 public:
  explicit RandomPieces(uint64_t seed) : seed_(seed) {}

  // A number below `n`.
  uint64_t below(uint64_t n) {
    seed_ = seed_ * 6364136223846793005u + 1442695040888963407u;
    return (seed_ >> 33) % n;
  }

  // One to `most` pieces.
  template <size_t N>
  std::string text(const char* const (&pieces)[N], uint64_t most) {
    std::string out;
    const uint64_t length = 1 + below(most);
    for (uint64_t k = 0; k < length; ++k) out += pieces[below(N)];
    return out;
  }

 private:
  uint64_t seed_;
};

}  // namespace corvane::parser::testing
