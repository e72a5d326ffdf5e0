#pragma once

// Input/output failures of the services, with the text the user sees:
// "<path>: <operation>: <kind> (<reason>)", for example
// "src/a.vhd: openBinaryFile: does not exist (No such file or directory)".

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::services {

class IoError : public std::runtime_error {
 public:
  IoError(const std::string& path, const std::string& operation, int errorNumber);
  int errorNumber() const { return errorNumber_; }
  const std::string& path() const { return path_; }
  const std::string& operation() const { return operation_; }

 private:
  int errorNumber_;
  std::string path_;
  std::string operation_;
};

// A path that names something other than a regular file where a file was to be read: a
// directory, a FIFO, a device, a dangling link, a link loop.
class NotARegularFile : public IoError {
 public:
  NotARegularFile(const std::string& path, const std::string& operation, int errorNumber, std::string_view kind)
      : IoError(path, operation, errorNumber), kind_(kind) {}
  // In the words of the skip line: "a directory", "a FIFO", ...
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_;
};

// "does not exist", "permission denied", "inappropriate type", ... for an errno value.
std::string ioErrorKind(int errorNumber);

}  // namespace corvane::services
