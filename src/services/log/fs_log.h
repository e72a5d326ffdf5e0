#pragma once

// Log files in the system temporary directory: "cor-vane-fs.log" for the
// logger "fs-access" (switch fs-log) and "cor-vane-lsp.log" for "lsp"
// (switch lsp-log). Each line reads "$time [$tid] $prio $loggername - $msg".

#include <string>
#include <string_view>

#include "services/log/logger.h"

namespace corvane::services {

inline constexpr const char* kFsAccessLoggerName = "fs-access";
inline constexpr const char* kFsLogFileName = "cor-vane-fs.log";
inline constexpr const char* kLspLoggerName = "lsp";
inline constexpr const char* kLspLogFileName = "cor-vane-lsp.log";

// TMPDIR, or "/tmp" when it is not set.
std::string systemTempDirectory();

// Empties (or creates) the file and makes it the only destination of the
// logger, whose threshold becomes `priority`; the root logger loses its
// handlers. The file is opened without following a symbolic link and must be
// a regular file of this user; it gets the mode 0600. A failure throws IoError.
void setupFsLogger(const std::string& loggerName, const std::string& path, Priority priority);

// One log line without its line end: local time "%Y-%m-%d %H:%M:%S",
// "[ThreadId <n>]", the priority, the logger's name, "-" and the message.
std::string applyLogFormat(Priority priority, std::string_view message, std::string_view loggerName);

// The replacement written when a line cannot be: characters above 127 become
// a backslash and their code in decimal.
std::string logWriteFailureLine(std::string_view error, std::string_view formattedLine);

}  // namespace corvane::services
