#pragma once

// The file a command writes its output to (the tags file, say), written so that what the path
// names stays what it is. A regular file with no other hard link, or a path that names nothing yet
// (through a dangling link too, whose target is then created and the link kept), is replaced whole
// through a temporary file (FileReplacement). Anything else (a device, FIFO, socket or terminal, a
// file with other hard links) is opened and written in place, as a shell redirection would.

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

enum class OutputMode { Replace, InPlace };

struct OutputTarget {
  OutputMode mode;
  std::string path;  // Replace: the file to replace or create, links followed
};

// How the output for `path` is to be written, judged from what the path names now.
OutputTarget outputTarget(const std::string& path);

class OutputFile {
 public:
  // Throws OverwriteRefused, or IoError naming the path when the target cannot be opened.
  OutputFile(const std::string& path, const OverwriteCheck& check);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  void flush();

  std::string path_;
  std::optional<FileReplacement> replacement_;
  int fd_ = -1;  // written in place
  std::string buffer_;
};

}  // namespace corvane::services
