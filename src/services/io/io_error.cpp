/*
 * Composes the message of an I/O failure from its path, operation and errno value.
 */
#include "services/io/io_error.h"

#include <cerrno>
#include <cstring>

namespace corvane::services {
namespace {

std::string describe(const std::string& path, const std::string& operation, int errorNumber) {
  // The kind is broad and the system's text precise: EROFS and EACCES both read "permission
  // denied", and the words in brackets tell them apart.
  return path + ": " + operation + ": " + ioErrorKind(errorNumber) + " (" + std::strerror(errorNumber) + ")";
}

}  // namespace

IoError::IoError(const std::string& path, const std::string& operation, int errorNumber)
    : std::runtime_error(describe(path, operation, errorNumber)),
      errorNumber_(errorNumber),
      path_(path),
      operation_(operation) {}

// Several errno values share one kind, and any value not listed gives "failed", so the result is
// never empty.
std::string ioErrorKind(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO: return "does not exist";
    case EACCES:
    case EPERM:
    case EROFS: return "permission denied";
    case EEXIST: return "already exists";
    case EBUSY:
    case ETXTBSY: return "resource busy";
    case ENOSPC:
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case EAGAIN:
    case EFBIG: return "resource exhausted";
    case EISDIR:
    case ENODEV:
    case ELOOP: return "inappropriate type";
    case EINVAL: return "invalid argument";
    case EINTR: return "interrupted";
    default: return "failed";
  }
}

}  // namespace corvane::services
