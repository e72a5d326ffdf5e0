#pragma once

// The file systems whose folders are made up by the kernel (proc, sysfs, devfs, ...): a walk of a
// tree passes them over, as a link into them leads to other processes' folders and to files that
// never end, not to sources.

namespace corvane::services {

// Whether the open directory `fd` stands on such a file system.
bool onPseudoFileSystem(int fd);

}  // namespace corvane::services
