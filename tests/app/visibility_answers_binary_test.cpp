// What a name denotes where VHDL's visibility decides it (examples/visibility, with GHDL's std
// sources): a selected use clause opens its item alone, a use clause's prefix is a library and a
// package, a file's own copy of a unit comes first, and a name means the kind its context asks for
// (an architecture, not its entity of the same name; a component, not an entity; an entity, not a
// signal). Definitions through both servers, and references through the language server, give the
// declarations and uses that GHDL resolves the names to.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/lsp/lsp_client.h"
#include "app/needle_cursor.h"
#include "app/run_corvane.h"
#include "app/server/server_process.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const std::string kRtl = std::string(CORVANE_SOURCE_DIR) + "/examples/visibility/rtl";
const std::string kGhdl = "/usr/lib/ghdl/src";

// A cursor: at the start of `needle` in `file`, in its `occurrence`-th place (from 0).
struct Cursor {
  const char* file;
  const char* needle;
  int occurrence;
};

struct DefinitionCase {
  Cursor at;
  const char* first;  // the first place: "file:line", from 1
};

const std::vector<DefinitionCase> kDefinitions = {
    {{"selected_use.vhd", "k +", 0}, "sel_b.vhd:2"},            // `use work.sel_a.x;` does not open sel_a's `k`
    {{"selected_use.vhd", "x(2)", 0}, "sel_a.vhd:5"},           // the item a selected use clause names ...
    {{"selected_use.vhd", "x('1')", 0}, "sel_a.vhd:6"},         // ... with its overloads
    {{"selected_use.vhd", "IDLE;", 0}, "sel_a.vhd:3"},          // ... and a subtype's literals
    {{"selected_use.vhd", "other port", 0}, "comps.vhd:11"},    // `use work.comps.tile;` does not open comps' `other`
    {{"sim_user.vhd", "simulation", 0}, "utils.vhd:5"},         // a use clause's package, not utils' constant
    {{"fileio_b.vhd", "T_KIND :=", 0}, "fileio_b.vhd:2"},       // a body's own file's package, of two copies
    {{"fileio_b.vhd", "T_KIND is", 1}, "fileio_b.vhd:2"},
    {{"fileio_b.vhd", "T_KIND;", 1}, "fileio_b.vhd:2"},         // ... and in its architecture, by its entity's clause
    {{"DeviceDnaDummy.vhd", "DeviceDna is", 1}, "DeviceDnaDummy.vhd:1"},  // an architecture's own file's entity
    {{"DeviceDna.vhd", "DeviceDna is", 1}, "DeviceDna.vhd:1"},
    {{"lane.vhd", "lane;", 0}, "lane.vhd:5"},                   // `end lane;` of `architecture lane of lane`
    {{"holder.vhd", "leaf;", 0}, "leaf.vhd:10"},                // a use clause's component, not the entity
    {{"holder.vhd", "leaf port map", 0}, "leaf.vhd:10"},        // ... instantiated
    {{"holder.vhd", "lane : component", 0}, "holder.vhd:7"},    // an attribute specification's component
    {{"holder.vhd", "leaf;\n  begin", 0}, "holder.vhd:17"},     // `end component` inside a generate
    {{"holder.vhd", "leaf is", 0}, "holder.vhd:17"},            // a component declared in a generate
    {{"syncer.vhd", "RstSync port", 0}, "rst_sync.vhd:1"},      // `entity work.RstSync`, not `signal rstSync`
    {{"two_part_use.vhd", "k +", 0}, "pair_b.vhd:2"},           // `use work.pair_a;` opens none of pair_a's names,
    {{"two_part_use.vhd", "k + c", 0}, "pair_b.vhd:2"},         // ... by an entity's clause or the unit's own,
    {{"pair_user.vhd", "k);", 0}, "pair_b.vhd:2"},              // ... a package's,
    {{"pair_user.vhd", "rec_t", 0}, "pair_b.vhd:3"},
    {{"two_part_use.vhd", "f;", 0}, "pair_b.vhd:5"},            // ... nor for the names a package's own refer to
    {{"two_part_use.vhd", "k + pair_a.only_a", 0}, "pair_a.vhd:2"},  // but the package's name, for a selected name
    {{"two_part_use.vhd", "only_a", 0}, "pair_a.vhd:3"},
    {{"two_part_use.vhd", "pair_a.k +", 0}, "pair_a.vhd:1"},
    {{"pair_user.vhd", "k, f", 0}, "pair_a.vhd:2"},
    {{"both_use.vhd", "only_a +", 0}, "pair_a.vhd:3"},           // a two-part clause beside `.all` of the same package
    {{"both_use.vhd", "f;", 0}, "pair_a.vhd:5"},
    {{"both_use.vhd", "IDLE;", 0}, "pair_a.vhd:7"},
    {{"letter_use.vhd", "k;", 0}, "pair_b.vhd:2"},              // `use work.letters.'a';` opens the literal alone
    {{"letter_use.vhd", "ab_t", 0}, "letters.vhd:2"},
    {{"twin_user.vhd", "WIDTH -", 0}, "twin_b.vhd:2"},  // of two copies in other files, the smaller file's
    {{"twin_user.vhd", "twin.all", 0}, "twin_b.vhd:1"},
    {{"twin_user.vhd", "WIDTH;", 0}, "twin_b.vhd:2"},  // in a body beside neither copy
};

struct ReferenceCase {
  const char* what;
  Cursor at;
  std::vector<const char*> places;  // "file:line:column", the line from 1, the column from 0
};

const std::vector<ReferenceCase> kReferences = {
    {"a package body's own subprogram, not the namesake its use clause opens",
     {"cfg.vhd", "ite(c", 0},
     {"cfg.vhd:15:29", "cfg.vhd:8:11"}},
    {"the namesake, not the body's own", {"helpers.vhd", "ite(c", 0},
     {"cfg.vhd:4:28", "helpers.vhd:2:11", "helpers.vhd:6:11"}},
    {"an architecture named like its entity", {"lane.vhd", "lane of", 0}, {"lane.vhd:5:13", "lane.vhd:9:4"}},
    {"the entity, not its architecture nor a component of its name", {"lane.vhd", "lane is", 0},
     {"lane.vhd:1:7", "lane.vhd:5:21"}},
    {"an architecture's component, at an attribute specification and its instance", {"holder.vhd", "lane is", 0},
     {"holder.vhd:11:25", "holder.vhd:15:7", "holder.vhd:7:12"}},
    {"a component declared in a generate, at its end and its instance", {"holder.vhd", "leaf is", 0},
     {"holder.vhd:17:14", "holder.vhd:19:18", "holder.vhd:21:9"}},
    {"a package's component, at a selected use clause and its instance", {"leaf.vhd", "leaf is", 2},
     {"holder.vhd:14:7", "holder.vhd:1:17", "leaf.vhd:10:12"}},
    {"the entity, not the components of its name", {"leaf.vhd", "leaf is", 0}, {"leaf.vhd:1:7", "leaf.vhd:5:20"}},
    {"a package's component that a selected use clause of another package hides", {"comps.vhd", "other is", 0},
     {"comps.vhd:5:12"}},
    {"the component that a use clause opens", {"comps.vhd", "other is", 1}, {"comps.vhd:11:12", "selected_use.vhd:16:7"}},
    {"a signal, not the entity an instantiation names", {"syncer.vhd", "rstSync :", 0},
     {"syncer.vhd:5:9", "syncer.vhd:7:43"}},
    {"a type of a package two files declare, in its own file's body and architecture", {"fileio_b.vhd", "T_KIND is", 0},
     {"fileio_b.vhd:2:7", "fileio_b.vhd:3:39", "fileio_b.vhd:7:39", "fileio_b.vhd:8:17", "fileio_b.vhd:20:13"}},
    {"the other file's copy", {"fileio_a.vhd", "T_KIND is", 0}, {"fileio_a.vhd:2:7", "fileio_a.vhd:3:39"}},
    {"a package's constant, also in a file that names it by an expanded name alone", {"wpkg.vhd", "width", 0},
     {"wpkg.vhd:2:11", "wuser.vhd:5:37", "wuser2.vhd:7:27"}},
    {"the same, from that file", {"wuser.vhd", "width", 0}, {"wpkg.vhd:2:11", "wuser.vhd:5:37", "wuser2.vhd:7:27"}},
    {"a parameter of an operator function, at its body's copy and its use", {"waves.vhd", "w : wave", 0},
     {"waves.vhd:11:16", "waves.vhd:13:11", "waves.vhd:5:16"}},
    {"a deferred constant, at its full declaration and the body's use", {"waves.vhd", "DEF :", 0},
     {"wave_user.vhd:7:26", "waves.vhd:15:11", "waves.vhd:16:29", "waves.vhd:6:11"}},
    {"the same, from its full declaration", {"waves.vhd", "DEF :", 1},
     {"wave_user.vhd:7:26", "waves.vhd:15:11", "waves.vhd:16:29", "waves.vhd:6:11"}},
    {"an outer subprogram's parameter, also in a subprogram nested in it", {"waves.vhd", "s : string", 0},
     {"waves.vhd:18:17", "waves.vhd:22:9", "waves.vhd:27:13", "waves.vhd:7:17"}},
    {"the same, from the nested subprogram", {"waves.vhd", "s(p)", 0},
     {"waves.vhd:18:17", "waves.vhd:22:9", "waves.vhd:27:13", "waves.vhd:7:17"}},
    {"a constant that a selected use clause of another item of its package leaves hidden", {"sel_a.vhd", "k :", 0},
     {"sel_a.vhd:2:11"}},
    {"the constant that a use clause opens", {"sel_b.vhd", "k :", 0}, {"sel_b.vhd:2:11", "selected_use.vhd:11:26"}},
    {"a constant of a package that a two-part use clause names, at its selected names alone", {"pair_a.vhd", "k :", 0},
     {"pair_a.vhd:2:11", "pair_user.vhd:5:37", "two_part_use.vhd:17:33", "two_part_use.vhd:8:37"}},
    {"the namesake that a use clause opens, beside a two-part or a character literal's use clause",
     {"pair_b.vhd", "k :", 0},
     {"letter_use.vhd:10:26", "pair_b.vhd:2:11", "pair_user.vhd:5:45", "two_part_use.vhd:17:37", "two_part_use.vhd:8:26"}},
    {"a constant of a package that a use clause opens a character literal of", {"letters.vhd", "k :", 0},
     {"letters.vhd:4:11"}},
    {"a constant of the copy of a package that the other files see", {"twin_b.vhd", "WIDTH", 0},
     {"twin_b.vhd:2:11", "twin_user.vhd:12:30", "twin_user.vhd:7:24"}},
    {"the same constant of the copy they do not see", {"twin_a.vhd", "WIDTH", 0}, {"twin_a.vhd:3:11"}},
};

class VisibilityAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kGhdl + "/std/v08/standard.vhdl"))
        << "GHDL's sources are needed in " << kGhdl << " (apt-get install ghdl)";
    dir_.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"" + kRtl +
                                               "/*.vhd\"\n  - name: std\n    paths:\n      - \"" + kGhdl +
                                               "/std/v08/*.vhdl\"\n");
  }

  static std::pair<int, int> cursorOf(const std::string& text, const Cursor& c) {
    return needleCursor(text, c.needle, c.occurrence);
  }

  // The cursor's place in the language server's terms, its document opened first.
  json openedAt(LspClient& client, const Cursor& c) {
    const std::string uri = fileUriOf(kRtl + "/" + c.file);
    const std::string text = readFileText(kRtl + "/" + c.file);
    if (opened_.insert(c.file).second)
      client.notify("textDocument/didOpen",
                    {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    auto [line, column] = cursorOf(text, c);
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", column}}}};
  }

  std::string root() const { return dir_.path() + "/proj"; }

  TempDir dir_;
  std::set<std::string> opened_;
};

TEST_F(VisibilityAnswers, TheLanguageServerAnswersTheVisibleDeclarationFirst) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  for (const DefinitionCase& c : kDefinitions) {
    json result = client.request("textDocument/definition", openedAt(client, c.at))["result"];
    if (result.is_array()) result = result.empty() ? json() : result[0];
    ASSERT_TRUE(result.is_object()) << c.at.needle << ": " << result;
    EXPECT_EQ(baseName(result["uri"]) + ":" + std::to_string(result["range"]["start"]["line"].get<int>() + 1), c.first)
        << c.at.file << ": " << c.at.needle << " #" << c.at.occurrence;
  }
}

TEST_F(VisibilityAnswers, TheSocketServersDefinitionsAnswerTheVisibleDeclarationFirst) {
  ServerProcess server(root());
  ASSERT_TRUE(server.waitForOutput("Creating database ... Done (")) << server.out() << server.err();
  for (const DefinitionCase& c : kDefinitions) {
    const std::string text = readFileText(kRtl + "/" + c.at.file);
    auto [line, column] = cursorOf(text, c.at);
    json loc = {{"file", kRtl + "/" + c.at.file}, {"contents", text}, {"line", line + 1}, {"column", column + 1}};
    json answer = json::parse(askServer(
        root() + "/corvane.sock",
        json{{"jsonrpc", "2.0"}, {"method", "definitions"}, {"params", {{"loc", loc}}}, {"id", 1}}.dump()));
    const json& places = answer.at("result");
    ASSERT_FALSE(places.empty()) << c.at.needle;
    EXPECT_EQ(baseName(places[0].at("locFName")) + ":" + places[0].at("locLine").dump(), c.first)
        << c.at.file << ": " << c.at.needle << " #" << c.at.occurrence;
  }
}

TEST_F(VisibilityAnswers, TheLanguageServersReferencesAreTheUsesOfTheVisibleDeclaration) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  for (const ReferenceCase& c : kReferences) {
    json params = openedAt(client, c.at);
    params["context"] = {{"includeDeclaration", true}};
    const json result = client.request("textDocument/references", params)["result"];
    ASSERT_TRUE(result.is_array()) << c.what << ": " << result;
    std::vector<std::string> places;
    for (const json& place : result)
      places.push_back(baseName(place["uri"]) + ":" + std::to_string(place["range"]["start"]["line"].get<int>() + 1) +
                       ":" + std::to_string(place["range"]["start"]["character"].get<int>()));
    std::sort(places.begin(), places.end());
    std::vector<std::string> expected(c.places.begin(), c.places.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(places, expected) << c.what;
  }
}

// The copy of a unit that check-config's warning says answers is the one a file declaring neither
// copy is answered with.
TEST_F(VisibilityAnswers, TheCopyThatCheckConfigNamesIsTheOneOtherFilesAreAnswered) {
  const RunResult checked = runCorvane({"check-config"}, root());
  ASSERT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_NE(checked.out.find("package \"twin\" of library \"work\" is declared in 2 files: " + kRtl +
                             "/twin_b.vhd answers, not " + kRtl + "/twin_a.vhd"),
            std::string::npos)
      << checked.out;
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  json result = client.request("textDocument/definition", openedAt(client, {"twin_user.vhd", "WIDTH -", 0}))["result"];
  if (result.is_array()) result = result.empty() ? json() : result[0];
  ASSERT_TRUE(result.is_object()) << result;
  EXPECT_EQ(baseName(result["uri"]), "twin_b.vhd");
}

}  // namespace
}  // namespace corvane::testing
