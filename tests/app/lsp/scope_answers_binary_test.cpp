// Hover and definition through the language server on the project of nested declarative regions
// (examples/scopes), with GHDL's std library where it is installed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "app/lsp/lsp_client.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const std::string kScopes = std::string(CORVANE_SOURCE_DIR) + "/examples/scopes/rtl";
const std::string kStd = "/usr/lib/ghdl/src/std/v08";

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Case {
  const char* file;
  const char* needle;  // the cursor stands at its start, in its `occurrence`-th place (from 0)
  int occurrence;
  const char* hover;  // nullptr: no answer
  const char* definition;  // "file:line" (from 1); nullptr: no answer
  bool needsStd = false;
};

class ScopeAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    haveStd_ = std::filesystem::exists(kStd + "/standard.vhdl");
    std::string config = "Libraries:\n  - name: work\n    paths:\n      - \"" + kScopes + "/*.vhd\"\n";
    if (haveStd_) config += "  - name: std\n    paths:\n      - \"" + kStd + "/*.vhdl\"\n";
    dir_.write("proj/corvane-config.yaml", config);
    client_ = std::make_unique<LspClient>(dir_.mkdir("proj"), std::vector<std::string>{},
                                          std::vector<std::string>{"TMPDIR=" + dir_.mkdir("tmp")});
    client_->initialize(dir_.path() + "/proj");
  }

  // The request's parameters at the `occurrence`-th place of `needle` in `file`, opened first;
  // none where the file has no such place.
  std::optional<json> positionAt(const std::string& file, const char* needle, int occurrence) {
    const std::string path = kScopes + "/" + file;
    const std::string text = readFile(path);
    const std::string uri = fileUriOf(path);
    if (opened_.insert(path).second) {
      client_->notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    }
    std::size_t at = std::string::npos;
    for (int i = 0; i <= occurrence; ++i) at = text.find(needle, at + 1);
    if (at == std::string::npos) {
      ADD_FAILURE() << "no " << needle;
      return std::nullopt;
    }
    const int line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const int column = static_cast<int>(at - (text.rfind('\n', at) + 1));
    return json{{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", column}}}};
  }

  // The hover text and the definition's place at the case's cursor.
  std::pair<std::string, std::string> answer(const Case& c) {
    std::optional<json> params = positionAt(c.file, c.needle, c.occurrence);
    if (!params) return {};
    json hover = client_->request("textDocument/hover", *params)["result"];
    json definition = client_->request("textDocument/definition", *params)["result"];
    if (definition.is_array()) definition = definition.empty() ? json() : definition[0];
    std::string place = "null";
    if (!definition.is_null()) {
      const std::string target = definition["uri"].get<std::string>();
      place = target.substr(target.rfind('/') + 1) + ":" +
              std::to_string(definition["range"]["start"]["line"].get<int>() + 1);
    }
    return {hover.is_null() ? std::string("null") : hover["contents"][0]["value"].get<std::string>(), place};
  }

  // The references at the `occurrence`-th place of `needle` in `file` (with the declaration when
  // asked), each as "line:start-end", lines from 1, of that file or else after its file's name.
  std::vector<std::string> references(const char* file, const char* needle, int occurrence, bool declaration) {
    std::optional<json> params = positionAt(file, needle, occurrence);
    if (!params) return {};
    (*params)["context"] = {{"includeDeclaration", declaration}};
    const json uri = (*params)["textDocument"]["uri"];
    std::vector<std::string> places;
    json reply = client_->request("textDocument/references", *params);
    for (const json& place : reply["result"]) {
      const json& range = place["range"];
      const std::string target = place["uri"].get<std::string>();
      places.push_back((place["uri"] == uri ? "" : target.substr(target.rfind('/') + 1) + ":") +
                       std::to_string(range["start"]["line"].get<int>() + 1) + ":" +
                       range["start"]["character"].dump() + "-" + range["end"]["character"].dump());
    }
    return places;
  }

  void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      if (c.needsStd && !haveStd_) continue;
      auto [hover, place] = answer(c);
      EXPECT_EQ(hover, c.hover ? c.hover : "null") << c.needle << " #" << c.occurrence;
      EXPECT_EQ(place, c.definition ? c.definition : "null") << c.needle << " #" << c.occurrence;
    }
  }

  TempDir dir_;
  std::unique_ptr<LspClient> client_;
  std::set<std::string> opened_;
  bool haveStd_ = false;
};

TEST_F(ScopeAnswers, NamesOfSubprogramAndProtectedBodiesAnswerAtTheirUsesAndDeclarations) {
  const char* pkg = "counters_pkg.vhd";
  check({
      {pkg, "seed;", 0, "CONSTANT seed : integer (This design unit)", "counters_pkg.vhd:12"},
      {pkg, "acc);", 0, "VARIABLE acc : integer := seed (This design unit)", "counters_pkg.vhd:13"},
      {pkg, "start >", 0, "ALIAS start : integer is acc (This design unit)", "counters_pkg.vhd:14"},
      {pkg, "twice(acc", 0, "PROCEDURE twice (n : INOUT integer) (This design unit)", "counters_pkg.vhd:15"},
      {pkg, "n * 2", 0, "VARIABLE n : integer (This design unit)", "counters_pkg.vhd:15"},
      {pkg, "outer when", 0, "Loop label: outer", "counters_pkg.vhd:20"},
      // Methods see the variables of their protected body, and their own parameters and locals.
      {pkg, "count :=", 0, "VARIABLE count : integer := 0 (This design unit)", "counters_pkg.vhd:31"},
      {pkg, "count;", 0, "VARIABLE count : integer := 0 (This design unit)", "counters_pkg.vhd:31"},
      {pkg, "amount;", 0, "CONSTANT amount : integer (This design unit)", "counters_pkg.vhd:32"},
      {pkg, "loc :=", 0, "VARIABLE loc : integer (This design unit)", "counters_pkg.vhd:33"},
      {pkg, "loc;", 0, "VARIABLE loc : integer (This design unit)", "counters_pkg.vhd:33"},
      // The body sees its package's declarations.
      {pkg, "WIDTH -", 0, "CONSTANT WIDTH : integer := 8 (Package: work.counters_pkg)", "counters_pkg.vhd:2"},
      {pkg, "IDLE);", 0, "ENUM IDLE : mode_t (Package: work.counters_pkg)", "counters_pkg.vhd:3"},
  });
}

TEST_F(ScopeAnswers, BlocksGeneratesAndProcessesHideWhatIsAroundThem) {
  const char* regions = "regions.vhd";
  check({
      {regions, "bs <=", 0, "SIGNAL bs : bit (This design unit)", "regions.vhd:11", true},
      {regions, "fs <=", 0, "SIGNAL fs : bit (This design unit)", "regions.vhd:17", true},
      {regions, "fs;", 0, "SIGNAL fs : bit (This design unit)", "regions.vhd:17", true},
      {regions, "deep <=", 0, "SIGNAL deep : bit (This design unit)", "regions.vhd:21"},
      {regions, "wide <=", 0, "SIGNAL wide : bit (This design unit)", "regions.vhd:28"},
      {regions, "narrow <=", 0, "SIGNAL narrow : bit (This design unit)", "regions.vhd:32"},
      // The process's variable hides the unused package's constant of its name.
      {regions, "spare :=", 0, "VARIABLE spare : integer (This design unit)", "regions.vhd:38"},
      {regions, "x + ", 0, "CONSTANT x : integer (This design unit)", "regions.vhd:39"},
      {regions, "pick(w", 0, "FUNCTION pick (x : integer) RETURN integer (This design unit)", "regions.vhd:39"},
      {regions, "spare_out :=", 0, "VARIABLE spare_out : integer (This design unit)", "regions.vhd:48"},
      // A process's use clause opens its package inside the process, a package's in the package.
      {regions, "spare + 1", 0, "CONSTANT spare : integer := 3 (Package: work.unused_pkg)", "counters_pkg.vhd:46"},
      {"counters_pkg.vhd", "spare;", 0, "CONSTANT spare : integer := 3 (Package: work.unused_pkg)",
       "counters_pkg.vhd:46"},
  });
}

TEST_F(ScopeAnswers, SelectedNamesAndAttributesAnswerForWhatTheyName) {
  check({
      // A predefined attribute is described as one, and no declaration is its definition.
      {"regions.vhd", "high;", 0, "Predefined attribute: 'high", nullptr},
      // A record element selected through an access type.
      {"nodes_pkg.vhd", "next_node;", 0, "ELEMENT next_node : node_ptr (Record: node_t)", "nodes_pkg.vhd:5"},
      {"nodes_pkg.vhd", "value :=", 0, "ELEMENT value : integer (Record: node_t)", "nodes_pkg.vhd:6"},
      // A subprogram's declaration in a package knows its parameters.
      {"counters_pkg.vhd", "seed : integer) return integer;", 0, "CONSTANT seed : integer (This design unit)",
       "counters_pkg.vhd:4"},{"regions.vhd", "spare;", 1, "CONSTANT spare : integer := 3 (Package: work.unused_pkg)", "counters_pkg.vhd:46"},
  });
}

// A loop parameter hides what is around the loop, in a process as in a protected body's method.
TEST_F(ScopeAnswers, LoopParametersHideTheNamesAroundTheLoop) {
  check({
      {"twins.vhd", "i;\n    end loop", 0, "FOR i IN 0 to 3 (This design unit)", "twins.vhd:12"},
      {"twins.vhd", "i;\nend architecture", 0, "SIGNAL i : integer (This design unit)", "twins.vhd:7"},
      {"twins.vhd", "k;", 0, "FOR k IN 1 to 4 (This design unit)", "twins.vhd:40"},
  });
}

// References follow the declaration a name resolves to: a process's variable or loop parameter has
// no uses in the other process, the signals they hide none in either, and words in a comment are none.
TEST_F(ScopeAnswers, ReferencesAreTheUsesOfTheDeclarationTheNameResolvesTo) {
  using Places = std::vector<std::string>;
  struct {
    const char* needle;
    int occurrence;
    bool declaration;
    Places places;
  } cases[] = {
      {"n := n + i", 0, false, {"13:6-7", "13:11-12"}},
      {"n := n + i", 0, true, {"10:0-1", "13:6-7", "13:11-12"}},
      {"n - i", 0, false, {"21:6-7", "21:11-12"}},
      {"i in 0", 0, false, {"13:15-16"}},
      {"i in 0", 1, false, {"21:15-16"}},
      {"n, i", 0, false, {"26:11-12"}},
      {"i;\nend architecture", 0, false, {"26:15-16"}},
      {"k;", 0, false, {"41:17-18"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(references("twins.vhd", c.needle, c.occurrence, c.declaration), c.places)
        << c.needle << " #" << c.occurrence << (c.declaration ? " with its declaration" : "");
  // A package's constant is used in the files that use the package and in the package's body.
  EXPECT_EQ(references("regions.vhd", "WIDTH;", 0, false),
            (Places{"8:30-35", "27:11-16", "counters_pkg.vhd:20:26-31"}));
  // A loop's label is used where `exit` and `end loop` name it.
  EXPECT_EQ(references("counters_pkg.vhd", "outer when", 0, false), (Places{"22:11-16", "23:13-18"}));
}

}  // namespace
}  // namespace corvane::testing
