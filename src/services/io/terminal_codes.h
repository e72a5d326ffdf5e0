#pragma once

// Whether a stream gets colour and cursor codes. Logs, pipes and files must read as plain text,
// so a stream gets none until it is marked; the program marks standard output and standard error
// once at start, and every writer of codes asks the stream it writes to.

#include <ios>

namespace corvane::services {

// Codes belong on a terminal, and never when NO_COLOR is set to a non-empty value.
bool terminalCodesWanted(bool isTerminal, const char* noColour);

// Marks the stream as one that gets the codes, or not.
void markTerminalCodes(std::ios_base& stream, bool take);

// Marks the stream by whether the descriptor it writes to is a terminal and by NO_COLOR.
void markTerminalCodesFor(std::ios_base& stream, int fd);

// Whether the stream was marked to get the codes; false for a stream never marked.
bool takesTerminalCodes(std::ios_base& stream);

}  // namespace corvane::services
