// Opening source files: only a regular file is read; anything else is told
// apart at once, whatever it is, without waiting on it.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "services/held_fifo.h"
#include "services/io/io_error.h"
#include "services/io/read_bytes.h"
#include "services/io/source_file.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

// A Unix socket bound at `path`, closed (the socket file stays) when it goes.
struct BoundSocket {
  explicit BoundSocket(const std::string& path) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() { ::close(fd); }
  int fd;
  bool bound;
};

TEST(SourceFile, OnlyARegularFileIsReadAndAnythingElseIsToldAtOnce) {
  testing::TempDir dir;
  dir.write("a.vhd", "entity a is end;");
  dir.mkdir("folder.vhd");
  std::filesystem::create_symlink(dir / "nowhere.vhd", dir / "dangling.vhd");
  std::filesystem::create_symlink(dir / "loop.vhd", dir / "loop.vhd");
  testing::HeldFifo fifo(dir / "fifo.vhd");
  ASSERT_TRUE(fifo.held());
  // A socket path must be short: the directory's name is long enough already.
  BoundSocket socket(dir / "s.vhd");
  ASSERT_TRUE(socket.bound);
  struct Case {
    std::string path;
    std::string kind;         // "" for a regular file
    std::string readFailure;  // readFileBytes's text for it
  };
  const std::vector<Case> cases = {
      {dir / "a.vhd", "", ""},
      {dir / "fifo.vhd", "a FIFO", dir / "fifo.vhd: openBinaryFile: inappropriate type (No such device)"},
      {dir / "folder.vhd", "a directory", dir / "folder.vhd: openBinaryFile: inappropriate type (Is a directory)"},
      {dir / "dangling.vhd", "a dangling link",
       dir / "dangling.vhd: openBinaryFile: does not exist (No such file or directory)"},
      {dir / "loop.vhd", "a link loop",
       dir / "loop.vhd: openBinaryFile: inappropriate type (Too many levels of symbolic links)"},
      {dir / "s.vhd", "a socket", dir / "s.vhd: openBinaryFile: does not exist (No such device or address)"},
      {"/dev/null", "a device", "/dev/null: openBinaryFile: inappropriate type (No such device)"},
  };
  for (const Case& c : cases) {
    auto read = readSourceFile(c.path, c.path);
    auto size = sourceFileSizeAt(c.path, c.path);
    if (c.kind.empty()) {
      EXPECT_EQ(std::get<std::string>(read), "entity a is end;");
      EXPECT_EQ(std::get<std::int64_t>(size), 16);
      EXPECT_EQ(readFileBytes(c.path), "entity a is end;");
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<NotASource>(read)) << c.path;
    EXPECT_EQ(std::get<NotASource>(read).kind, c.kind) << c.path;
    EXPECT_EQ(std::get<NotASource>(size).kind, c.kind) << c.path;
    try {
      readFileBytes(c.path);
      ADD_FAILURE() << c.path << " read";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), c.readFailure);
    }
  }
  // A path that names nothing is a failure, not a skip.
  EXPECT_THROW(readSourceFile(dir / "missing.vhd", "missing.vhd"), IoError);
  EXPECT_EQ(skippedEntryText("src/x.vhd", "a FIFO"), "src/x.vhd: skipped, not a regular file (a FIFO)");
}

}  // namespace
}  // namespace corvane::services
