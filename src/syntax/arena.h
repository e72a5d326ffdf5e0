#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "syntax/chunk_pool.h"

#include "syntax/list.h"

namespace corvane::syntax {

// Owns every node of one parsed file. A bump allocator over a chain of chunks:
// allocation is a pointer increment, and destruction frees the chunks one by
// one without visiting (or recursing into) the nodes. Only trivially
// destructible values may live here, which `make` and `copyList` enforce.
// Building is single-threaded; once built, the tree may be read from any thread.
class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  Arena(Arena&& other) noexcept { swap(other); }
  Arena& operator=(Arena&& other) noexcept {
    if (this != &other) {
      release();
      swap(other);
    }
    return *this;
  }
  ~Arena() { release(); }

  void* allocate(std::size_t size, std::size_t align) {
    auto address = reinterpret_cast<std::uintptr_t>(cursor_);
    std::uintptr_t aligned = (address + (align - 1)) & ~static_cast<std::uintptr_t>(align - 1);
    if (cursor_ == nullptr || aligned + size > reinterpret_cast<std::uintptr_t>(limit_)) {
      return allocateSlow(size, align);
    }
    cursor_ = reinterpret_cast<std::byte*>(aligned + size);
    return reinterpret_cast<void*>(aligned);
  }

  template <class T, class... A>
  T* make(A&&... args) {
    static_assert(std::is_trivially_destructible_v<T>, "arena values are never destroyed");
    void* place = allocate(sizeof(T), alignof(T));
    return ::new (place) T{std::forward<A>(args)...};
  }

  template <class T>
  List<T> copyList(std::span<const T> values) {
    static_assert(std::is_trivially_destructible_v<T>, "arena values are never destroyed");
    if (values.empty()) return {};
    T* place = static_cast<T*>(allocate(sizeof(T) * values.size(), alignof(T)));
    std::uninitialized_copy(values.begin(), values.end(), place);
    return List<T>{place, static_cast<uint32_t>(values.size())};
  }

  // Any contiguous container (std::vector, a parser's small gathering list).
  template <class C>
    requires requires(const C& c) {
      c.data();
      c.size();
    }
  auto copyList(const C& values) {
    using T = std::remove_cv_t<std::remove_pointer_t<decltype(values.data())>>;
    return copyList(std::span<const T>(values.data(), values.size()));
  }

  // Takes over `block`, which std::malloc gave and which holds `count` values: a long list gathered
  // on the heap becomes part of the tree as it is, rather than held twice over while it is copied.
  template <class T>
  List<T> adoptList(T* block, uint32_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "arena values are never destroyed");
    adoptBlock(block, sizeof(T) * count);
    return List<T>{block, count};
  }

  std::string_view copyText(std::string_view text) {
    if (text.empty()) return {};
    char* place = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(place, text.data(), text.size());
    return {place, text.size()};
  }

  // Bytes obtained from the system so far (for statistics and tests).
  std::size_t reservedBytes() const { return reserved_; }

 private:
  struct Chunk {
    Chunk* previous;
    std::size_t size;
  };

  // Chunks double from a small first one, so a small file's tree does not hold a large chunk, up to
  // a size small enough that the unused end of the last chunk stays small beside a tree (larger
  // chunks left a third of a corpus's arenas unused). Full-size chunks come from the chunk pool.
  static constexpr std::size_t firstChunkSize = 1024;
  static constexpr std::size_t largestChunkSize = kPooledChunkSize;

  // A block taken over, listed in the arena itself.
  struct Adopted {
    Adopted* previous;
    void* block;
  };

  void* allocateSlow(std::size_t size, std::size_t align);
  void adoptBlock(void* block, std::size_t size);
  void release();
  void swap(Arena& other) noexcept {
    std::swap(last_, other.last_);
    std::swap(adopted_, other.adopted_);
    std::swap(cursor_, other.cursor_);
    std::swap(limit_, other.limit_);
    std::swap(nextChunkSize_, other.nextChunkSize_);
    std::swap(reserved_, other.reserved_);
  }

  Chunk* last_ = nullptr;
  Adopted* adopted_ = nullptr;
  std::byte* cursor_ = nullptr;
  std::byte* limit_ = nullptr;
  std::size_t nextChunkSize_ = firstChunkSize;
  std::size_t reserved_ = 0;
};

}  // namespace corvane::syntax
