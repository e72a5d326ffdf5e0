/*
 * Keeps one process-wide registry of the root and the named loggers and routes messages to their
 * handlers. logEnabled and logMessage both ask receivers, which copies the handler pointers under
 * the registry's mutex. The handlers run after that lock is released, so slow output does not hold
 * up the registry, and the shared pointers keep a handler alive through a write even if it is
 * replaced meanwhile.
 */
#include "services/log/logger.h"

#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

namespace corvane::services {
namespace {

class StandardErrorHandler : public LogHandler {
 public:
  StandardErrorHandler() : LogHandler(Priority::DEBUG) {}
  void write(std::string_view, Priority, std::string_view message) override {
    std::lock_guard lock(mutex_);
    // Message and line feed go out in one call rather than two; a failed write is ignored.
    std::string line = std::string(message) + "\n";
    (void)!::write(STDERR_FILENO, line.data(), line.size());
  }

 private:
  std::mutex mutex_;
};

struct LoggerState {
  // Empty means the root's threshold applies; the root's own must hold a value, since receivers
  // reads it unchecked.
  std::optional<Priority> threshold;
  std::vector<std::shared_ptr<LogHandler>> handlers;
};

struct Registry {
  std::mutex mutex;
  LoggerState root;
  // The transparent comparison lets receivers look up a string_view without building a string.
  std::map<std::string, LoggerState, std::less<>> loggers;

  Registry() { reset(); }
  // Takes no lock itself: the constructor needs none, and resetLogging already holds the mutex.
  void reset() {
    root = LoggerState{Priority::WARNING, {std::make_shared<StandardErrorHandler>()}};
    loggers.clear();
  }
};

Registry& registry() {
  static Registry instance;
  return instance;
}

// The handlers that receive the message, or none when it is not delivered.
std::vector<std::shared_ptr<LogHandler>> receivers(std::string_view loggerName, Priority priority) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.loggers.find(loggerName);
  const LoggerState* own = it == r.loggers.end() ? nullptr : &it->second;
  Priority threshold = own != nullptr && own->threshold ? *own->threshold : *r.root.threshold;
  // Priorities compare in the order they are declared: INFO (1) to a logger without a threshold
  // stops at the root's initial WARNING (3).
  if (priority < threshold) return {};
  std::vector<std::shared_ptr<LogHandler>> handlers = r.root.handlers;
  if (own != nullptr) handlers.insert(handlers.end(), own->handlers.begin(), own->handlers.end());
  return handlers;
}

}  // namespace

std::string_view priorityName(Priority priority) {
  switch (priority) {
    case Priority::DEBUG: return "DEBUG";
    case Priority::INFO: return "INFO";
    case Priority::NOTICE: return "NOTICE";
    case Priority::WARNING: return "WARNING";
    case Priority::ERROR: return "ERROR";
    case Priority::CRITICAL: return "CRITICAL";
    case Priority::ALERT: return "ALERT";
    case Priority::EMERGENCY: return "EMERGENCY";
  }
  return "DEBUG";
}

bool logEnabled(std::string_view loggerName, Priority priority) {
  for (const auto& handler : receivers(loggerName, priority)) {
    // Passing the logger's threshold is not enough, as each handler also has a level of its own.
    if (priority >= handler->level()) return true;
  }
  return false;
}

void logMessage(std::string_view loggerName, Priority priority, std::string_view message) {
  for (const auto& handler : receivers(loggerName, priority)) {
    if (priority >= handler->level()) handler->write(loggerName, priority, message);
  }
}

void removeRootHandlers() {
  std::lock_guard lock(registry().mutex);
  registry().root.handlers.clear();
}

void setLoggerHandler(const std::string& loggerName, std::shared_ptr<LogHandler> handler, Priority threshold) {
  std::lock_guard lock(registry().mutex);
  // Creates the logger's entry on first use.
  LoggerState& state = registry().loggers[loggerName];
  state.handlers = {std::move(handler)};
  state.threshold = threshold;
}

void resetLogging() {
  std::lock_guard lock(registry().mutex);
  registry().reset();
}

}  // namespace corvane::services
