/*
 * Keeps one C-allocated block that at least doubles when it grows and, once large, is faulted in
 * ahead of the copy. append() makes room, prefaults, then copies; size_ and prefaulted_ stay
 * within capacity_. A move leaves the source empty and usable again, so the block has a single
 * owner to free it.
 */
#include "app/jsonrpc/growing_bytes.h"

#include "app/jsonrpc/fresh_pages.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace corvane::app::jsonrpc {

namespace {

constexpr std::size_t kFirstCapacity = 4096;

}  // namespace

GrowingBytes::GrowingBytes(GrowingBytes&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      prefaulted_(std::exchange(other.prefaulted_, 0)) {}

GrowingBytes& GrowingBytes::operator=(GrowingBytes&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    prefaulted_ = std::exchange(other.prefaulted_, 0);
  }
  return *this;
}

GrowingBytes::~GrowingBytes() { std::free(data_); }

void GrowingBytes::append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (capacity_ - size_ < bytes.size()) {
    // The first 100 bytes get 4096; a full 4096 that takes 10000 more gets 14096, since doubling
    // to 8192 is too little.
    const std::size_t capacity = std::max({kFirstCapacity, 2 * capacity_, size_ + bytes.size()});
    void* grown = std::realloc(data_, capacity);
    // A failed realloc leaves the old block valid, so data_ must not be overwritten before this
    // check.
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
    prefaulted_ = size_;  // a block copied elsewhere has only its bytes written
  }
  // A large text's next pages are faulted in ahead of it, a few chunks' worth at a time.
  if (size_ + bytes.size() > prefaulted_ && capacity_ >= kPrefaultedBytes) {
    // With 1 MiB of capacity, 512 KiB filled and prefaulted, and a 16 KiB chunk, this reaches 768
    // KiB, so the next 15 such chunks need no call.
    const std::size_t ahead = std::min(capacity_, std::max(size_ + bytes.size(), prefaulted_ + kPrefaultedBytes));
    prefaultForWriting(data_ + prefaulted_, ahead - prefaulted_);
    prefaulted_ = ahead;
  }
  std::memcpy(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void GrowingBytes::release() {
  std::free(std::exchange(data_, nullptr));
  size_ = 0;
  capacity_ = 0;
  prefaulted_ = 0;
}

}  // namespace corvane::app::jsonrpc
