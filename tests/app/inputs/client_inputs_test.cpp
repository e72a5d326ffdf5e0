/*
 * Checks how a client turns a path argument into an absolute one and how it chooses its socket's
 * path. Relative paths are expected below the directory the test runs in, which is read at run
 * time.
 */
#include "app/inputs/client_inputs.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace corvane::app {
namespace {

// By text, but for ".." segments, which the folder on disk resolves ("poc/../x.vhd" is "x.vhd"
// beside poc) where it exists.
TEST(ClientInputs, AbsolutePathsAreNormalised) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  std::string here = cwd;
  std::string parent = here.substr(0, here.rfind('/'));
  struct Case {
    std::string path, absolute;
  };
  // A trailing slash stays in "/a/b/", but "/a/." loses both its dot and its slash.
  std::vector<Case> cases = {{"/a//b/./top.vhd", "/a/b/top.vhd"},
                             {"../top.vhd", parent + "/top.vhd"},
                             {"/no-such-folder/../top.vhd", "/no-such-folder/../top.vhd"},
                             {"src/./a.vhd", here + "/src/a.vhd"},
                             {"/a/b/", "/a/b/"},
                             {"/", "/"},
                             {"/a/.", "/a"}};
  for (const Case& c : cases) EXPECT_EQ(absoluteClientPath(c.path), c.absolute) << c.path;
}

TEST(ClientInputs, SocketPath) {
  // A path that is given wins over the folder; the root folder adds no second slash.
  EXPECT_EQ(clientSocketPath("x.sock", "/p"), "x.sock");
  EXPECT_EQ(clientSocketPath(std::nullopt, "/p"), "/p/corvane.sock");
  EXPECT_EQ(clientSocketPath(std::nullopt, "/"), "/corvane.sock");
  EXPECT_EQ(clientSocketPath(std::nullopt, std::nullopt), "corvane.sock");
}

}  // namespace
}  // namespace corvane::app
