#pragma once

// Writing a whole file so that readers see either the old contents or the new, never a part:
// the text goes to a temporary file beside the target, which then takes the target's place.

#include <string>
#include <string_view>

namespace corvane::services {

// The new contents of the file at `path` (created when missing), written piece by piece and put
// in place by `commit`. The new file keeps the old one's permissions and owner (as far as the
// process may set them), or gets the permissions a newly created file would; a symbolic link is
// followed, so the file it names is replaced or, for a dangling link, created. A failure throws
// IoError naming the path; until `commit` has succeeded the old file is as it was, and the
// temporary file goes when the replacement does.
class FileReplacement {
 public:
  explicit FileReplacement(const std::string& path);
  // The same for the file `target` (links already followed), failures naming `path`.
  FileReplacement(const std::string& path, std::string target);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  void flush();
  [[noreturn]] void fail(const char* operation, int error);

  std::string path_;
  std::string target_;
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
