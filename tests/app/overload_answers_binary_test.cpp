// Which declaration an overloaded name, a literal of two types, an aggregate's choice, a named
// formal or an alias means, as the types of its arguments and of its context decide, what the
// generics of a generic package, its instances and their protected methods' formals are, and which
// architectures a configuration names (examples/overloads, over GHDL's std and ieee sources): the
// first place that definition answers, through both servers, is the declaration that GHDL
// resolves the name to.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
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

const std::string kRtl = std::string(CORVANE_SOURCE_DIR) + "/examples/overloads/rtl";
const std::string kGhdl = "/usr/lib/ghdl/src";

struct Case {
  const char* needle;  // in the file asked; the cursor stands at its start, in its `occurrence`-th place
  int occurrence;
  const char* first;  // the first place: "file:line", from 1
  bool alone = false;  // the call fits one subprogram: its declaration and body alone are answered
};

const std::vector<Case> kCases = {
    {"to_integer(", 0, "numeric_std.vhdl:1131"},     // an unsigned conversion's argument
    {"to_unsigned(N", 0, "numeric_std.vhdl:1142"},   // an attribute's universal integer
    {"to_signed(N", 0, "numeric_std.vhdl:1148"},
    {"resize(u", 0, "numeric_std.vhdl:1113"},
    {"log2ceil(N", 0, "types_pkg.vhd:13"},           // an integer sum, not the real overload
    {"to_slv(log2ceil", 0, "types_pkg.vhd:17"},      // beside ieee's aliases To_SLV
    {"To_SLV(N", 0, "types_pkg.vhd:17"},
    {"to_sl(a", 0, "types_pkg.vhd:15"},              // a relation's boolean
    {"ite(a", 0, "types_pkg.vhd:18"},                // character literals of std_logic
    {"write(l, P", 0, "textio.vhdl:148"},            // a string joined with a string literal
    {"write(l, string", 0, "textio.vhdl:148"},       // a qualified expression
    {"info(\"done", 0, "types_pkg.vhd:20"},          // a procedure where a statement begins
    {"info;", 0, "types_pkg.vhd:8"},                 // a literal of the constant's type
    {"max(N", 1, "types_pkg.vhd:21"},
    {"max(N", 0, "types_pkg.vhd:21"},                // after a package's selected prefix
    {"get(1)", 0, "types_pkg.vhd:25"},               // a protected object's function in an expression
    {"IDLE;", 0, "types_pkg.vhd:6"},                 // a literal of the signal's type
    {"IDLE;", 1, "types_pkg.vhd:7"},
    {"IDLE else", 0, "types_pkg.vhd:6"},             // the other operand's type
    {"wr =>", 0, "types_pkg.vhd:10"},                // the element of the aggregate's record
    {"uses;", 0, "uses.vhd:22"},                     // `end component X`: the component, not the entity
    {"IDLE; end", 0, "types_pkg.vhd:6"},             // a literal of the function's result type
    {"dflt; end", 0, "types_pkg.vhd:28"},            // an overload by result type alone
    {"IDLE);", 0, "types_pkg.vhd:6"},                // the index type of an array
    {"IDLE) then", 0, "types_pkg.vhd:6"},            // the formal's type of a call's argument
    {"dflt) then", 0, "types_pkg.vhd:28"},           // the inner call chosen by the outer one's formal
    {"IDLE, NOP", 0, "types_pkg.vhd:6"},             // a record aggregate's value at its element's place
    {"IDLE, NOP", 1, "types_pkg.vhd:6"},             // ... in an array aggregate's element
    {"a => N", 0, "types_pkg.vhd:21"},               // a named formal of the overload the call fits
    {"IDLE; -- an", 0, "types_pkg.vhd:6"},           // the type of a target's selected element
    {"is_set(a", 0, "types_pkg.vhd:36"},             // a matching relation's std_ulogic
    {"IDLE) return", 0, "types_pkg.vhd:6"},          // a parameter's default value
    {"minimum(N", 0, "standard.vhdl:8"},             // the operations a type declares without writing them
    {"to_string(N", 0, "standard.vhdl:8"},
    {"to_string(a", 0, "std_logic_1164.vhdl:61"},
    {"deallocate(l", 0, "textio.vhdl:24"},
    {"file_close(tf", 0, "textio.vhdl:30"},
    {"read(cf", 0, "uses.vhd:31"},                   // a file's read, beside textio's of a line
    {"read(sf", 0, "uses.vhd:32"},                   // ... of an unbounded array, with its length
    {"read(l, ch", 0, "textio.vhdl:80"},
    {"read(tf", 0, "textio.vhdl:30"},
    {"read(l, str", 0, "textio.vhdl:88"},            // a line's read with its `good`
};

// In instances.vhd: package instances of declarative parts and what is reached through them.
const std::vector<Case> kInstanceCases = {
    {"key_t =>", 0, "dict_pkg.vhd:2"},   // a formal of a local instance: the generic type
    {"hash =>", 1, "dict_pkg.vhd:2"},    // a generic function
    {"sv_dict.init", 0, "instances.vhd:9"},
    {"init(4)", 0, "dict_pkg.vhd:7"},    // the generic package's declaration
    {"set(1, 2)", 0, "dict_pkg.vhd:4"},  // a method of the instance's protected type
    {"key =>", 0, "dict_pkg.vhd:4"},     // a named formal of a protected method's call
    {"set(1, x)", 0, "dict_pkg.vhd:4"},  // through a library's instance in another file
};

// In selected_use.vhd: the methods of a protected object of another package, and std.env.
const std::vector<Case> kMethodCases = {
    {"report_all(\"t\"", 0, "selected_pkg.vhd:19"},  // the overload that six arguments fit
    {"set_enable(1, 2", 0, "selected_pkg.vhd:22"},
    {"set_enable(3, false", 0, "selected_pkg.vhd:21"},
    {"get(1, x", 0, "selected_pkg.vhd:23"},         // a procedure where a statement begins
    {"get(2) + 1", 0, "selected_pkg.vhd:24"},       // a function in an expression
    {"peek(1)", 0, "selected_pkg.vhd:27"},          // the result type that a `return` wants
    {"VOID)", 0, "selected_pkg.vhd:4"},             // a literal of the method's parameter type
    {"env.stop", 0, "env.vhdl:18"},
    {"stop;", 0, "env.vhdl:20"},
};

// In selected_pkg.vhd: elements through access types, indexing and `.all`, never a namesake.
const std::vector<Case> kElementCases = {
    {"counts(level)", 0, "selected_pkg.vhd:11"},    // an access to an array of accesses to a record
    {"parent := level", 0, "selected_pkg.vhd:10"},  // after `.all`
    {"parent := id", 0, "selected_pkg.vhd:10"},     // indexed after `.all`
    {"name.all", 0, "selected_pkg.vhd:12"},         // not the protected body's variable `name`
    {"parent;", 0, "selected_pkg.vhd:10"},          // in a `return`, not the variable `parent`
    {"next_node.parent", 0, "selected_pkg.vhd:13"},
    {"parent;", 1, "selected_pkg.vhd:10"},
    {"log_t;\n  procedure", 0, "selected_pkg.vhd:34"},  // `end protected body X`: the body
    {"parent;\n  end procedure;\nend", 0, "selected_pkg.vhd:10"},  // through an alias with a subtype
};

// In formals.vhd: named formals and aggregate choices beside namesakes (another record's elements,
// a variable), and the formals of instances in each branch of an if generate.
const std::vector<Case> kFormalCases = {
    {"first =>", 0, "formals.vhd:32"},     // a named formal in a `return`, of a function of the body alone
    {"lo => 3", 0, "formals.vhd:8"},       // an allocator's qualified expression
    {"lo => 5", 0, "formals.vhd:8"},       // a qualified expression, not the namesake variable
    {"lo => 7", 0, "formals.vhd:8"},       // in a `return`, an aggregate as an actual: the formal's type
    {"lo => 9", 0, "formals.vhd:8"},       // the overload whose record has the choices' elements
    {"id => 0", 0, "formals.vhd:66"},      // the parameter of the overload of the returned type
    {"hi;", 0, "formals.vhd:9"},           // an element after `.all` and an index
    {"lo => 11", 0, "formals.vhd:8"},      // a target that indexes an access value
    {"v => '1'", 0, "formals.vhd:73"},     // beside a formal associated in parts
    {"width =>", 1, "formals.vhd:84"},     // a generic of an instance in an `elsif` branch
    {"clk =>", 1, "formals.vhd:85"},       // a port of an instance in an `elsif` branch
    {"clk =>", 2, "formals.vhd:85"},       // ... and in the `else` branch
};

// In aliases.vhd: a non-object alias names what it denotes, of an overloaded name the one its
// signature picks, in its own package or another.
const std::vector<Case> kAliasCases = {
    {"net_t;", 0, "aliases_pkg.vhd:8"},                 // a subtype's alias
    {"link_t;", 0, "aliases_pkg.vhd:8"},                // an alias of that alias
    {"crimson;", 0, "aliases_pkg.vhd:17"},              // an enumeration literal's
    {"To_SLV(x", 0, "std_logic_1164.vhdl:167"},         // ieee's alias, of the argument's type
    {"push_string(", 0, "aliases_pkg.vhd:12"},          // a procedure's, by its signature
    {"pop_string(", 0, "aliases_pkg.vhd:13"},
    {"to_string(integer", 0, "vectors_pkg.vhd:2"},      // a selected name of another package
    {"to_string(i", 0, "standard.vhdl:8"},              // the alias's profile does not fit
    {"put_bits(", 0, "aliases_pkg.vhd:20"},             // a signature's type mark of a named package
    {"show(", 0, "aliases_pkg.vhd:23"},                 // an argument called through an alias
    {"to_bstring(x", 0, "std_logic_1164.vhdl:75"},      // ieee's alias of an implicit operation
};

// In typed_calls.vhd: calls decided by the types of expressions that reach through access values,
// aliases, protected objects and the operations a type declares without writing them.
const std::vector<Case> kTypedCases = {
    {"write(l, \"n", 0, "textio.vhdl:148", true},         // a string joined with a type's own to_string
    {"write(l, ptrs", 0, "textio.vhdl:148", true},         // an access value indexed, an element, `.all`
    {"write(l, \"\" & LF", 0, "textio.vhdl:148", true},    // a character joined decides the element type
    {"write(l, names", 0, "textio.vhdl:148", true},        // a protected object's function
    {"to_integer(b)", 0, "typed_calls.vhd:24", true},      // one signature in two packages, through aliases
    {"to_integer(new_item)", 0, "typed_calls.vhd:24", true},
    {"to_integer(low_s)", 0, "numeric_std_unsigned.vhdl:573", true},  // an object's alias
    {"pick(true, \"abc", 0, "typed_calls.vhd:54", true},  // characters that no std_ulogic holds
    {"file_close(f)", 0, "textio.vhdl:30", true},          // a file object's own, beside another's
};

// In uses_cfg.vhd: the architectures a configuration names.
const std::vector<Case> kConfigurationCases = {
    {"rtl\n", 0, "uses.vhd:11"},     // its block configuration's
    {"rtl); end", 0, "uses.vhd:11"},  // a component configuration's binding
};

// In decides.vhd: a literal's or a call's type that the type around it decides.
const std::vector<Case> kDecidedCases = {
    {"ite(c, 'U'", 0, "types_pkg.vhd:18"},  // the element of a two-dimensional array's nested aggregate
    {"IDLE);", 0, "decide_pkg.vhd:6"},      // the argument of a type's attribute: the prefix's type
    {"IDLE));", 0, "decide_pkg.vhd:7"},
    {"wrap(conv", 0, "decide_pkg.vhd:14"},  // overloads by result alone: the target decides both calls
    {"conv(5", 0, "decide_pkg.vhd:12"},
    {"decide_pkg.WIDTH", 0, "decide_pkg.vhd:5"},  // a package selected from its library
    {"f);", 0, "decide_pkg.vhd:21"},  // a generic subprogram's actual: the formal's profile, its generic type's actual
};

// In generic_units.vhd: a generic subprogram's actual in an entity's and a component's generic map.
const std::vector<Case> kGenericUnitCases = {
    {"f);", 0, "decide_pkg.vhd:21"},  // the entity's formal profile, its generic type's actual
    {"f);", 1, "decide_pkg.vhd:21"},  // the component's
    {"f);", 2, "decide_pkg.vhd:22"},
};

// In regs_use.vhd: a call's argument under a procedure overloaded by that formal's type.
const std::vector<Case> kLiteralCallCases = {
    {"ite(c, '1'", 0, "types_pkg.vhd:18"},  // no ite of character literals returns std_logic_vector
    {"reg(0", 0, "regs_pkg.vhd:5", true},   // the one ite's results fit: no ite returns std_logic_vector
};

// In fields.vhd: a slice whose range is named (a subtype, `'range`) is of its prefix's array type.
const std::vector<Case> kSliceCases = {
    {"resize(din(OP", 0, "field_pkg.vhd:9", true},  // not the string overload declared before it
    {"resize(vector", 0, "field_pkg.vhd:9", true},   // its formals named
    {"resize(din(MASK", 0, "field_pkg.vhd:9", true},
    {"show(resize", 0, "field_pkg.vhd:12", true},
    {"ite(true", 0, "field_pkg.vhd:11", true},  // string literals where the target wants std_logic_vector
};

// In extended.vhd: extended identifiers, read whole between their backslashes.
const std::vector<Case> kExtendedCases = {
    {"\\req[valid]\\ =>", 0, "extended.vhd:2"},  // a named formal
    {"valid]\\ =>", 0, "extended.vhd:2"},
    {"\\Data Out\\ =>", 0, "extended.vhd:2"},
    {"\\req[valid]\\;", 0, "extended.vhd:2"},   // a port read in its architecture
};

// In records.vhd: record elements named by a record constraint and after a dot that ends a line.
const std::vector<Case> kRecordCases = {
    {"adr(7", 0, "records.vhd:3"}, {"dat(15", 0, "records.vhd:4"}, {"re(r", 0, "records.vhd:7"},
    {"im(r", 0, "records.vhd:8"},  {"adr;", 0, "records.vhd:3"},
};

// Each file asked, with its cases.
const std::vector<std::pair<std::string, const std::vector<Case>*>> kFiles = {
    {"uses.vhd", &kCases},
    {"instances.vhd", &kInstanceCases},
    {"formals.vhd", &kFormalCases},
    {"aliases.vhd", &kAliasCases},
    {"typed_calls.vhd", &kTypedCases},
    {"selected_use.vhd", &kMethodCases},
    {"selected_pkg.vhd", &kElementCases},
    {"uses_cfg.vhd", &kConfigurationCases},
    {"decides.vhd", &kDecidedCases},
    {"generic_units.vhd", &kGenericUnitCases},
    {"regs_use.vhd", &kLiteralCallCases},
    {"fields.vhd", &kSliceCases},
    {"extended.vhd", &kExtendedCases},
    {"records.vhd", &kRecordCases}};

// What hover says of a declaration, written as the declaration is: a file, the needle, its
// occurrence and the whole hover text.
struct HoverCase {
  const char* file;
  const char* needle;
  int occurrence;
  const char* hover;
};

const std::vector<HoverCase> kHoverCases = {
    {"uses.vhd", "to_unsigned(N", 0,
     "FUNCTION TO_UNSIGNED (ARG : NATURAL; SIZE : NATURAL) RETURN UNRESOLVED_UNSIGNED (Package: ieee.NUMERIC_STD)\n"
     "(1 other overload)"},
    {"decides.vhd", "tick;", 0, "PROCEDURE tick (Package: work.decide_pkg)"},
    {"decides.vhd", "pending then", 0, "FUNCTION pending RETURN boolean (Package: work.decide_pkg)"},
    {"decides.vhd", "hits.bump", 0, "SHARED VARIABLE hits : counter_t (Package: work.decide_pkg)"},
    {"decides.vhd", "i in 0", 0, "FOR i IN 0 TO N_G - 1 (This design unit)"},
    {"decides.vhd", "x);", 0, "SIGNAL x : unsigned (7 DOWNTO 0) (This design unit)"},  // reserved words in one case
    {"decides.vhd", "grid_t :=", 0, "TYPE grid_t IS ARRAY (0 TO 1, 0 TO 1) OF std_logic (Package: work.decide_pkg)"},
    {"decide_pkg.vhd", "s + 1", 0, "PARAMETER SIGNAL s : INOUT unsigned (This design unit)"},
    {"decides.vhd", "decide_pkg.WIDTH", 0, "Package: decide_pkg"},
    {"vendor_use.vhd", "BUFG port", 0, "Component BUFG: library prims is not in the configuration"},
    {"vendor_use.vhd", "BUFG port", 1, "Component BUFG: library prims is not in the configuration"},
    {"extended.vhd", "\\req[valid]\\ =>", 0, "PORT \\req[valid]\\ : IN bit (Entity: req_leaf)"},
    {"extended.vhd", "\\Data Out\\ <=", 0, "PORT \\Data Out\\ : OUT bit (This design unit)"},
};

class OverloadAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(kGhdl + "/ieee2008/numeric_std.vhdl"))
        << "GHDL's sources are needed in " << kGhdl << " (apt-get install ghdl)";
    dir_.write("proj/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"" + kRtl +
                                               "/*.vhd\"\n  - name: std\n    paths:\n      - \"" + kGhdl +
                                               "/std/v08/*.vhdl\"\n      - \"" + kGhdl +
                                               "/std/env.vhdl\"\n  - name: ieee\n    paths:\n      - \"" + kGhdl +
                                               "/ieee2008/*.vhdl\"\n");
  }

  // The line and column (from 0, in bytes: the file is ASCII) of the case's cursor in `text`.
  static std::pair<int, int> cursorOf(const std::string& text, const Case& c) {
    return needleCursor(text, c.needle, c.occurrence);
  }

  std::string root() const { return dir_.path() + "/proj"; }

  // The request's parameters at the `occurrence`-th place of `needle` in `file`, opened first.
  static json openedAt(LspClient& client, const std::string& file, const char* needle, int occurrence) {
    const std::string uri = fileUriOf(kRtl + "/" + file);
    const std::string text = readFileText(kRtl + "/" + file);
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    auto [line, column] = cursorOf(text, Case{needle, occurrence, ""});
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", column}}}};
  }

  TempDir dir_;
};

TEST_F(OverloadAnswers, TheLanguageServerAnswersGhdlsDeclarationFirst) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  for (const auto& [file, cases] : kFiles) {
    const std::string uri = fileUriOf(kRtl + "/" + file);
    const std::string text = readFileText(kRtl + "/" + file);
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    for (const Case& c : *cases) {
      auto [line, column] = cursorOf(text, c);
      json params = {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", column}}}};
      json result = client.request("textDocument/definition", params)["result"];
      if (c.alone) {
        EXPECT_LE(result.is_array() ? result.size() : 1, 2u) << c.needle << ": " << result;
      }
      if (result.is_array()) result = result.empty() ? json() : result[0];
      ASSERT_TRUE(result.is_object()) << c.needle << ": " << result;
      EXPECT_EQ(baseName(result["uri"]) + ":" + std::to_string(result["range"]["start"]["line"].get<int>() + 1),
                c.first)
          << file << ": " << c.needle << " #" << c.occurrence;
    }
  }
}

TEST_F(OverloadAnswers, TheSocketServersDefinitionsAnswerGhdlsDeclarationFirst) {
  ServerProcess server(root());
  ASSERT_TRUE(server.waitForOutput("Creating database ... Done (")) << server.out() << server.err();
  for (const auto& [file, cases] : kFiles) {
    const std::string text = readFileText(kRtl + "/" + file);
    for (const Case& c : *cases) {
      auto [line, column] = cursorOf(text, c);
      json loc = {{"file", kRtl + "/" + file}, {"contents", text}, {"line", line + 1}, {"column", column + 1}};
      json answer = json::parse(askServer(root() + "/corvane.sock",
                                          json{{"jsonrpc", "2.0"}, {"method", "definitions"}, {"params", {{"loc", loc}}},
                                               {"id", 1}}.dump()));
      const json& places = answer.at("result");
      ASSERT_FALSE(places.empty()) << c.needle;
      EXPECT_EQ(baseName(places[0].at("locFName")) + ":" + places[0].at("locLine").dump(), c.first)
          << file << ": " << c.needle << " #" << c.occurrence;
    }
  }
}

TEST_F(OverloadAnswers, TheLanguageServerHoversADeclarationAsItIsWritten) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  for (const HoverCase& c : kHoverCases) {
    json result = client.request("textDocument/hover", openedAt(client, c.file, c.needle, c.occurrence))["result"];
    ASSERT_TRUE(result.is_object()) << c.needle << ": " << result;
    EXPECT_EQ(result["contents"][0]["value"].get<std::string>(), c.hover) << c.file << ": " << c.needle;
  }
}

// In examples/overloads/beside, copied beside a configuration that names the files by absolute
// paths: a package body sees its package's use clauses, an architecture its entity.
const std::vector<std::pair<std::string, Case>> kBesideCases = {
    {"rates_pkg.vhd", {"div(f, 1.0", 0, "rates_pkg.vhd:10"}},  // `1.0 / t` of the used package's "/": div(freq)'s body
    {"rate_top_rtl.vhd", {"tick;", 0, "rate_top.vhd:2"}},     // its entity's port, in another file
};

TEST_F(OverloadAnswers, BothServersAnswerWithAConfigurationBesideAbsolutelyNamedSources) {
  const std::string beside = dir_.mkdir("beside");
  for (const auto& entry : std::filesystem::directory_iterator(std::string(CORVANE_SOURCE_DIR) + "/examples/overloads/beside"))
    std::filesystem::copy_file(entry.path(), beside + "/" + entry.path().filename().string());
  dir_.write("beside/corvane-config.yaml", "Libraries:\n  - name: work\n    paths:\n      - \"" + beside +
                                               "/*.vhd\"\n  - name: std\n    paths:\n      - \"" + kGhdl +
                                               "/std/v08/*.vhdl\"\n  - name: ieee\n    paths:\n      - \"" + kGhdl +
                                               "/ieee2008/*.vhdl\"\n");
  LspClient client(beside, {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(beside);
  for (const auto& [file, c] : kBesideCases) {
    const std::string text = readFileText(beside + "/" + file);
    const std::string uri = fileUriOf(beside + "/" + file);
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "vhdl"}, {"version", 1}, {"text", text}}}});
    auto [line, column] = cursorOf(text, c);
    json params = {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", column}}}};
    json result = client.request("textDocument/definition", params)["result"];
    if (result.is_array()) result = result.empty() ? json() : result[0];
    ASSERT_TRUE(result.is_object()) << c.needle << ": " << result;
    EXPECT_EQ(baseName(result["uri"]) + ":" + std::to_string(result["range"]["start"]["line"].get<int>() + 1), c.first)
        << "lsp: " << c.needle;
    if (file == "rates_pkg.vhd") {
      json hover = client.request("textDocument/hover", params)["result"];
      ASSERT_TRUE(hover.is_object()) << hover;
      EXPECT_EQ(hover["contents"][0]["value"].get<std::string>(),
                "FUNCTION div (a : freq; b : freq) RETURN real (This design unit)\n(1 other overload)");
    }
  }
  ServerProcess server(beside);
  ASSERT_TRUE(server.waitForOutput("Creating database ... Done (")) << server.out() << server.err();
  for (const auto& [file, c] : kBesideCases) {
    const std::string text = readFileText(beside + "/" + file);
    auto [line, column] = cursorOf(text, c);
    json loc = {{"file", beside + "/" + file}, {"contents", text}, {"line", line + 1}, {"column", column + 1}};
    json answer = json::parse(askServer(beside + "/corvane.sock", json{{"jsonrpc", "2.0"}, {"method", "definitions"},
                                                                      {"params", {{"loc", loc}}}, {"id", 1}}.dump()));
    const json& places = answer.at("result");
    ASSERT_FALSE(places.empty()) << c.needle;
    EXPECT_EQ(baseName(places[0].at("locFName")) + ":" + places[0].at("locLine").dump(), c.first)
        << "socket: " << c.needle;
  }
}

// The references at a declaration's name, every place as "line:character" of the file asked (lines
// from 1), in the order given.
struct ReferenceCase {
  const char* file;
  const char* needle;
  int occurrence;
  std::vector<std::string> places;
};

const std::vector<ReferenceCase> kReferenceCases = {
    {"records.vhd", "adr : bit", 0, {"3:4", "19:19", "24:4"}},  // its constraint, a selection split after its dot
    {"records.vhd", "re : bit", 0, {"7:4", "21:18", "25:4"}},
};

TEST_F(OverloadAnswers, TheLanguageServerFindsTheReferencesOfRecordElements) {
  LspClient client(root(), {}, {"TMPDIR=" + dir_.mkdir("tmp")});
  client.initialize(root());
  for (const ReferenceCase& c : kReferenceCases) {
    json params = openedAt(client, c.file, c.needle, c.occurrence);
    params["context"] = {{"includeDeclaration", true}};
    client.request("textDocument/definition", params);  // the opened text's parse, waited for
    std::vector<std::string> places;
    const json reply = client.request("textDocument/references", params);
    for (const json& place : reply["result"])
      places.push_back(std::to_string(place["range"]["start"]["line"].get<int>() + 1) + ":" +
                       place["range"]["start"]["character"].dump());
    std::sort(places.begin(), places.end());
    std::vector<std::string> expected = c.places;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(places, expected) << c.file << ": " << c.needle << ": " << reply;
  }
}

}  // namespace
}  // namespace corvane::testing
