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

// 64-bit FNV-1a over the text's bytes.
std::uint64_t textHash(std::string_view text);

template <class Result, std::uint64_t (*Hash)(std::string_view) = textHash>
class TextParseCache {
 public:
  explicit TextParseCache(SourceKeys keys, std::size_t capacity = kParseCacheCapacity)
      : keys_(std::move(keys)), entries_(capacity) {}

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
    auto entry = std::make_shared<const Entry>(Entry{text, parse(key.first, text)});
    entries_.insert(std::move(key), entry);
    return entry->result;
  }

  // The stored result for the text of the file with this key, if any, without parsing.
  std::optional<Result> findByKey(const std::string& key, const std::string& text) {
    return lookup(CacheKey{key, Hash(text)}, text);
  }

  const SourceKeys& keys() const { return keys_; }

  std::size_t size() const { return entries_.size(); }

 private:
  using CacheKey = std::pair<std::string, std::uint64_t>;
  struct Entry {
    std::string text;
    Result result;
  };

  // A hash hit counts only when the stored text is the same.
  std::optional<Result> lookup(const CacheKey& key, const std::string& text) {
    if (auto entry = entries_.find(key); entry && (*entry)->text == text) return (*entry)->result;
    return std::nullopt;
  }

  SourceKeys keys_;
  LruCache<CacheKey, std::shared_ptr<const Entry>> entries_;
};

}  // namespace corvane::services
