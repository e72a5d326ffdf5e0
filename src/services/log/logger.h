#pragma once

// Named loggers with handlers, below a root logger whose name is empty.
// At program start the root has the threshold WARNING and one handler that
// writes to standard error; named loggers have neither threshold nor
// handlers of their own. A message goes to a logger with a priority; it is
// delivered when the priority reaches the logger's threshold (the root's when
// it has none), to the root's handlers and the logger's own.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::services {

enum class Priority { DEBUG, INFO, NOTICE, WARNING, ERROR, CRITICAL, ALERT, EMERGENCY };

std::string_view priorityName(Priority priority);

class LogHandler {
 public:
  explicit LogHandler(Priority level) : level_(level) {}
  virtual ~LogHandler() = default;
  Priority level() const { return level_; }
  virtual void write(std::string_view loggerName, Priority priority, std::string_view message) = 0;

 private:
  Priority level_;
};

// Whether a message of this priority to this logger would be delivered; lets
// callers skip building messages nobody reads.
bool logEnabled(std::string_view loggerName, Priority priority);

void logMessage(std::string_view loggerName, Priority priority, std::string_view message);

// Removes every handler of the root logger.
void removeRootHandlers();

// Gives the logger exactly this one handler and sets its threshold.
void setLoggerHandler(const std::string& loggerName, std::shared_ptr<LogHandler> handler, Priority threshold);

// Back to the state at program start (for tests).
void resetLogging();

}  // namespace corvane::services
