#pragma once

// Opening a source file for reading, for everything that reads one: the
// batch commands, the project start-up, the watcher, the socket's "parse" and
// the configuration. The open never waits (a FIFO opens at once, even one a
// writer holds open) and what was opened is looked at before anything is
// read: only a regular file is read. A path that names anything else, or that
// became something else since a search found it, is no source file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace corvane::services {

// What a path names instead of a regular file, in the words of the skip line
// ("a FIFO", "a directory", "a socket", "a device", "a dangling link", "a
// link loop", "a special file"), and the errno a read of it fails with where it must fail.
struct NotASource {
  std::string_view kind;
  int errorNumber = 0;
};

// An open regular file, closed when it goes.
class SourceFile {
 public:
  SourceFile(int fd, std::int64_t size, std::string shownAs);
  ~SourceFile();
  SourceFile(SourceFile&& other) noexcept;
  SourceFile& operator=(SourceFile&&) = delete;
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;

  // The size when it was opened.
  std::int64_t size() const { return size_; }
  // Every byte to the end; a failed read throws IoError naming the file and "openBinaryFile".
  std::string readAll();

 private:
  int fd_;
  std::int64_t size_;
  std::string shownAs_;
};

// The regular file at `path` opened, or what the path names instead. A
// regular file that cannot be opened, and a path that names nothing, throw
// IoError naming `shownAs` and "openBinaryFile".
std::variant<SourceFile, NotASource> openSourceFile(const std::string& path, const std::string& shownAs);

// The bytes of the regular file at `path`, or what the path names instead.
std::variant<std::string, NotASource> readSourceFile(const std::string& path, const std::string& shownAs);

// The size of the regular file at `path`, or what the path names instead.
std::variant<std::int64_t, NotASource> sourceFileSizeAt(const std::string& path, const std::string& shownAs);

// The kind word of a file mode that is no regular file.
std::string_view kindOfMode(unsigned mode);

// What a path whose status cannot be read names, from the errno of that failed stat: "a link
// loop", "a dangling link", or nothing where the path names nothing.
std::optional<std::string_view> kindOfBrokenPath(const std::string& path, int statError);

// "<path>: skipped, not a regular file (<kind>)": the line, without its line
// feed, of a path that is passed over as no source file.
std::string skippedEntryText(std::string_view path, std::string_view kind);

}  // namespace corvane::services
