#pragma once

// Writing a whole file so that readers see either the old contents or the new, never a part:
// the text goes to a temporary file beside the target, which then takes the target's place.

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/io/file_identity.h"
#include "services/io/locked_temporary.h"

namespace corvane::services {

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
// temporary file goes when the replacement does (one a killed run left, the next one removes).
// The path is resolved once, when the replacement starts: `commit` takes the place only of the
// file found then, or of none if there was none, and throws ReplacedFileChanged when something
// else stands there.
class FileReplacement {
 public:
  // How the complete new contents take the old file's place: renamed over it, so that a reader
  // sees the old file or the new one whole whenever the writer stops; or copied over it, so that
  // the file keeps its other hard links, once the room for them is taken in it (a full disk then
  // leaves the old file as it was), by a process of its own that a kill of the writer leaves to end.
  enum class Placing { Rename, CopyOver };

  explicit FileReplacement(const std::string& path);
  // The same for the file `target` (links already followed), failures naming `path`; `replaced`
  // is the status of the file there, null when there is none (which only a rename can place).
  FileReplacement(const std::string& path, std::string target, const struct stat* replaced,
                  Placing placing = Placing::Rename);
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
  void copyOver();
  [[noreturn]] void fail(const char* operation, int error);

  std::string path_;
  std::string target_;
  Placing placing_ = Placing::Rename;
  bool replacing_ = false;  // a file stood at the target
  FileIdentity replaced_;
  std::optional<LockedTemporary> temporary_;
  int fd_ = -1;  // the temporary's, while it is written
  std::string buffer_;
};

// For tests: called by the command while a copy over a file with other hard links is under way.
inline void (*replaceFileSeam)() = nullptr;

// The file a replacement of `path` writes: the path with its symbolic links followed, a dangling
// one to the path it names; the path itself when it is no link. Throws IoError (ELOOP) for a
// chain of links that does not end.
std::string replacedFileOf(const std::string& path);

// The whole file at once, the same way.
void replaceFile(const std::string& path, std::string_view text);

}  // namespace corvane::services
