// The language server's tables follow every change on disk: after a script of
// changes its answers equal those of a server started afresh on the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>

#include "app/disk_changes.h"
#include "app/lsp/lsp_client.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

json openProbe(LspClient& client, const ChangingProject& project) {
  std::string uri = fileUriOf(project.path("probe.vhd"));
  client.notify("textDocument/didOpen",
                {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", ChangingProject::probeText()}}}});
  return uri;
}

// The definition and the references at every unit name of the probe; lists in a stable order.
std::map<std::string, json> answersOf(LspClient& client, const std::string& probe) {
  std::map<std::string, json> answers;
  const auto& names = ChangingProject::unitNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    json position = {{"textDocument", {{"uri", probe}}},
                     {"position", {{"line", ChangingProject::kFirstProbeLine + static_cast<int>(i)},
                                   {"character", ChangingProject::kProbeColumn}}}};
    answers["definition " + names[i]] = client.request("textDocument/definition", position)["result"];
    json references = client.request("textDocument/references", position)["result"];
    if (references.is_array()) std::sort(references.begin(), references.end());
    answers["references " + names[i]] = references;
  }
  client.received.clear();
  return answers;
}

TEST(LspWatch, TheTablesFollowEveryChangeOnDisk) {
  ChangingProject project;
  LspClient watched(project.root());
  {
    RepeatedEdit duringLoad(project);
    ASSERT_TRUE(watched.initialize(project.root()).contains("result"));
  }
  project.changeEverything();

  LspClient fresh(project.root());
  ASSERT_TRUE(fresh.initialize(project.root()).contains("result"));
  const std::map<std::string, json> expected = answersOf(fresh, openProbe(fresh, project));
  // The open probe's own instantiation counts among the references, and so does the name of the
  // entity's architecture.
  ASSERT_EQ(expected.at("references uart_tx").size(), 3u);
  ASSERT_EQ(expected.at("references ext_e").size(), 1004u);

  std::string probe = openProbe(watched, project);
  std::map<std::string, json> answers =
      settledAnswers<std::map<std::string, json>>([&] { return answersOf(watched, probe); }, expected);
  for (const auto& [question, answer] : expected)
    EXPECT_TRUE(answers[question] == answer) << question << ":\n" << json::diff(answer, answers[question]).dump().substr(0, 2000);
}

TEST(LspWatch, ASecondInitializeIsRefusedAndKeepsTheOneWatcher) {
  ChangingProject project;
  LspClient client(project.root());
  ASSERT_TRUE(client.initialize(project.root()).contains("result"));
  EXPECT_EQ(client.initialize(project.root())["error"]["code"], -32600);
  EXPECT_EQ(inotifyInstances(client.pid()), 1);

  // The watcher is the one of the project served.
  project.dir.write("proj/rtl/added.vhd", "entity added_e is\nend entity;\narchitecture a of added_e is\nbegin\nend architecture;\n");
  std::string probe = openProbe(client, project);
  const auto& names = ChangingProject::unitNames();
  int line = ChangingProject::kFirstProbeLine + static_cast<int>(std::find(names.begin(), names.end(), "added_e") - names.begin());
  json position = {{"textDocument", {{"uri", probe}}}, {"position", {{"line", line}, {"character", ChangingProject::kProbeColumn}}}};
  json definition = client.request("textDocument/definition", position)["result"];
  for (int attempt = 0; attempt < 200 && !definition.is_object(); ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    definition = client.request("textDocument/definition", position)["result"];
  }
  ASSERT_TRUE(definition.is_object()) << definition;
  EXPECT_EQ(definition["uri"], fileUriOf(project.path("rtl/added.vhd")));
}

}  // namespace
}  // namespace corvane::testing
