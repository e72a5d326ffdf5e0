/*
 * Tests the conversion between file paths and document URIs in both directions, with
 * percent-escapes, doubled slashes and relative names, and that a path survives the round trip.
 */
#include "app/lsp/document_uri.h"

#include <gtest/gtest.h>

#include "services/temp_dir.h"

namespace corvane::app::lsp {
namespace {

TEST(DocumentUri, FilePathsAreDecodedFromUris) {
  const std::pair<const char*, const char*> cases[] = {
      {"file:///home/u/proj/top.vhd", "/home/u/proj/top.vhd"},
      {"file:///home/u/my%20proj/t%C3%A9st.vhd", "/home/u/my proj/t\xC3\xA9st.vhd"},
      {"file://localhost/srv/a.vhd", "/srv/a.vhd"},
      {"file:///a/%zz%2/b%00", "/a/%zz%2/b%00"},  // malformed escapes and NUL stay as written
      {"untitled:Untitled-1", "d:Untitled-1"},
      {"short", ""},
  };
  for (const auto& [uri, path] : cases) EXPECT_EQ(uriFilePath(uri), path) << uri;
}

TEST(DocumentUri, FileNamesBecomeEncodedAbsoluteUris) {
  // Doubled slashes and `/./` are collapsed, while a `..` is kept.
  EXPECT_EQ(fileUri("/a//b/./my file#1.vhd"), "file:///a/b/my%20file%231.vhd");
  EXPECT_EQ(fileUri("/x/../y.vhd"), "file:///x/../y.vhd");
  testing::TempDir dir;
  std::string uri = dir.inside([] { return fileUri("src/alu.vhd"); });
  EXPECT_EQ(uri, "file://" + percentEncodePath(dir.path()) + "/src/alu.vhd");
  EXPECT_EQ(uriFilePath(fileUri("/p/a b%.vhd")), "/p/a b%.vhd");
}

}  // namespace
}  // namespace corvane::app::lsp
