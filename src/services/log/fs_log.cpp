/*
 * Opens a log file, checks it through its descriptor and hands that descriptor to a handler that
 * appends one formatted line per message. setupFsLogger opens the file before it touches the
 * loggers, so a failed open throws with the logging set-up unchanged. The handler then owns the
 * descriptor and closes it when it is destroyed. When a line cannot be written, one line with the
 * reason and the escaped original is tried in its place.
 */
#include "services/log/fs_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "services/io/io_error.h"
#include "services/io/write_all.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

const std::string kOpenOperation = "openFile";

class FileLogHandler : public LogHandler {
 public:
  FileLogHandler(int fd, Priority level) : LogHandler(level), fd_(fd) {}
  ~FileLogHandler() override { ::close(fd_); }

  void write(std::string_view loggerName, Priority priority, std::string_view message) override {
    // Formatting stays outside the lock; the mutex covers the write and its replacement, so no
    // other thread's line comes between them.
    std::string line = applyLogFormat(priority, message, loggerName);
    std::lock_guard lock(mutex_);
    if (int error = writeAll(fd_, line + "\n")) {
      (void)writeAll(fd_, logWriteFailureLine(std::strerror(error), line) + "\n");
    }
  }

 private:
  int fd_;
  std::mutex mutex_;
};

int openLogFile(const std::string& path) {
  // O_NOFOLLOW: a link planted in a shared temporary directory must not
  // redirect the log; O_NONBLOCK: a planted pipe must not hang the open.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) throw IoError(path, kOpenOperation, errno);
  struct stat status {};
  int error = 0;
  // The checks ask the open descriptor, not the path, so they hold for the very file that will be
  // written. Emptying comes after them: O_TRUNC in the open would have wiped a file that is then
  // refused.
  if (::fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = ENODEV;
  } else if (status.st_uid != ::geteuid()) {
    error = EPERM;
  } else if (::ftruncate(fd, 0) != 0 || ::fchmod(fd, 0600) != 0) {
    error = errno;
  } else {
    int flags = ::fcntl(fd, F_GETFL);
    // Writes should block again, and O_APPEND puts each at the file's current end.
    if (flags < 0 || ::fcntl(fd, F_SETFL, (flags & ~O_NONBLOCK) | O_APPEND) != 0) error = errno;
  }
  // The error number was copied because close may overwrite errno.
  if (error != 0) {
    ::close(fd);
    throw IoError(path, kOpenOperation, error);
  }
  return fd;
}

}  // namespace

std::string systemTempDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr ? tmp : "/tmp";
}

void setupFsLogger(const std::string& loggerName, const std::string& path, Priority priority) {
  int fd = openLogFile(path);
  removeRootHandlers();
  setLoggerHandler(loggerName, std::make_shared<FileLogHandler>(fd, priority), priority);
}

std::string applyLogFormat(Priority priority, std::string_view message, std::string_view loggerName) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char time[32];
  std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", &local);
  std::string line = time;
  line += " [ThreadId " + std::to_string(::syscall(SYS_gettid)) + "] ";
  line += priorityName(priority);
  line += ' ';
  line += loggerName;
  line += " - ";
  line += message;
  return line;
}

std::string logWriteFailureLine(std::string_view error, std::string_view formattedLine) {
  std::string out = "Error writing log message: ";
  out += error;
  out += " (original message: ";
  for (std::size_t i = 0; i < formattedLine.size();) {
    auto lead = static_cast<unsigned char>(formattedLine[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    std::size_t length = 0;
    const char32_t code = text::decodeLenientAt(formattedLine, i, length);
    // For example, "é" (bytes C3 A9) has the code 233 and comes out as \233; `length` then skips
    // both bytes.
    out += "\\" + std::to_string(static_cast<unsigned long>(code));
    i += length;
  }
  out += ")";
  return out;
}

}  // namespace corvane::services
