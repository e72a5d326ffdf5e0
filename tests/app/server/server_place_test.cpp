/*
 * Puts a ServerPlace through a table of changes to its project folder and checks what lost()
 * reports after each. Every case gets its own temporary folder with a listening socket, and the
 * place is built from inside that folder before the change is made. lost() must be empty first, so
 * a later message can only come from the change.
 */
#include "app/server/server_place.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/server/unix_socket.h"
#include "services/temp_dir.h"

namespace {

using namespace corvane::app::server;
namespace fs = std::filesystem;

TEST(ServerPlace, EndsOnceItsSocketOrItsFolderIsNoLongerWhereItStarted) {
  struct Case {
    const char* name;
    std::function<void(const std::string& project)> change;
    std::string said;  // in the line, or empty: nothing lost
  };
  const Case cases[] = {
      {"nothing changed", [](const std::string&) {}, ""},
      {"a file beside it changed", [](const std::string& project) { std::ofstream(project + "/a.vhd") << "x"; }, ""},
      {"socket deleted", [](const std::string& project) { fs::remove(project + "/corvane.sock"); },
       "corvane.sock was deleted: nobody can reach this server any more; stopping"},
      {"socket replaced by another server's",
       [](const std::string& project) {
         fs::remove(project + "/corvane.sock");
         listenOnUnixSocket(project + "/corvane.sock");
       },
       "corvane.sock names another file now"},
      {"socket replaced by a file",
       [](const std::string& project) {
         // A socket file can't be opened for writing, so without the removal the stream would fail
         // and the old socket would stay.
         fs::remove(project + "/corvane.sock");
         std::ofstream(project + "/corvane.sock") << "x";
       },
       "corvane.sock names another file now"},
      {"folder renamed", [](const std::string& project) { fs::rename(project, project + "-moved"); },
       " was renamed or removed: its files are no longer watched; stopping"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    corvane::testing::TempDir dir;
    const std::string project = dir.mkdir("project");
    // Resolved before the change, as the old path no longer exists after a rename.
    const std::string projectPath = fs::canonical(project).string();
    FileDescriptor listener = listenOnUnixSocket(project + "/corvane.sock");
    corvane::testing::insideDirectory(project, [&] {
      const ServerPlace place("corvane.sock");
      EXPECT_EQ(place.lost(), std::nullopt);
      c.change(projectPath);
      const std::optional<std::string> lost = place.lost();
      if (c.said.empty()) {
        EXPECT_EQ(lost, std::nullopt);
        EXPECT_TRUE(place.ownsSocket());
      } else {
        // A failed assert leaves only this lambda, so the remaining cases still run, and *lost is
        // never read while empty.
        ASSERT_TRUE(lost.has_value());
        EXPECT_NE(lost->find(c.said), std::string::npos) << *lost;
        if (std::string(c.name) == "folder renamed") { EXPECT_NE(lost->find(projectPath), std::string::npos) << *lost; }
      }
    });
  }
}

}  // namespace
