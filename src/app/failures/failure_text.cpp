#include "app/failures/failure_text.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "app/inputs/absolute_path.h"
#include "services/io/io_error.h"

namespace corvane::app {

namespace {

struct OperationText {
  std::string_view operation;  // as the failing code names it
  std::string_view text;       // what the user reads
};

// The I/O failures name their operation for the logs and the socket's answers; the command line
// says what it meant instead.
constexpr OperationText kOperationTexts[] = {
    {"openBinaryFile", "cannot open"},
    {"openFile", "cannot open"},
    {"hGetContents", "cannot read"},
    {"hGetBufSome", "cannot read"},
    {"hWaitForInput", "cannot read"},
    {"hPutStr", "cannot write"},
    {"hPutBuf", "cannot write"},
    {"send", "cannot write"},
    {"hClose", "cannot write"},
    {"renameFile", "cannot replace"},
    {"setFileMode", "cannot set the mode of"},
    {"connect", "cannot connect"},
    {"socket", "cannot connect"},
    {"changeWorkingDirectory", "cannot enter"},
    {"setCurrentDirectory", "cannot enter"},
    {"getCurrentDirectory", "cannot read the working directory"},
};

std::string ioFailureText(const services::IoError& failure) {
  // The one variable the commands need from the environment.
  if (failure.operation() == "getEnv") return failure.path() + ": not set";
  if (const auto* other = dynamic_cast<const services::NotARegularFile*>(&failure))
    return failure.path() + ": not a regular file (" + other->kind() + ")";
  std::string text = failure.operation() + " failed";
  for (const OperationText& known : kOperationTexts)
    if (known.operation == failure.operation()) text = known.text;
  return failure.path() + ": " + text + ": " + std::strerror(failure.errorNumber());
}

}  // namespace

std::string commandFailureText(const std::exception& failure) {
  if (const auto* io = dynamic_cast<const services::IoError*>(&failure)) return ioFailureText(*io);
  return failure.what();
}

std::string requestedFileFailureText(const std::exception& failure) {
  const auto* io = dynamic_cast<const services::IoError*>(&failure);
  if (io == nullptr || io->errorNumber() != ENOENT) return commandFailureText(failure);
  std::string text = io->path() + ": no such file";
  if (io->path().starts_with('/')) return text;
  try {
    text += " in " + workingDirectory();
  } catch (const services::IoError&) {
    // The folder has gone since the server started: the reason alone must do.
  }
  return text + " (a relative path is taken from the server's folder)";
}

}  // namespace corvane::app
