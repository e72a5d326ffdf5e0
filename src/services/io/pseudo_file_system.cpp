#include "services/io/pseudo_file_system.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <array>

namespace corvane::services {
namespace {

// proc, sysfs, devpts, debugfs, tracefs, securityfs, cgroup, cgroup2, bpf, pstore, configfs.
constexpr std::array<unsigned long, 11> kPseudoTypes = {0x9fa0,     0x62656572, 0x1cd1,     0x64626720,
                                                         0x74726163, 0x73636673, 0x27e0eb,   0x63677270,
                                                         0xcafe4a11, 0x6165676c, 0x62656570};

// The device of /dev where it is a file system of its own (devtmpfs tells itself apart by nothing
// else: it reports the type of tmpfs, on which sources may well stand).
dev_t devDevice() {
  static const dev_t device = [] {
    struct stat dev {};
    struct stat root {};
    if (::stat("/dev", &dev) != 0 || ::stat("/", &root) != 0 || dev.st_dev == root.st_dev) return dev_t{0};
    return dev.st_dev;
  }();
  return device;
}

}  // namespace

bool onPseudoFileSystem(int fd) {
  struct statfs system {};
  if (::fstatfs(fd, &system) == 0)
    for (unsigned long type : kPseudoTypes)
      if (static_cast<unsigned long>(system.f_type) == type) return true;
  struct stat status {};
  const dev_t dev = devDevice();
  return dev != 0 && ::fstat(fd, &status) == 0 && status.st_dev == dev;
}

}  // namespace corvane::services
