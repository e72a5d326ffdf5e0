#pragma once

// The file a command writes its output to (the tags file, say), written so that what the path
// names stays what it is. A regular file with no other hard link, or a path that names nothing yet
// (through a dangling link too, whose target is then created and the link kept), is replaced whole
// through a temporary file (FileReplacement). Anything else (a device, FIFO, socket or terminal, a
// file with other hard links) is opened and written in place, as a shell redirection would. The
// path is resolved once: the file checked is the file written or replaced, and when the path names
// another file by then (a link switched, a file moved there), that file is left as it is
// (ReplacedFileChanged).

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "services/io/replace_file.h"

namespace corvane::services {

// What an existing non-empty regular file must begin with to be overwritten.
struct OverwriteCheck {
  bool (*acceptsFirstLine)(std::string_view line);
  std::string_view kindOfFile;  // "a tags file": named in the refusal
};

// Thrown, before anything is written, for a file that the check does not accept.
class OverwriteRefused : public std::runtime_error {
 public:
  OverwriteRefused(const std::string& path, std::string_view kindOfFile);
};

class OutputFile {
 public:
  // Throws OverwriteRefused, ReplacedFileChanged, or IoError naming the path when the target
  // cannot be opened (a loop of symbolic links among them: it is not replaced).
  OutputFile(const std::string& path, const OverwriteCheck& check);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  void flush();
  void openInPlace(const struct stat& checked);

  std::string path_;
  std::optional<FileReplacement> replacement_;
  int fd_ = -1;  // written in place
  std::string buffer_;
};

}  // namespace corvane::services
