/*
 * Builds a small Bloom filter for each 16384-byte block of a text and answers from it whether a
 * word may begin there. `read` cuts the text into runs of whole blocks, `readRuns` hashes the
 * words of each and sets their bits, and `probeOf` and `holds` test the same bits for a lookup.
 * Both sides must hash alike, so a change to one has to be made in the other. Until `read` has
 * run, every block answers no.
 */
#include "services/index/spelled_blocks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "services/index/side_by_side_runs.h"

namespace corvane::services {

namespace {

constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashStep = 16777619u;

// Setting bit 0x20 folds upper case onto lower, and the unsigned wrap turns anything below 'a' or
// '0' into a large number that fails the test.
bool isRunByte(unsigned char c) {
  return static_cast<unsigned char>((c | 0x20) - 'a') < 26 || static_cast<unsigned char>(c - '0') < 10 || c == '_';
}

unsigned char lowered(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

constexpr char kSpelledBlocks = 0;  // tells the table apart among those kept with a parse

}  // namespace

// Capitals are refused because `probeOf` hashes the word as given, while `readRuns` hashes lowered
// bytes.
bool SpelledBlocks::tells(std::string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return isRunByte(byte) && lowered(byte) == byte;
  });
}

SpelledBlocks::Probe SpelledBlocks::probeOfHash(std::uint32_t hash) {
  // Three bit places of a block's 8192, from the high bits of a multiplied hash.
  const std::uint64_t mixed = hash * 0x9E3779B97F4A7C15ull;
  constexpr std::uint64_t kMask = kWordsPerBlock * 64 - 1;
  // The shifts take three adjacent 13-bit fields from the top down, so none overlaps another.
  return Probe{{static_cast<std::uint32_t>((mixed >> 51) & kMask), static_cast<std::uint32_t>((mixed >> 38) & kMask),
                static_cast<std::uint32_t>((mixed >> 25) & kMask)}};
}

SpelledBlocks::Probe SpelledBlocks::probeOf(std::string_view word) {
  std::uint32_t hash = kHashStart;
  for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * kHashStep;
  return probeOfHash(hash);
}

bool SpelledBlocks::holds(std::size_t block, const Probe& probe) const {
  const std::uint64_t* words = bits_.data() + block * kWordsPerBlock;
  // One clear bit proves the word absent; three set ones may come from different words.
  for (std::uint32_t bit : probe.bits)
    if (!(words[bit / 64] >> (bit % 64) & 1)) return false;
  return true;
}

void SpelledBlocks::readRuns(std::string_view text, std::size_t begin, std::size_t end, Marks& marks) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t at = begin;
  // A run that began before `begin` is its reader's.
  if (at > 0)
    while (at < end && isRunByte(bytes[at - 1]) && isRunByte(bytes[at])) ++at;
  while (at < end) {
    unsigned char c = bytes[at];
    if (!isRunByte(c)) {
      if (c == 0xE2 && at + 2 < size && bytes[at + 1] == 0x84 && bytes[at + 2] == 0xAA) {
        marks.kelvin = true;
        marks.lastKelvin = at;
      } else if (c == '/' && at + 1 < size && bytes[at + 1] == '*') {
        marks.blockComment = true;
      }
      ++at;
      continue;
    }
    const std::size_t start = at;
    std::uint32_t hash = kHashStart;
    // The run is read past `end` if need be and credited to the block it begins in: one starting
    // at byte 16380 marks block 0 even when it crosses 16384.
    do {
      hash = (hash ^ lowered(c)) * kHashStep;
      ++at;
    } while (at < size && isRunByte(c = bytes[at]));
    std::uint64_t* words = bits_.data() + start / kBlockBytes * kWordsPerBlock;
    for (std::uint32_t bit : probeOfHash(hash).bits) words[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
}

SpelledBlocks::SpelledBlocks(std::size_t size)
    : size_(size), blocks_((size + kBlockBytes - 1) / kBlockBytes), bits_(blocks_ * kWordsPerBlock) {}

SpelledBlocks::SpelledBlocks(std::string_view text) : SpelledBlocks(text.size()) { read(text); }

void SpelledBlocks::read(std::string_view text) {
  // Each reader's stretch ends on a block's bounds, so that no two write the same block.
  const std::size_t runs = textRuns(size_);
  // Called in text order, so the last run with a Kelvin sign leaves its position, the greatest.
  auto take = [&](const Marks& run) {
    if (run.kelvin) {
      hasKelvin_ = true;
      lastKelvin_ = run.lastKelvin;
    }
    blockComment_ = blockComment_ || run.blockComment;
  };
  if (runs == 1) {
    Marks marks;
    readRuns(text, 0, size_, marks);
    return take(marks);
  }
  std::vector<Marks> marks(runs);
  gatherRuns(runs, [&](std::size_t k) {
    // With 1000 blocks and 3 runs the bounds fall at blocks 0, 333, 666 and 1000, without gap or
    // overlap.
    const std::size_t begin = blocks_ * k / runs * kBlockBytes;
    const std::size_t end = std::min(size_, blocks_ * (k + 1) / runs * kBlockBytes);
    readRuns(text, begin, end, marks[k]);
  });
  for (const Marks& run : marks) take(run);
}

std::shared_ptr<const SpelledBlocks> spelledBlocksOf(const parser::ParseResult& parse) {
  bool beingMade = false;
  return std::static_pointer_cast<const SpelledBlocks>(parse.derivedIfMade(&kSpelledBlocks, beingMade));
}

void keepSpelledBlocks(const parser::ParseResult& parse, std::shared_ptr<const SpelledBlocks> blocks) {
  parse.derived(&kSpelledBlocks, [&] { return std::shared_ptr<const void>(std::move(blocks)); });
}

}  // namespace corvane::services
