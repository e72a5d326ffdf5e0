#pragma once

// Bytes that grow at their end, as a request's text does while it is read. They are held by the
// C allocator, which moves a large block's pages when it grows rather than copying them: a text
// of megabytes read in small chunks is then written once, where a string growing by halves
// would copy it and touch fresh memory at each step. A large block's pages are faulted in a
// little ahead of the bytes (see fresh_pages).

#include <cstddef>
#include <string_view>

namespace corvane::app::jsonrpc {

class GrowingBytes {
 public:
  GrowingBytes() = default;
  GrowingBytes(GrowingBytes&& other) noexcept;
  GrowingBytes& operator=(GrowingBytes&& other) noexcept;
  GrowingBytes(const GrowingBytes&) = delete;
  GrowingBytes& operator=(const GrowingBytes&) = delete;
  ~GrowingBytes();

  // Throws std::bad_alloc when there is no memory for them.
  void append(std::string_view bytes);
  // Empty, its memory given back.
  void release();

  std::string_view view() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t prefaulted_ = 0;  // the bytes from the start whose pages are in
};

}  // namespace corvane::app::jsonrpc
