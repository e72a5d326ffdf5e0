#include "app/terminal_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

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
  if (file == nullptr) throw std::runtime_error(path + ": cannot open for writing: " + std::strerror(errno));
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  int writeError = errno;
  bool closed = std::fclose(file) == 0;
  if (!written || !closed)
    throw std::runtime_error(path + ": cannot write: " + std::strerror(written ? errno : writeError));
}

}  // namespace corvane::app
