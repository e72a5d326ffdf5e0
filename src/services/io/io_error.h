#pragma once

// Input/output failures of the services, with the text the user sees:
// "<path>: <operation>: <kind> (<reason>)", for example
// "src/a.vhd: openBinaryFile: does not exist (No such file or directory)".

#include <stdexcept>
#include <string>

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

// "does not exist", "permission denied", "inappropriate type", ... for an errno value.
std::string ioErrorKind(int errorNumber);

}  // namespace corvane::services
