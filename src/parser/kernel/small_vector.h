#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

#include "syntax/arena.h"

namespace corvane::parser {

// A growable list for gathering the items of one list while parsing: the first `N` items live in
// the object itself, so the common short list costs no heap allocation before it is copied into
// the arena. Only for trivially copyable items (tree values), which are moved as bytes.
template <class T, std::size_t N = 8>
class SmallVector {
  static_assert(std::is_trivially_copyable_v<T>, "items are moved as bytes");

 public:
  using value_type = T;

  SmallVector() = default;
  SmallVector(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }
  SmallVector(const SmallVector&) = delete;
  SmallVector& operator=(const SmallVector&) = delete;
  ~SmallVector() {
    if (data_ != inline_()) std::free(data_);
  }

  void push_back(const T& value) {
    if (size_ == capacity_) grow(size_ + 1);
    ::new (static_cast<void*>(data_ + size_)) T(value);
    ++size_;
  }
  template <class... A>
  T& emplace_back(A&&... args) {
    T value{static_cast<A&&>(args)...};
    push_back(value);
    return data_[size_ - 1];
  }
  void reserve(std::size_t n) {
    if (n > capacity_) grow(n);
  }
  void clear() { size_ = 0; }
  void pop_back() { --size_; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T& back() { return data_[size_ - 1]; }
  const T& back() const { return data_[size_ - 1]; }

  // Whether the items are on the heap, in a block of at least `bytes`.
  bool onHeapAtLeast(std::size_t bytes) const { return data_ != inlineItems() && size_ * sizeof(T) >= bytes; }
  // Hands over the heap block of the items, cut to their size, and is empty again.
  T* releaseHeap() {
    void* cut = std::realloc(static_cast<void*>(data_), size_ * sizeof(T));  // shrinking moves nothing
    T* block = cut != nullptr ? static_cast<T*>(cut) : data_;
    data_ = inline_();
    size_ = 0;
    capacity_ = N;
    return block;
  }

 private:
  T* inline_() { return reinterpret_cast<T*>(storage_); }
  const T* inlineItems() const { return reinterpret_cast<const T*>(storage_); }

  void grow(std::size_t atLeast) {
    std::size_t capacity = capacity_ * 2;
    if (capacity < atLeast) capacity = atLeast;
    // Once on the heap the items grow in place where they can: a long list is never held twice
    // over while it is moved, and the part of its room not yet used is never touched.
    const bool onHeap = data_ != inline_();
    T* bigger = static_cast<T*>(onHeap ? std::realloc(static_cast<void*>(data_), capacity * sizeof(T))
                                       : std::malloc(capacity * sizeof(T)));
    if (bigger == nullptr) throw std::bad_alloc();
    if (!onHeap && size_ != 0) std::memcpy(static_cast<void*>(bigger), data_, size_ * sizeof(T));
    data_ = bigger;
    capacity_ = capacity;
  }

  alignas(T) unsigned char storage_[N * sizeof(T)];
  T* data_ = inline_();
  std::size_t size_ = 0;
  std::size_t capacity_ = N;
};

// The items as a list of the tree: a long list on the heap is taken over by the arena as it is, a
// short one copied into it.
template <class T, std::size_t N>
syntax::List<T> keepList(syntax::Arena& arena, SmallVector<T, N>& items) {
  constexpr std::size_t kAdoptedBytes = std::size_t{64} << 10;
  if (!items.onHeapAtLeast(kAdoptedBytes)) return arena.copyList(items);
  const auto count = static_cast<uint32_t>(items.size());
  return arena.adoptList(items.releaseHeap(), count);
}

}  // namespace corvane::parser
