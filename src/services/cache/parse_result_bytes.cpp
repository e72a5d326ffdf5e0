/*
 * Estimates the memory behind one parse by adding the sizes of its objects to the heap storage
 * they own. Lists and strings are counted by capacity, not by length, since spare room is held
 * too.
 */
#include "services/cache/parse_result_bytes.h"

#include <string>

namespace corvane::services {
namespace {

// Heap bytes beyond the string object: none while the characters fit inside it.
std::size_t stringHeapBytes(const std::string& text) {
  // An empty string's capacity is the inline limit of the library in use. With a limit of 15, a
  // capacity of 15 adds 0 and one of 30 adds 31, the terminator included.
  static const std::size_t kInline = std::string().capacity();
  return text.capacity() > kInline ? text.capacity() + 1 : 0;
}

std::size_t itemHeapBytes(const parser::ErrorItem& item) { return stringHeapBytes(item.text); }

std::size_t errorHeapBytes(const parser::ParseError& error) {
  std::size_t bytes = error.unexpected ? itemHeapBytes(*error.unexpected) : 0;
  bytes += error.expected.capacity() * sizeof(parser::ErrorItem);
  for (const auto& item : error.expected) bytes += itemHeapBytes(item);
  bytes += error.messages.capacity() * sizeof(std::string);
  for (const auto& message : error.messages) bytes += stringHeapBytes(message);
  return bytes;
}

}  // namespace

std::size_t parseResultBytes(const parser::ParseResult& result) {
  constexpr std::size_t kSharedBlock = 16;  // the count of a shared object made with make_shared
  std::size_t bytes = kSharedBlock + sizeof(result) + stringHeapBytes(result.fileName);
  if (result.text) bytes += kSharedBlock + sizeof(std::string) + stringHeapBytes(*result.text);
  if (result.arena) bytes += sizeof(*result.arena) + result.arena->reservedBytes();
  if (result.mainError) bytes += errorHeapBytes(*result.mainError);
  // The records themselves are counted here, spare ones included, so errorHeapBytes adds only what
  // each record holds outside itself.
  bytes += result.recovered.capacity() * sizeof(parser::ParseError);
  for (const auto& error : result.recovered) bytes += errorHeapBytes(error);
  return bytes;
}

}  // namespace corvane::services
