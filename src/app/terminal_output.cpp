/*
 * Formats bright coloured lines for a stream and writes a whole text to standard output or to a
 * file through C stdio, turning a failed open, write or close into an IoError.
 */
#include "app/terminal_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "services/io/io_error.h"

namespace corvane::app {

std::string colourSequence(Colour colour) {
  return "\x1b[" + std::to_string(90 + static_cast<int>(colour)) + "m";
}

void printColouredLine(std::ostream& out, Colour colour, std::string_view text) {
  out << colourSequence(colour) << text << '\n' << kResetSequence;
}

void writeTextOutput(const std::string& path, std::string_view text) {
  if (path == "-") {
    std::cout << text;
    return;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw services::IoError(path, "openFile", errno);
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // Saved before fclose, which can overwrite errno.
  int writeError = errno;
  // Closing flushes stdio's buffer, so a full disk may show only here; errno is then the close's
  // own.
  bool closed = std::fclose(file) == 0;
  if (!written || !closed) throw services::IoError(path, "hPutStr", written ? errno : writeError);
}

}  // namespace corvane::app
