#pragma once

// A FIFO that this process holds open for writing (and reading, so that the
// open itself cannot wait), with bytes waiting in it: a reader that opens it
// and reads to the end would wait for ever.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace corvane::testing {

class HeldFifo {
 public:
  // Makes the FIFO at `path`, replacing whatever is there.
  explicit HeldFifo(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (::mkfifo(path.c_str(), 0600) != 0) return;
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ >= 0) (void)!::write(fd_, "entity e is end;\n", 17);
  }
  ~HeldFifo() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldFifo(const HeldFifo&) = delete;
  HeldFifo& operator=(const HeldFifo&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace corvane::testing
