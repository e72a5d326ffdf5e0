// Hover and definition through the language server on the project of nested declarative regions
// (examples/scopes), with GHDL's std and ieee libraries.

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
#include "test_inputs.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

const std::string kScopes = std::string(CORVANE_SOURCE_DIR) + "/examples/scopes/rtl";
const std::string kStd = kGhdlSources + "/std/v08";
const std::string kIeee = kGhdlSources + "/ieee2008";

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
  const char* definition;  // "file:line" (from 1), several apart by blanks; nullptr: no answer
};

class ScopeAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ghdlSourcesPresent());
    std::string config = "Libraries:\n  - name: work\n    paths:\n      - \"" + kScopes + "/*.vhd\"\n";
    config += "  - name: std\n    paths:\n      - \"" + kStd + "/*.vhdl\"\n";
    config += "  - name: ieee\n    paths:\n      - \"" + kIeee + "/*.vhdl\"\n";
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

  // The hover text and the definition's places at the case's cursor (every candidate of a list).
  std::pair<std::string, std::string> answer(const Case& c) {
    std::optional<json> params = positionAt(c.file, c.needle, c.occurrence);
    if (!params) return {};
    json hover = client_->request("textDocument/hover", *params)["result"];
    json definition = client_->request("textDocument/definition", *params)["result"];
    if (!definition.is_array()) definition = definition.is_null() ? json::array() : json::array({definition});
    std::string place;
    for (const json& location : definition) {
      const std::string target = location["uri"].get<std::string>();
      if (!place.empty()) place += ' ';
      place += target.substr(target.rfind('/') + 1) + ":" +
               std::to_string(location["range"]["start"]["line"].get<int>() + 1);
    }
    if (place.empty()) place = "null";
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
      auto [hover, place] = answer(c);
      EXPECT_EQ(hover, c.hover ? c.hover : "null") << c.needle << " #" << c.occurrence;
      EXPECT_EQ(place, c.definition ? c.definition : "null") << c.needle << " #" << c.occurrence;
    }
  }

  TempDir dir_;
  std::unique_ptr<LspClient> client_;
  std::set<std::string> opened_;
};

TEST_F(ScopeAnswers, NamesOfSubprogramAndProtectedBodiesAnswerAtTheirUsesAndDeclarations) {
  const char* pkg = "counters_pkg.vhd";
  check({
      {pkg, "seed;", 0, "PARAMETER seed : IN integer (This design unit)", "counters_pkg.vhd:12"},
      {pkg, "acc);", 0, "VARIABLE acc : integer := seed (This design unit)", "counters_pkg.vhd:13"},
      {pkg, "start >", 0, "ALIAS start : integer IS acc (This design unit)", "counters_pkg.vhd:14"},
      {pkg, "twice(acc", 0, "PROCEDURE twice (n : INOUT integer) (This design unit)", "counters_pkg.vhd:15"},
      {pkg, "n * 2", 0, "PARAMETER n : INOUT integer (This design unit)", "counters_pkg.vhd:15"},
      {pkg, "outer when", 0, "Loop label: outer", "counters_pkg.vhd:20"},
      // Methods see the variables of their protected body, and their own parameters and locals.
      {pkg, "count :=", 0, "VARIABLE count : integer := 0 (This design unit)", "counters_pkg.vhd:31"},
      {pkg, "count;", 0, "VARIABLE count : integer := 0 (This design unit)", "counters_pkg.vhd:31"},
      {pkg, "amount;", 0, "PARAMETER amount : IN integer (This design unit)", "counters_pkg.vhd:32"},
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
      {regions, "bs <=", 0, "SIGNAL bs : bit (This design unit)", "regions.vhd:11"},
      {regions, "fs <=", 0, "SIGNAL fs : bit (This design unit)", "regions.vhd:17"},
      {regions, "fs;", 0, "SIGNAL fs : bit (This design unit)", "regions.vhd:17"},
      {regions, "deep <=", 0, "SIGNAL deep : bit (This design unit)", "regions.vhd:21"},
      {regions, "wide <=", 0, "SIGNAL wide : bit (This design unit)", "regions.vhd:28"},
      {regions, "narrow <=", 0, "SIGNAL narrow : bit (This design unit)", "regions.vhd:32"},
      // The process's variable hides the unused package's constant of its name.
      {regions, "spare :=", 0, "VARIABLE spare : integer (This design unit)", "regions.vhd:38"},
      {regions, "x + ", 0, "PARAMETER x : IN integer (This design unit)", "regions.vhd:39"},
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
      {"counters_pkg.vhd", "seed : integer) return integer;", 0, "PARAMETER seed : IN integer (This design unit)",
       "counters_pkg.vhd:4"},
      {"regions.vhd", "spare;", 1, "CONSTANT spare : integer := 3 (Package: work.unused_pkg)", "counters_pkg.vhd:46"},
  });
}

TEST_F(ScopeAnswers, OverloadsAnswerTheOneTheCallFitsAlone) {
  const char* file = "overloads.vhd";
  const char* byUnsigned = "FUNCTION inc (x : unsigned) RETURN unsigned (Package: work.overloads_pkg)\n(1 other overload)";
  const char* byInteger = "FUNCTION inc (x : integer) RETURN integer (Package: work.overloads_pkg)\n(1 other overload)";
  const char* byFlag = "PROCEDURE put (a : integer; flag : boolean) (Package: work.overloads_pkg)\n(1 other overload)";
  const char* byCount = "PROCEDURE put (a : integer; b : integer := 0) (Package: work.overloads_pkg)\n(1 other overload)";
  check({
      // The argument's declared type decides; so does a literal's form.
      {file, "inc(u)", 0, byUnsigned, "overloads.vhd:6"},
      {file, "inc(n)", 0, byInteger, "overloads.vhd:5"},
      {file, "inc(5)", 0, byInteger, "overloads.vhd:5"},
      // A named formal, and the count of the arguments with a literal's type.
      {file, "put(n, flag", 0, byFlag, "overloads.vhd:8"},
      {file, "put(n, 3)", 0, byCount, "overloads.vhd:7"},
      // An alias's signature tells the subprogram it names: the others stay behind it.
      {file, "inc [integer", 0, byInteger,
       "overloads.vhd:5 overloads.vhd:6"},
      {file, "inc [unsigned", 0, byUnsigned,
       "overloads.vhd:6 overloads.vhd:5"},
      // A subprogram's own name, in its declaration, its body and after its `end`, is that subprogram.
      {file, "inc(x : unsigned) return unsigned;", 0,
       "FUNCTION inc (x : unsigned) RETURN unsigned (This design unit)\n(1 other overload)", "overloads.vhd:6"},
      {file, "inc(x : unsigned) return unsigned is", 0,
       "FUNCTION inc (x : unsigned) RETURN unsigned (This design unit)\n(1 other overload)", "overloads.vhd:22"},
      {file, "inc;", 0, "FUNCTION inc (x : integer) RETURN integer (This design unit)\n(1 other overload)", "overloads.vhd:17"},
      {file, "inc;", 1, "FUNCTION inc (x : unsigned) RETURN unsigned (This design unit)\n(1 other overload)", "overloads.vhd:22"},
      {file, "put;", 0, "PROCEDURE put (a : integer; flag : boolean) (This design unit)\n(1 other overload)", "overloads.vhd:31"},
  });
  // numeric_std's `to_unsigned (ARG, SIZE : NATURAL)` before the one that takes `SIZE_RES`.
  const Case standard{file, "to_unsigned(i, 8)", 0, nullptr, nullptr};
  auto [hover, place] = answer(standard);
  EXPECT_EQ(hover.substr(0, hover.find('\n')),
            "FUNCTION TO_UNSIGNED (ARG : NATURAL; SIZE : NATURAL) RETURN UNRESOLVED_UNSIGNED (Package: ieee.NUMERIC_STD)");
  EXPECT_EQ(place.substr(0, place.find(' ')), "numeric_std.vhdl:1142");
}

TEST_F(ScopeAnswers, AttributesSelectedTypesAliasesAndPackageGenericsAnswerTheirDeclarations) {
  const char* file = "overloads.vhd";
  check({
      // A user-defined attribute, after its prefix's apostrophe and in its specification.
      {file, "keep;", 0, "ATTRIBUTE keep : boolean (Package: work.overloads_pkg)", "overloads.vhd:9"},
      {file, "keep of", 0, "ATTRIBUTE keep : boolean (Package: work.overloads_pkg)", "overloads.vhd:9"},
      // A record element of an object whose type is written as a selected name.
      {file, "lo +", 0, "ELEMENT lo : integer (Record: pair_t)", "overloads.vhd:11"},
      {file, "hi +", 0, "ELEMENT hi : integer (Record: pair_t)", "overloads.vhd:12"},
      // An object's alias is the answer; a subprogram's names the subprogram its signature picks,
      // the alias on a line after it, but on its own name.
      {file, "low;", 0, "ALIAS low IS r.lo (This design unit)", "overloads.vhd:65"},
      {file, "bump(i)", 0,
       "FUNCTION inc (x : integer) RETURN integer (Package: work.overloads_pkg)\n"
       "ALIAS bump IS inc [integer RETURN integer] (This design unit)",
       "overloads.vhd:5"},
      {file, "bump is", 0, "ALIAS bump IS inc [integer RETURN integer] (This design unit)", "overloads.vhd:66"},
      // A generic package's generic, inside it, in its body and as a formal of its instantiation.
      {file, "N * 2", 0, "GENERIC N : natural (This design unit)", "overloads.vhd:37"},
      {file, "N;", 0, "GENERIC N : natural (This design unit)", "overloads.vhd:37"},
      {file, "N => 4", 0, "GENERIC N : natural (Package: work.sized_generic_pkg)", "overloads.vhd:37"},
  });
}

TEST_F(ScopeAnswers, ProtectedTypesTheirMethodsParametersAndLoopsAnswer) {
  const char* pkg = "tallies_pkg.vhd";
  check({
      // The type is a name of its package, also where its body and its objects name it.
      {pkg, "tally_t is protected\n", 0, "TYPE tally_t IS PROTECTED (This design unit)", "tallies_pkg.vhd:2"},
      {pkg, "tally_t is protected body", 0, "TYPE tally_t IS PROTECTED (Package: work.tallies_pkg)",
       "tallies_pkg.vhd:2"},
      {pkg, "tally_t;", 0, "TYPE tally_t IS PROTECTED (This design unit)", "tallies_pkg.vhd:2"},
      {pkg, "tally_t;\nbegin", 0, "TYPE tally_t IS PROTECTED (Package: work.tallies_pkg)", "tallies_pkg.vhd:2"},
      // A method's declaration in the type knows its parameters.
      {pkg, "weight : in integer);", 0, "PARAMETER weight : IN integer (This design unit)", "tallies_pkg.vhd:3"},
      // A loop of a method in the type's body knows its parameter.
      {pkg, "step;", 0, "FOR step IN 1 TO weight (This design unit)", "tallies_pkg.vhd:14"},
      {pkg, "weight loop", 0, "PARAMETER weight : IN integer (This design unit)", "tallies_pkg.vhd:12"},
      // A method is reached through an object of its type, the unit's own or a package's.
      {pkg, "mark(2)", 0, "PROCEDURE mark (weight : IN integer) (Package: work.tallies_pkg)", "tallies_pkg.vhd:3"},
      {pkg, "mark(1)", 0, "PROCEDURE mark (weight : IN integer) (Package: work.tallies_pkg)", "tallies_pkg.vhd:3"},
      {pkg, "sum;", 0, "FUNCTION sum RETURN integer (Package: work.tallies_pkg)", "tallies_pkg.vhd:4"},
      // A loop's parameter hides the process's variable of its name.
      {pkg, "total);", 0, "FOR total IN 1 TO 2 (This design unit)", "tallies_pkg.vhd:39"},
  });
}

TEST_F(ScopeAnswers, LibrariesAndTheRecordsOfInnerRegionsAnswer) {
  const char* shapes = "shapes.vhd";
  check({
      // A library clause makes the library's name visible, in a context reference and in a name.
      {shapes, "ieee.ieee_std_context", 0, "Library: ieee", nullptr},
      {shapes, "ieee.numeric_std.unsigned", 0, "Library: ieee", nullptr},
      // The elements of a block's record, where they are declared and as an aggregate's choices.
      {shapes, "first : integer", 0, "ELEMENT first : integer (Record: pair_t)", "shapes.vhd:16"},
      {shapes, "second => 1", 0, "ELEMENT second : integer (Record: pair_t)", "shapes.vhd:17"},
      {shapes, "first <=", 0, "ELEMENT first : integer (Record: pair_t)", "shapes.vhd:16"},
      // A component's generics and ports, where it declares them.
      {shapes, "depth :", 0, "GENERIC depth : natural := 4 (This design unit)", "shapes.vhd:10"},
      {shapes, "level :", 0, "PORT level : OUT natural (This design unit)", "shapes.vhd:11"},
      // An architecture's header names its entity, not a namesake that a use clause opens.
      {"modes.vhd", "busy is\nbegin", 0, "Architecture entity: busy", "modes.vhd:7"},
  });
}

TEST_F(ScopeAnswers, NamedFormalsOfCallsAnswerTheCalledSubprogramsParameter) {
  const char* calls = "calls_pkg.vhd";
  check({
      // The formal, not the package's constant of its name; the actual is that constant.
      {calls, "amount => 3", 0, "PARAMETER amount : IN integer := 1 (Package: work.calls_pkg)", "calls_pkg.vhd:2"},
      {calls, "amount);", 0, "CONSTANT amount : integer := 5 (Package: work.calls_pkg)", "calls_pkg.vhd:5"},
      // Of the overloads, the one that has a parameter of that name.
      {calls, "factor => amount", 0, "PARAMETER factor : IN integer := 2 (Package: work.calls_pkg)", "calls_pkg.vhd:3"},
      // Through a selected name of the subprogram.
      {calls, "x => total", 0, "PARAMETER x : INOUT integer (Package: work.calls_pkg)", "calls_pkg.vhd:2"},
  });
}

TEST_F(ScopeAnswers, ElementsAfterAnIndexOrACallAnswerTheirRecordsElement) {
  const char* chains = "chains_pkg.vhd";
  check({
      // An array's element type, through a subtype; as a target too.
      {chains, "count := 2", 0, "ELEMENT count : integer (Record: item_t)", "chains_pkg.vhd:3"},
      // Through an access type to the array, and a function's return type.
      {chains, "level +", 0, "ELEMENT level : natural (Record: item_t)", "chains_pkg.vhd:4"},
      {chains, "count;", 0, "ELEMENT count : integer (Record: item_t)", "chains_pkg.vhd:3"},
      // After an element that is an array.
      {chains, "level;", 0, "ELEMENT level : natural (Record: item_t)", "chains_pkg.vhd:4"},
  });
}

// An entity's declarative part is a region of the entity, seen in its architectures too; its
// subprograms are regions of their own.
TEST_F(ScopeAnswers, AnEntitysDeclarationsAnswerInItAndInItsArchitectures) {
  const char* limit = "CONSTANT limit : natural := span * 2 (This design unit)";
  const char* capped = "FUNCTION capped (x : natural) RETURN natural (This design unit)";
  check({
      {"meter.vhd", "limit :", 0, limit, "meter.vhd:6"},
      {"meter.vhd", "limit then", 0, limit, "meter.vhd:6"},
      {"meter.vhd", "x > limit", 0, "PARAMETER x : IN natural (This design unit)", "meter.vhd:7"},
      {"meter.vhd", "capped (x", 0, capped, "meter.vhd:7"},
      {"meter.vhd", "limit;\nend architecture", 0, limit, "meter.vhd:6"},
      {"meter_rtl.vhd", "limit then", 0, limit, "meter.vhd:6"},
      {"meter_rtl.vhd", "capped(count", 0, capped, "meter.vhd:7"},
  });
}

// A loop parameter hides what is around the loop, in a process as in a protected body's method.
TEST_F(ScopeAnswers, LoopParametersHideTheNamesAroundTheLoop) {
  check({
      {"twins.vhd", "i;\n    end loop", 0, "FOR i IN 0 TO 3 (This design unit)", "twins.vhd:12"},
      {"twins.vhd", "i;\nend architecture", 0, "SIGNAL i : integer (This design unit)", "twins.vhd:7"},
      {"twins.vhd", "k;", 0, "FOR k IN 1 TO 4 (This design unit)", "twins.vhd:40"},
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
      {"n := n + i", 0, true, {"10:13-14", "13:6-7", "13:11-12"}},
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

// An entity's generics and ports are used in its architectures in other files and as the formals
// of its instantiations: not where a process's variable hides them, nor as the actuals of the maps,
// nor as the formals of a component's instantiation, which name the component's.
TEST_F(ScopeAnswers, ReferencesOfAnEntitysInterfaceReachTheFilesThatSeeIt) {
  using Places = std::vector<std::string>;
  struct {
    const char* file;
    const char* needle;
    bool declaration;
    Places places;
  } cases[] = {
      {"meter.vhd", "span :", false, {"6:30-34", "meter_rtl.vhd:8:30-34", "meter_user.vhd:16:17-21"}},
      {"meter.vhd", "tick :", false,
       {"meter_rtl.vhd:5:21-25", "meter_rtl.vhd:7:7-11", "meter_rtl.vhd:12:20-24", "meter_user.vhd:17:14-18"}},
      {"meter.vhd", "level :", false, {"18:2-7", "meter_rtl.vhd:18:2-7", "meter_user.vhd:17:28-33"}},
      {"meter_rtl.vhd", "tick = ", true,
       {"meter.vhd:5:8-12", "5:21-25", "7:7-11", "12:20-24", "meter_user.vhd:17:14-18"}},
      {"meter_user.vhd", "span => 3", false, {"16:17-21", "meter.vhd:6:30-34", "meter_rtl.vhd:8:30-34"}},
      {"meter_user.vhd", "tick : bit", false, {"17:22-26", "21:22-26"}},
      {"meter.vhd", "limit :", false, {"9:11-16", "10:13-18", "18:11-16", "meter_rtl.vhd:7:30-35"}},
      {"meter_rtl.vhd", "capped(", true, {"meter.vhd:7:11-17", "8:15-21"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(references(c.file, c.needle, 0, c.declaration), c.places) << c.file << " " << c.needle;
}

}  // namespace
}  // namespace corvane::testing
