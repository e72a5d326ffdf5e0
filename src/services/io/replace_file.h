#pragma once

// Writing a whole file so that readers see either the old contents or the new, never a part:
// the text goes to a temporary file beside the target, which then takes the target's place.

#include <sys/stat.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::services {

// Which file a status describes: two statuses with the same identity are of the same file.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity identityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

// Thrown when the path no longer names the file that was found there (or names one where there
// was none): whatever it names now is left as it is.
class ReplacedFileChanged : public std::runtime_error {
 public:
  explicit ReplacedFileChanged(const std::string& path);
};

// The new contents of the file at `path` (created when missing), written piece by piece and put
// in place by `commit`. The new file keeps the old one's permissions and owner (as far as the
// process may set them), or gets the permissions a newly created file would; a symbolic link is
// followed, so the file it names is replaced or, for a dangling link, created. A failure throws
// IoError naming the path; until `commit` has succeeded the old file is as it was, and the
// temporary file goes when the replacement does. The path is resolved once, when the replacement
// starts: `commit` takes the place only of the file found then, or of none if there was none, and
// throws ReplacedFileChanged when something else stands there.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  // The same for the file `target` (links already followed), failures naming `path`; `replaced`
  // is the status of the file there, null when there is none.
  FileReplacement(const std::string& path, std::string target, const struct stat* replaced);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Allocates room for `bytes` of contents ahead, where the file system can: the blocks are then
  // in place before the rename, which otherwise waits for them on file systems that allocate late.
  void reserve(std::uint64_t bytes);
  void write(std::string_view bytes);
  void commit();

 private:
  void start(const struct stat* replaced);
  void flush();
  void putInPlace();
  [[noreturn]] void fail(const char* operation, int error);

  std::string path_;
  std::string target_;
  bool replacing_ = false;  // a file stood at the target
  FileIdentity replaced_;
  std::string temporary_;
  int fd_ = -1;
  std::string buffer_;
};

// The file a replacement of `path` writes: the path with its symbolic links followed, a dangling
// one to the path it names; the path itself when it is no link. Throws IoError (ELOOP) for a
// chain of links that does not end.
std::string replacedFileOf(const std::string& path);

// The whole file at once, the same way.
void replaceFile(const std::string& path, std::string_view text);

}  // namespace corvane::services
