#include "services/io/terminal_codes.h"

#include <unistd.h>

#include <cstdlib>

namespace corvane::services {
namespace {

// The slot of the stream's own storage that holds the mark; a fresh stream holds 0 there.
int markSlot() {
  static const int slot = std::ios_base::xalloc();
  return slot;
}

}  // namespace

bool terminalCodesWanted(bool isTerminal, const char* noColour) {
  return isTerminal && (noColour == nullptr || *noColour == '\0');
}

void markTerminalCodes(std::ios_base& stream, bool take) { stream.iword(markSlot()) = take ? 1 : 0; }

void markTerminalCodesFor(std::ios_base& stream, int fd) {
  markTerminalCodes(stream, terminalCodesWanted(::isatty(fd) == 1, std::getenv("NO_COLOR")));
}

bool takesTerminalCodes(std::ios_base& stream) { return stream.iword(markSlot()) != 0; }

}  // namespace corvane::services
