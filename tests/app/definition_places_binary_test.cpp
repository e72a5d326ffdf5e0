// Go to definition through both servers, for every kind of declaration: the language server
// spans the declaration's name, the socket server names the line where the declaration begins.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lsp/lsp_client.h"
#include "app/server/server_process.h"
#include "services/temp_dir.h"

namespace corvane::testing {
namespace {

using nlohmann::json;

// GHDL accepts these (analysed in this order).
const char* kPackage =
    "package defs_pkg is\n"
    "  type state_t is (idle,\n"
    "                   busy);\n"
    "  type rec_t is record\n"
    "    field : integer;\n"
    "  end record;\n"
    "  constant /*\xF0\x9F\x98\x80*/ LIMIT : integer := 3;\n"
    "  function twice (n : integer) return integer;\n"
    "  alias lim is LIMIT;\n"
    "end package;\n"
    "\n"
    "package body defs_pkg is\n"
    "  function twice (n : integer) return integer is\n"
    "  begin\n"
    "    return n * 2;\n"
    "  end function;\n"
    "end package body defs_pkg;\n";
const char* kLeaf =
    "entity leaf_e is\n  port (d : in bit);\nend entity;\n"
    "\n"
    "entity twin is\nend entity;\n";
// Every needle but those of the cases set in pkg.vhd is looked up here, so an added line shifts
// the expected places and a repeated phrase shifts the occurrence counts. The tab before count is
// deliberate: it counts as one character, so the name starts at 1 + 7 = 8.
const char* kTop =
    "use work.defs_pkg.all;\n"
    "\n"
    "entity top is\n"
    "  generic (WIDTH : integer := 8);\n"
    "  port (clk : in bit);\n"
    "end entity;\n"
    "\n"
    "architecture rtl of top is\n"
    "\tsignal count : integer;\n"
    "  signal r     : rec_t;\n"
    "  signal s     : state_t;\n"
    "  component leaf is\n"
    "    port (d : in bit);\n"
    "  end component;\n"
    "  component twin is\n"
    "  end component;\n"
    "begin\n"
    "  u1: leaf port map (d => clk);\n"
    "  u2: entity work.leaf_e port map (d => clk);\n"
    "  u3: twin;\n"
    "  main: process (clk)\n"
    "  begin\n"
    "    count <= twice(WIDTH) + LIMIT + lim + r.field;\n"
    "    s <= busy;\n"
    "  end process main;\n"
    "end architecture;\n";

// One question put to both servers, with the answer each should give. The two answers differ in
// base (lines from 0 or from 1) and in extent (the name's span or a line alone).
struct Case {
  const char* kind;
  const char* file;    // of the cursor
  const char* needle;  // the cursor stands at its start, in its `occurrence`-th place (from 0)
  // "clk)" with 1 skips the port map of u1 and lands in that of u2.
  int occurrence;
  const char* name;    // the language server's: "file line:start-end", from 0, in UTF-16 units
  // Several places are parted by a space and must come in this order.
  const char* line;    // the socket server's: "file:line", from 1
};

const std::vector<Case> kCases = {
    {"signal", "top.vhd", "count <=", 0, "top.vhd 8:8-13", "top.vhd:9"},  // after a tab
    {"port", "top.vhd", "clk)", 1, "top.vhd 4:8-11", "top.vhd:5"},
    {"generic", "top.vhd", "WIDTH)", 0, "top.vhd 3:11-16", "top.vhd:4"},
    {"constant", "top.vhd", "LIMIT", 0, "pkg.vhd 6:18-23", "pkg.vhd:7"},  // after a two-unit character
    {"type", "top.vhd", "rec_t", 0, "pkg.vhd 3:7-12", "pkg.vhd:4"},
    {"subprogram", "top.vhd", "twice", 0, "pkg.vhd 7:11-16", "pkg.vhd:8"},
    {"parameter", "pkg.vhd", "n * 2", 0, "pkg.vhd 12:18-19", "pkg.vhd:13"},
    {"entity", "top.vhd", "leaf_e", 0, "leaf.vhd 0:7-13", "leaf.vhd:1"},
    {"component", "top.vhd", "leaf port", 0, "top.vhd 11:12-16", "top.vhd:12"},
    // The component, then the entity that the scope tables hold under its name.
    {"component and entity", "top.vhd", "twin;", 0, "top.vhd 14:12-16", "top.vhd:15 leaf.vhd:5"},
    {"formal of a component", "top.vhd", "d =>", 0, "top.vhd 12:10-11", "top.vhd:13"},
    {"formal of an entity", "top.vhd", "d =>", 1, "leaf.vhd 1:8-9", "leaf.vhd:2"},
    {"label", "top.vhd", "main;", 0, "top.vhd 20:2-6", "top.vhd:21"},
    {"alias", "top.vhd", "lim +", 0, "pkg.vhd 8:8-11", "pkg.vhd:9"},
    // The socket names the line where the type's declaration begins.
    {"enumeration literal", "top.vhd", "busy", 0, "pkg.vhd 2:19-23", "pkg.vhd:2"},
    {"record element", "top.vhd", "field", 0, "pkg.vhd 4:4-9", "pkg.vhd:5"},
    // A file's last unit ends where the text does, after its end name.
    {"package body's end name", "pkg.vhd", "defs_pkg;", 0, "pkg.vhd 11:13-21", "pkg.vhd:12 pkg.vhd:1"},
};

// A needle's place turned into coordinates, together with the whole text it was found in, which
// the socket request sends along.
struct Cursor {
  std::string text;
  int line = 0;    // from 0
  int column = 0;  // from 0, in bytes: the needles stand after ASCII text alone
};

// Writes the same three-file project for each test and turns a case into a cursor. The servers are
// started in the tests themselves, after SetUp, so they find the files in place.
class DefinitionPlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    // The project sits in a subfolder, which leaves room beside it for the language server's
    // temporary folder, outside the root.
    dir_.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"*.vhd\"\n");
    dir_.write("proj/pkg.vhd", kPackage);
    dir_.write("proj/leaf.vhd", kLeaf);
    dir_.write("proj/top.vhd", kTop);
  }

  std::string root() const { return dir_.path() + "/proj"; }

  static Cursor cursorOf(const Case& c) {
    Cursor cursor{c.file == std::string("pkg.vhd") ? kPackage : kTop};
    std::size_t at = std::string::npos;
    // Starting from npos, at + 1 wraps to 0, so the first search covers the whole text; each later
    // one starts one character past the previous hit.
    for (int i = 0; i <= c.occurrence; ++i) at = cursor.text.find(c.needle, at + 1);
    EXPECT_NE(at, std::string::npos) << c.kind;
    const std::size_t lineStart = cursor.text.rfind('\n', at);
    cursor.line = static_cast<int>(std::count(cursor.text.begin(), cursor.text.begin() + static_cast<long>(at), '\n'));
    // Without a line break before it the needle is on the first line, and its offset is the
    // column.
    cursor.column = static_cast<int>(lineStart == std::string::npos ? at : at - lineStart - 1);
    return cursor;
  }

  TempDir dir_;
};

// Takes paths and file URIs alike; without a slash, npos + 1 is 0 and the whole string comes back.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST_F(DefinitionPlaces, TheLanguageServerSpansTheDeclarationsName) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  // leaf.vhd is not opened, so the cases that lead there depend on the server finding it through
  // the configuration.
  for (const char* file : {"pkg.vhd", "top.vhd"}) {
    client.notify("textDocument/didOpen",
                  {{"textDocument",
                    {{"uri", fileUriOf(root() + "/" + file)},
                     {"languageId", "vhdl"},
                     {"version", 1},
                     {"text", file == std::string("pkg.vhd") ? kPackage : kTop}}}});
  }
  for (const Case& c : kCases) {
    const Cursor cursor = cursorOf(c);
    json params = {{"textDocument", {{"uri", fileUriOf(root() + "/" + c.file)}}},
                   {"position", {{"line", cursor.line}, {"character", cursor.column}}}};
    json location = client.request("textDocument/definition", params)["result"];
    // The result must be a single location, not an array. That is why the twin case expects the
    // component alone here but two places from the socket server.
    ASSERT_TRUE(location.is_object()) << c.kind << ": " << location;
    const json& range = location["range"];
    // The string compared below holds the start line only, so a span over several lines has to be
    // caught here.
    EXPECT_EQ(range["start"]["line"], range["end"]["line"]) << c.kind;
    EXPECT_EQ(baseName(location["uri"]) + " " + range["start"]["line"].dump() + ":" +
                  range["start"]["character"].dump() + "-" + range["end"]["character"].dump(),
              c.name)
        << c.kind;
  }
}

TEST_F(DefinitionPlaces, TheSocketServerNamesTheDeclarationsLine) {
  ServerProcess server(root());
  // Questions wait until the database is reported as built, since a request carries only the text
  // of the cursor's own file while many answers lie in another.
  ASSERT_TRUE(server.waitForOutput("Creating database ... Done (")) << server.out() << server.err();
  for (const Case& c : kCases) {
    const Cursor cursor = cursorOf(c);
    // The cursor counts from 0 and this protocol from 1, hence the two additions.
    json loc = {{"file", root() + "/" + c.file}, {"contents", cursor.text}, {"line", cursor.line + 1},
                {"column", cursor.column + 1}};
    json answer = json::parse(askServer(root() + "/corvane.sock",
                                        json{{"jsonrpc", "2.0"}, {"method", "definitions"}, {"params", {{"loc", loc}}},
                                             {"id", 1}}.dump()));
    // Joined in the order of the answer, so "top.vhd:15 leaf.vhd:5" also checks that the component
    // comes before the entity.
    std::string places;
    for (const json& place : answer.at("result")) {
      EXPECT_EQ(place.size(), 2u) << place;  // the file and the line, nothing more
      places += (places.empty() ? "" : " ") + baseName(place.at("locFName")) + ":" + place.at("locLine").dump();
    }
    EXPECT_EQ(places, c.line) << c.kind;
  }
}

}  // namespace
}  // namespace corvane::testing
