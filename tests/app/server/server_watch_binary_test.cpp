// The socket server's tables follow every change on disk: after a script of
// changes its answers equal those of a server started afresh on the result.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>

#include "app/disk_changes.h"
#include "app/server/server_process.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const std::string kLoaded = "Creating database ... Done (";

// The result; a list in a stable order, as a table filled file by file lists its rows in the order
// the files came.
json call(const std::string& socket, const std::string& method, const json& params) {
  std::string answer =
      askServer(socket, json{{"jsonrpc", "2.0"}, {"method", method}, {"params", params}, {"id", 1}}.dump());
  json reply = json::parse(answer, nullptr, false);
  if (!reply.is_object() || !reply.contains("result")) return answer;
  json result = reply["result"];
  if (result.is_array()) std::sort(result.begin(), result.end());
  return result;
}

// The index counts, and the references and imprecise definitions of every unit name.
std::map<std::string, json> answersOf(const std::string& socket) {
  std::map<std::string, json> answers;
  json info = call(socket, "info", json::array());
  if (info.is_object()) info.erase("processPID");
  answers["info"] = info;
  for (const std::string& name : ChangingProject::unitNames()) {
    answers["references " + name] = call(socket, "references", {{"ident", name}});
    answers["imprecise-defs " + name] = call(socket, "definitions", {{"ident", name}});
  }
  return answers;
}

TEST(ServerWatch, TheTablesFollowEveryChangeOnDisk) {
  ChangingProject project;
  const std::string watchedSocket = project.dir / "watched.sock";
  ServerProcess watched(project.root(), {watchedSocket});
  {
    RepeatedEdit duringLoad(project);
    ASSERT_TRUE(watched.waitForOutput(kLoaded)) << watched.out() << watched.err();
  }
  project.changeEverything();

  const std::string freshSocket = project.dir / "fresh.sock";
  ServerProcess fresh(project.root(), {freshSocket});
  ASSERT_TRUE(fresh.waitForOutput(kLoaded)) << fresh.out() << fresh.err();
  const std::map<std::string, json> expected = answersOf(freshSocket);
  ASSERT_EQ(expected.at("info"), (json{{"indexedPackages", 1}, {"indexedPackageBodys", 0}, {"indexedEntities", 2011}}));

  std::map<std::string, json> answers =
      settledAnswers<std::map<std::string, json>>([&] { return answersOf(watchedSocket); }, expected);
  for (const auto& [question, answer] : expected) EXPECT_TRUE(answers[question] == answer) << question << ":\n" << json::diff(answer, answers[question]).dump().substr(0, 2000);
  EXPECT_EQ(watched.err(), "");
  EXPECT_EQ(inotifyInstances(watched.pid()), 1);
}

}  // namespace
}  // namespace corvane::testing
