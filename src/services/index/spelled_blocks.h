#pragma once

// Which stretches of a large text may spell a word, read once while the text is parsed: a lookup
// of one name then reads only those stretches rather than the whole text. Each stretch keeps the
// hashes of the runs of ASCII letters, digits and "_" that begin in it, a few bits each, so that
// it may answer yes for a word it lacks but never no for one it holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "parser/parse_result.h"

namespace corvane::services {

class SpelledBlocks {
 public:
  static constexpr std::size_t kBlockBytes = 16384;
  // Below this many bytes a text is searched whole in about a millisecond: its stretches are not
  // worth reading and keeping.
  static constexpr std::size_t kWorthFrom = std::size_t{8} << 20;

  // Those of `text`, read at once.
  explicit SpelledBlocks(std::string_view text);
  // Those of a text of `size` bytes before it is read, all empty: allocated apart from `read`, so
  // that a thread that only reads allocates nothing (a thread's first allocation takes an arena of
  // its own, which a short-lived one leaves behind holding memory).
  explicit SpelledBlocks(std::size_t size);
  // Reads `text`, of the size given, on as many threads as its size calls for.
  void read(std::string_view text);

  // Whether the stretches can tell where `word` (a name's key) stands: one of ASCII letters,
  // digits and "_" alone, which a run holds whole wherever a name of that key is written.
  static bool tells(std::string_view word);
  // Calls `visit(begin, end)` for each stretch from the one that holds `from` on (the first
  // begins at `from`) in which a run of `word`'s letters, in any case, may begin, in order.
  template <class Visit>
  void forEachStretchHolding(std::string_view word, std::size_t from, Visit&& visit) const {
    const Probe probe = probeOf(word);
    for (std::size_t block = from / kBlockBytes; block < blocks_; ++block)
      if (holds(block, probe))
        visit(std::max(from, block * kBlockBytes), std::min(size_, (block + 1) * kBlockBytes));
  }
  // Whether "/*", which may open a block comment, stands anywhere in the text.
  bool mayHoldBlockComment() const { return blockComment_; }
  // Whether a Kelvin sign, which lower-cases to "k", stands at `from` or after it.
  bool kelvinFrom(std::size_t from) const { return hasKelvin_ && lastKelvin_ >= from; }

 private:
  static constexpr std::size_t kWordsPerBlock = 128;  // 8192 bits
  struct Probe {
    std::uint32_t bits[3];
  };
  static Probe probeOf(std::string_view word);
  static Probe probeOfHash(std::uint32_t hash);
  bool holds(std::size_t block, const Probe& probe) const;
  // Reads the runs that begin in [begin, end) into their blocks, which no other reader writes.
  struct Marks {
    bool kelvin = false;
    std::size_t lastKelvin = 0;
    bool blockComment = false;
  };
  void readRuns(std::string_view text, std::size_t begin, std::size_t end, Marks& marks);

  std::size_t size_;
  std::size_t blocks_;
  std::vector<std::uint64_t> bits_;  // kWordsPerBlock per block
  bool hasKelvin_ = false;
  std::size_t lastKelvin_ = 0;
  bool blockComment_ = false;
};

// The stretches of the parse's text, where they were kept with it (for a large document's text,
// read beside its parse); null where they were not.
std::shared_ptr<const SpelledBlocks> spelledBlocksOf(const parser::ParseResult& parse);
// Keeps `blocks`, read from the parse's own text, with the parse.
void keepSpelledBlocks(const parser::ParseResult& parse, std::shared_ptr<const SpelledBlocks> blocks);

}  // namespace corvane::services
