#pragma once

// The file a command writes its output to (the tags file, say), written so that what the path
// names stays what it is. A regular file with no other hard link, or a path that names nothing yet
// (through a dangling link too, whose target is then created and the link kept), is replaced whole
// through a temporary file (FileReplacement); a regular file with other hard links keeps them: the
// new contents are written whole beside it first, and copied over it then. Anything else (a directory, device, FIFO, socket or terminal) is refused, as sources are. The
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

// Thrown, before anything is opened for writing, for a path that names no regular file:
// "<path>: not written, not a regular file (a FIFO)".
class OutputNotRegular : public std::runtime_error {
 public:
  OutputNotRegular(const std::string& path, std::string_view kind);
};

class OutputFile {
 public:
  // Throws OverwriteRefused, OutputNotRegular, ReplacedFileChanged, or IoError naming the path when the target
  // cannot be opened (a loop of symbolic links among them: it is not replaced).
  OutputFile(const std::string& path, const OverwriteCheck& check);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Room for `bytes` of contents, where the file system can (see FileReplacement::reserve).
  void reserve(std::uint64_t bytes);
  void write(std::string_view bytes);
  void commit();

 private:
  std::string path_;
  std::optional<FileReplacement> replacement_;
};

}  // namespace corvane::services
