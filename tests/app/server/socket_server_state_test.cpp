/*
 * Checks the counts that serverInfo derives from a project index, first with nothing loaded and
 * then with two small libraries parsed from inline VHDL.
 */
#include "app/server/socket_server_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "parser/design_file.h"

namespace {

using namespace corvane;

// Parses the texts in the order given, so each result stays paired with its path.
services::LibraryParse library(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
  services::LibraryParse parse{name, {}};
  for (const auto& [path, text] : files) parse.files.emplace_back(path, parser::runDesignFileParser(path, text));
  return parse;
}

// The pid is filled in even while all counts are zero.
TEST(ServerInfo, CountsDistinctKeysOfTheIndexAndThePid) {
  services::ProjectModel model;
  const app::jsonrpc::ServerInfo empty{0, 0, 0, static_cast<int32_t>(::getpid())};
  EXPECT_EQ(app::server::serverInfo(model.index), empty);  // before the project is loaded
  services::loadProjectModel(model,
                             {library("work", {{"a.vhd", "package p is end p;\nentity e is end e;"},
                                               {"b.vhd", "package P is end P;\npackage body p is end p;"}}),
                              library("other", {{"c.vhd", "package p is end p;"}})},
                             2);
  // VHDL names ignore case, so p and P in work share one key, while p in other has its own: three
  // declarations, two packages. Entity e and the body of p add one each.
  EXPECT_EQ(app::server::serverInfo(model.index),
            (app::jsonrpc::ServerInfo{2, 1, 1, static_cast<int32_t>(::getpid())}));
}

}  // namespace
