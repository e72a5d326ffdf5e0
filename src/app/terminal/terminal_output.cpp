/*
 * Builds coloured text as strings and writes command results either to std::cout or to a file. The
 * print functions ask the stream whether it takes terminal codes and leave the joining to
 * colouredText, while the two output functions choose their target by comparing the path with "-".
 */
#include "app/terminal/terminal_output.h"

#include <cstdint>
#include <iostream>

#include "services/io/replace_file.h"
#include "services/io/terminal_codes.h"

namespace corvane::app {

std::string colourSequence(Colour colour) {
  // The bright foregrounds start at 90, so Red, index 1, gives "\x1b[91m".
  return "\x1b[" + std::to_string(90 + static_cast<int>(colour)) + "m";
}

std::string colouredText(Colour colour, std::string_view text, bool codes) {
  if (!codes) return std::string(text);
  return colourSequence(colour) + std::string(text) + std::string(kResetSequence);
}

void printColoured(std::ostream& out, Colour colour, std::string_view text) {
  out << colouredText(colour, text, services::takesTerminalCodes(out));
}

void printColouredLine(std::ostream& out, Colour colour, std::string_view text) {
  printColoured(out, colour, std::string(text) + '\n');
}

void writeTextOutput(const std::string& path, std::string_view text) {
  if (path == "-") {
    std::cout << text;
    return;
  }
  services::replaceFile(path, text);
}

void writeLinesOutput(const std::string& path, const std::vector<std::string_view>& lines,
                      const services::OverwriteCheck& check) {
  if (path == "-") {
    for (std::string_view line : lines) std::cout << line << '\n';
    return;
  }
  services::OutputFile output(path, check);
  std::uint64_t size = 0;
  // The extra one is the line feed: "ab" and "c" reserve 3 + 2 = 5 bytes.
  for (std::string_view line : lines) size += line.size() + 1;
  output.reserve(size);
  for (std::string_view line : lines) {
    output.write(line);
    output.write("\n");
  }
  // Reached only once the loop has written the last line; an exception from a write leaves before
  // it.
  output.commit();
}

}  // namespace corvane::app
