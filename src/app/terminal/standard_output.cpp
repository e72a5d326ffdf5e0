/*
 * Stands in as std::cout's buffer and passes its bytes to C stdio's stdout. The character, block
 * and flush paths report failures to one shared atomic, which finish() reads after a last flush.
 */
#include "app/terminal/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace corvane::app {

WatchedStandardOutput::WatchedStandardOutput() : previous_(std::cout.rdbuf(this)) {}

WatchedStandardOutput::~WatchedStandardOutput() {
  std::cout.flush();
  std::cout.rdbuf(previous_);
}

void WatchedStandardOutput::noteFailure() {
  int expected = 0;
  // The exchange succeeds only while the value is still 0, so a later failure never replaces the
  // first; EIO stands in when stdio set no errno.
  failure_.compare_exchange_strong(expected, errno != 0 ? errno : EIO);
}

WatchedStandardOutput::int_type WatchedStandardOutput::overflow(int_type c) {
  // An eof argument carries no character to write, so this reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  // Cleared so that an errno left by an earlier call is not taken as this write's reason.
  errno = 0;
  if (std::putc(traits_type::to_char_type(c), stdout) == EOF) {
    noteFailure();
    return traits_type::eof();
  }
  return c;
}

std::streamsize WatchedStandardOutput::xsputn(const char* bytes, std::streamsize count) {
  errno = 0;
  std::size_t written = std::fwrite(bytes, 1, static_cast<std::size_t>(count), stdout);
  if (written < static_cast<std::size_t>(count)) noteFailure();
  return static_cast<std::streamsize>(written);
}

int WatchedStandardOutput::sync() {
  errno = 0;
  if (std::fflush(stdout) == 0) return 0;
  noteFailure();
  return -1;
}

int WatchedStandardOutput::finish() {
  std::cout.flush();
  // Called directly too, as a stream already in a failed state may not pass flush() on to its
  // buffer.
  sync();
  return failure_.load();
}

}  // namespace corvane::app
