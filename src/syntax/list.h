#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane::syntax {

// A non-owning view of a sequence stored in the arena that owns the tree.
// Trivially copyable and destructible, so freeing the arena frees every list
// without running a destructor. Default-constructed lists are empty.
template <class T>
struct List {
  const T* items = nullptr;
  uint32_t count = 0;

  constexpr const T* begin() const { return items; }
  constexpr const T* end() const { return items + count; }
  constexpr const T* data() const { return items; }
  constexpr uint32_t size() const { return count; }
  constexpr bool empty() const { return count == 0; }
  constexpr const T& operator[](uint32_t i) const { return items[i]; }
  constexpr const T& front() const { return items[0]; }
  constexpr const T& back() const { return items[count - 1]; }
};

}  // namespace corvane::syntax
