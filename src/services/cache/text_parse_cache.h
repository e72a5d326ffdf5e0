#pragma once

// The parse cache of the editor front ends: the results of the most recently
// used (file, text) pairs, so that an unchanged text is not parsed again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/cache/lru_cache.h"
#include "services/project/source_key.h"

namespace corvane::services {

inline constexpr std::size_t kParseCacheCapacity = 100;
// Text and trees together: an editor typing in a large file makes a new
// version per keystroke, and only the latest few of them are worth keeping.
inline constexpr std::size_t kParseCacheBudget = std::size_t{256} << 20;

// A 64-bit hash of the text's bytes (the standard library's, which takes eight at a time: a text
// may be megabytes, hashed for each lint of it).
std::uint64_t textHash(std::string_view text);

// What a cached result holds in memory, and the text it was made from when it
// keeps that text itself (the cache then keeps no copy of its own).
// Specialised for the results that know more.
template <class Result>
struct CachedResult {
  static std::size_t heldBytes(const Result&) { return sizeof(Result); }
  static const std::string* text(const Result&) { return nullptr; }
};

// Says on standard error, at most once a minute, that a result was too large for the cache to keep.
void noteResultTooLarge(std::size_t bytes, std::size_t byteBudget);

template <class Result, std::uint64_t (*Hash)(std::string_view) = textHash>
class TextParseCache {
 public:
  explicit TextParseCache(SourceKeys keys, std::size_t capacity = kParseCacheCapacity,
                          std::size_t byteBudget = kParseCacheBudget)
      : keys_(std::move(keys)), entries_(capacity, byteBudget) {}

  // The result for the file's text: from the cache when the same text of the
  // same file was parsed before, else parse(key, text), which is then stored.
  // The file is held under its key (SourceKeys), and a hash hit counts only
  // when the stored text is the same, so another text's result is never
  // returned. No lock is held while parsing: two threads that miss at once
  // both parse, and both get a correct result.
  template <class Parse>
  Result parseCached(std::string_view path, const std::string& text, Parse&& parse) {
    return parseCachedByKey(keys_.keyOf(path), text, std::forward<Parse>(parse));
  }

  // The same for a file already given by its key.
  template <class Parse>
  Result parseCachedByKey(std::string fileKey, const std::string& text, Parse&& parse) {
    CacheKey key{std::move(fileKey), Hash(text)};
    if (auto stored = lookup(key, text)) return *std::move(stored);
    auto entry = std::make_shared<const Entry>(text, parse(key.first, text));
    std::size_t bytes = entry->heldBytes() + 2 * key.first.capacity();  // the key: in the index and the order of use
    if (!entries_.insert(std::move(key), entry, bytes)) noteResultTooLarge(bytes, entries_.byteBudget());
    return entry->result;
  }

  // The stored result for the text of the file with this key, if any, without parsing.
  std::optional<Result> findByKey(const std::string& key, const std::string& text) {
    return lookup(CacheKey{key, Hash(text)}, text);
  }

  // Drops every result of the file with this key.
  void forgetFile(const std::string& fileKey) {
    entries_.eraseIf([&](const CacheKey& key) { return key.first == fileKey; });
  }

  // Drops least recently used results until the rest hold at most `bytes` bytes.
  void shrinkTo(std::size_t bytes) { entries_.shrinkTo(bytes); }

  const SourceKeys& keys() const { return keys_; }

  std::size_t size() const { return entries_.size(); }
  std::size_t bytesHeld() const { return entries_.bytesHeld(); }

 private:
  using CacheKey = std::pair<std::string, std::uint64_t>;
  using Measure = CachedResult<Result>;

  struct Entry {
    Entry(const std::string& parsed, Result made) : result(std::move(made)) {
      const std::string* kept = Measure::text(result);
      textKept = kept != nullptr && *kept == parsed;
      if (!textKept) ownText = parsed;
    }

    const std::string& text() const { return textKept ? *Measure::text(result) : ownText; }

    // With the entry's share of the cache's index: a key, a list node and a map node.
    std::size_t heldBytes() const {
      constexpr std::size_t kIndexNodes = 128;
      return sizeof(Entry) + kIndexNodes + ownText.capacity() + Measure::heldBytes(result);
    }

    Result result;
    std::string ownText;  // empty when the result keeps the text itself
    bool textKept = false;
  };

  // A hash hit counts only when the stored text is the same.
  std::optional<Result> lookup(const CacheKey& key, const std::string& text) {
    if (auto entry = entries_.find(key); entry && (*entry)->text() == text) return (*entry)->result;
    return std::nullopt;
  }

  SourceKeys keys_;
  LruCache<CacheKey, std::shared_ptr<const Entry>> entries_;
};

}  // namespace corvane::services
