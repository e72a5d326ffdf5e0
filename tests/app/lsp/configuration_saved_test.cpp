/*
 * Plays the client's side of a language server session on a temporary project: initialize, saves
 * and a watcher report, then shutdown. The messages shown to the user are gathered until the
 * shutdown reply arrives, so their count covers everything sent before it.
 */
#include "app/lsp/configuration_saved.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lsp/loop_under_test.h"
#include "services/temp_dir.h"

namespace corvane::app::lsp {
namespace {

using nlohmann::json;

// Saved once, twice, and reported changed by the editor's watcher: one message in all, and none
// for another YAML file.
TEST(ConfigurationSaved, TheUserIsToldOnceThatARestartAppliesTheFile) {
  testing::TempDir dir;
  std::string root = dir.mkdir("proj");
  dir.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths: [\"*.vhd\"]\n");
  dir.write("proj/other.yaml", "a: 1\n");
  LoopUnderTest loop(root);
  ASSERT_TRUE(loop.ask(1, "initialize", {{"rootPath", root}, {"capabilities", json::object()}}).contains("result"));
  // The other file is saved first, so a message for it would be counted too and break the expected
  // total of one.
  loop.notify("textDocument/didSave", {{"textDocument", {{"uri", loop.uri("other.yaml")}}}});
  loop.notify("textDocument/didSave", {{"textDocument", {{"uri", loop.uri("corvane-config.yaml")}}}});
  loop.notify("textDocument/didSave", {{"textDocument", {{"uri", loop.uri("corvane-config.yaml")}}}});
  // Type 2 is "changed" in the protocol.
  loop.notify("workspace/didChangeWatchedFiles", {{"changes", {{{"uri", loop.uri("corvane-config.yaml")}, {"type", 2}}}}});
  loop.request(2, "shutdown", nullptr);
  std::vector<json> shown;
  // Notifications have no id and read as 0 here, so the loop runs on until the reply to request 2.
  for (json message = loop.next(); message.value("id", 0) != 2; message = loop.next())
    if (message.value("method", "") == "window/showMessage") shown.push_back(message["params"]);
  // Stops the test on a wrong count, since the next check reads the first element.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], (json{{"type", 3},
                            {"message", "corvane-config.yaml was saved: the language server reads it only when it "
                                        "starts, so restart the server to apply the change"}}));
  EXPECT_EQ(loop.end(), 0);
}

}  // namespace
}  // namespace corvane::app::lsp
