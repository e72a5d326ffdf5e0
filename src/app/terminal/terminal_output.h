#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "services/io/output_file.h"

namespace corvane::app {

// The eight terminal colours, by their index.
enum class Colour { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White };

// The select-graphic-rendition sequence of the colour's bright foreground.
std::string colourSequence(Colour colour);

// Resets every attribute.
inline constexpr std::string_view kResetSequence = "\x1b[0m";

// The colour's sequence, the text and the reset sequence; with `codes` false, the text alone.
std::string colouredText(Colour colour, std::string_view text, bool codes);

// Writes the text in the colour where the stream takes terminal codes (services::takesTerminalCodes),
// else the text alone.
void printColoured(std::ostream& out, Colour colour, std::string_view text);

// The same for the text and a line feed, the reset coming after the line feed.
void printColouredLine(std::ostream& out, Colour colour, std::string_view text);

// Writes the text to standard output for the path "-", else in place of the file (see
// services::replaceFile): a failure throws services::IoError naming the path and leaves the old
// file as it was.
void writeTextOutput(const std::string& path, std::string_view text);

// Text given as lines, each written with a line feed after it, to standard output for the path
// "-", else to the file as services::OutputFile writes it: an existing file with contents that
// the check does not accept is refused (services::OverwriteRefused) and left as it was.
void writeLinesOutput(const std::string& path, const std::vector<std::string_view>& lines,
                      const services::OverwriteCheck& check);

}  // namespace corvane::app
