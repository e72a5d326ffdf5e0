// A generic package's generic types, subprograms and packages, the package instances that any
// declarative part declares with what is reached through them (their declarations, the methods of
// their protected types), and the named formals of a protected method's call: each answers the
// declaration that GHDL resolves it to (the fixtures analyse with `ghdl -a --std=08`).

#include "services/denotation/scopes/package_generics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/queries/editor_queries.h"
#include "services/queries/served_queries.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

const char* kDict =  // lines from 1
    "package dict_pkg is\n"                                                                     // 1
    "  generic (type key_t; function hash(k : key_t) return natural; N : natural := 4);\n"      // 2
    "  type t_dict is protected\n"                                                              // 3
    "    procedure set(key : key_t; value : integer);\n"                                        // 4
    "    impure function get(key : key_t) return integer;\n"                                    // 5
    "  end protected;\n"                                                                        // 6
    "  procedure init(size : natural);\n"                                                       // 7
    "  function slot(k : key_t) return natural;\n"                                              // 8
    "end package;\n"                                                                            // 9
    "package body dict_pkg is\n"                                                                // 10
    "  type t_dict is protected body\n"                                                         // 11
    "    variable last : integer := 0;\n"                                                       // 12
    "    procedure set(key : key_t; value : integer) is\n"                                      // 13
    "    begin\n"                                                                               // 14
    "      last := value;\n"                                                                    // 15
    "    end procedure;\n"                                                                      // 16
    "    impure function get(key : key_t) return integer is\n"                                  // 17
    "    begin\n"                                                                               // 18
    "      return last;\n"                                                                      // 19
    "    end function;\n"                                                                       // 20
    "  end protected body;\n"                                                                   // 21
    "  procedure init(size : natural) is\n"                                                     // 22
    "  begin\n"                                                                                 // 23
    "  end procedure;\n"                                                                        // 24
    "  function slot(k : key_t) return natural is\n"                                            // 25
    "  begin\n"                                                                                 // 26
    "    return hash(k) mod N;\n"                                                               // 27
    "  end function;\n"                                                                         // 28
    "end package body;\n"                                                                       // 29
    ;
const char* kWrap =
    "package wrap_pkg is\n"                                                            // 1
    "  generic (type elem_t; package d is new work.dict_pkg generic map (<>));\n"      // 2
    "  procedure start(e : elem_t);\n"                                                 // 3
    "end package;\n"                                                                   // 4
    "package body wrap_pkg is\n"                                                       // 5
    "  procedure start(e : elem_t) is\n"                                               // 6
    "  begin\n"                                                                        // 7
    "    d.init(1);\n"                                                                 // 8
    "  end procedure;\n"                                                               // 9
    "end package body;\n"                                                              // 10
    ;
const char* kFuncs =
    "package funcs is\n"                                                                                       // 1
    "  function my_hash(k : integer) return natural;\n"                                                        // 2
    "end package;\n"                                                                                           // 3
    "package body funcs is\n"                                                                                  // 4
    "  function my_hash(k : integer) return natural is\n"                                                      // 5
    "  begin\n"                                                                                                // 6
    "    return k;\n"                                                                                          // 7
    "  end function;\n"                                                                                        // 8
    "end package body;\n"                                                                                      // 9
    "package int_dict is new work.dict_pkg generic map (key_t => integer, hash => work.funcs.my_hash);\n"      // 10
    ;
const char* kTop =
    "use work.funcs.all;\n"                                                                                    // 1
    "entity top is\n"                                                                                          // 2
    "end entity;\n"                                                                                            // 3
    "architecture rtl of top is\n"                                                                             // 4
    "  package arch_dict is new work.dict_pkg generic map (key_t => integer, hash => my_hash, N => 8);\n"      // 5
    "  shared variable shared_d : arch_dict.t_dict;\n"                                                         // 6
    "begin\n"                                                                                                  // 7
    "  process\n"                                                                                              // 8
    "    package sv_dict is new work.dict_pkg generic map (key_t => integer, hash => my_hash);\n"              // 9
    "    variable d : sv_dict.t_dict;\n"                                                                       // 10
    "    variable lib_d : work.int_dict.t_dict;\n"                                                             // 11
    "    variable x : integer;\n"                                                                              // 12
    "  begin\n"                                                                                                // 13
    "    sv_dict.init(4);\n"                                                                                   // 14
    "    d.set(1, 2);\n"                                                                                       // 15
    "    d.set(key => 3, value => 4);\n"                                                                       // 16
    "    x := d.get(1) + arch_dict.slot(3);\n"                                                                 // 17
    "    shared_d.set(value => 5, key => 6);\n"                                                                // 18
    "    lib_d.set(1, x);\n"                                                                                   // 19
    "    work.int_dict.init(2);\n"                                                                             // 20
    "    wait;\n"                                                                                              // 21
    "  end process;\n"                                                                                         // 22
    "end architecture;\n"                                                                                      // 23
    ;
const char* kUser =  // a package body that opens its own instance
    "package user_pkg is\n"                                                                                        // 1
    "  procedure run;\n"                                                                                           // 2
    "end package;\n"                                                                                               // 3
    "package body user_pkg is\n"                                                                                   // 4
    "  package local_dict is new work.dict_pkg generic map (key_t => integer, hash => work.funcs.my_hash);\n"      // 5
    "  use local_dict.all;\n"                                                                                      // 6
    "  shared variable v : t_dict;\n"                                                                              // 7
    "  procedure run is\n"                                                                                         // 8
    "  begin\n"                                                                                                    // 9
    "    init(1);\n"                                                                                               // 10
    "    v.set(key => 1, value => 2);\n"                                                                           // 11
    "  end procedure;\n"                                                                                           // 12
    "end package body;\n"                                                                                          // 13
    ;
const char* kChain =  // a generic package whose declarative part opens its generic package and an item
    "package chain_pkg is\n"                                            // 1
    "  generic (package d is new work.dict_pkg generic map (<>));\n"    // 2
    "  use d.all;\n"                                                    // 3
    "  use work.funcs.my_hash;\n"                                       // 4
    "  procedure run;\n"                                                // 5
    "end package;\n"                                                    // 6
    "package body chain_pkg is\n"                                       // 7
    "  procedure run is\n"                                              // 8
    "  begin\n"                                                         // 9
    "    init(my_hash(3));\n"                                           // 10
    "  end procedure;\n"                                                // 11
    "end package body;\n"                                               // 12
    ;
const char* kHolder =  // an entity's generic package, and an instance given a library instance for it
    "entity holder_e is\n"                                                              // 1
    "  generic (package hd is new work.dict_pkg generic map (<>));\n"                   // 2
    "end entity;\n"                                                                     // 3
    "architecture rtl of holder_e is\n"                                                 // 4
    "begin\n"                                                                           // 5
    "  process\n"                                                                       // 6
    "  begin\n"                                                                         // 7
    "    hd.init(1);\n"                                                                 // 8
    "    wait;\n"                                                                       // 9
    "  end process;\n"                                                                  // 10
    "end architecture;\n"                                                               // 11
    "entity holder_top is\n"                                                            // 12
    "end entity;\n"                                                                     // 13
    "architecture rtl of holder_top is\n"                                               // 14
    "begin\n"                                                                           // 15
    "  u : entity work.holder_e generic map (hd => work.int_dict);\n"                   // 16
    "end architecture;\n"                                                               // 17
    ;
// A package's instance as the actual of a generic package: VHDL-2008 allows it, GHDL 2.0 fails on
// analysing it, so this file alone is not read by GHDL.
const char* kWraps =
    "package int_wrap is new work.wrap_pkg generic map (elem_t => integer, d => work.int_dict);\n"  // 1
    ;

// The name has three uses: the parser receives it, at() looks a fixture up by it, and it is the
// file part of an expected place such as "a/dict.vhd:2". The pointers refer to string literals, so
// nothing here is owned or freed.
struct File {
  const char* name;
  const char* text;
};
const File kFiles[] = {{"a/dict.vhd", kDict}, {"a/wrap.vhd", kWrap}, {"a/funcs.vhd", kFuncs}, {"a/top.vhd", kTop},
                        {"a/user.vhd", kUser}, {"a/chain.vhd", kChain}, {"a/holder.vhd", kHolder},
                        {"a/wraps.vhd", kWraps}};

// The rows are filled in by position, so a change in the order of these fields has to be made in
// every table below.
struct Case {
  const char* file;
  // Counted from 1, like the trailing comments of the fixtures; at() turns it into the request's
  // count from 0.
  int64_t line;
  const char* needle;
  int occurrence;
  const char* first;  // the place definition answers first, "file:line"
};

// GoogleTest builds a new object for each test, so each one parses the fixtures and loads the
// model afresh and shares no state with the others. A row travels from at(), which makes a cursor
// request of it, to first() or hover(), which turn the answer into a string to compare.
class GenericPackages : public ::testing::Test {
 protected:
  // The fixtures are parsed under relative names such as a/dict.vhd, whereas at() asks with paths
  // below dir_. The SourceKeys built from dir_ stand between these two forms.
  GenericPackages() {
    std::vector<LibraryParse> project = {{"work", {}}};
    // All fixtures go into the one library work, so that names such as work.dict_pkg and
    // work.int_dict can be resolved across files.
    for (const File& file : kFiles) project[0].files.emplace_back(file.name, parser::runDesignFileParser(file.name, file.text));
    // This has to come before the first query, since first() and hover() dereference what the
    // model's load() calls return.
    loadProjectModel(model_, project, 1);
    SourceKeys keys(dir_.path());
    // The lambda holds its own copy of keys, because the local object ends with the constructor
    // while later requests still call the mapping.
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"work", {"a/*.vhd"}}});
    // The parses get the same keys as the mapping above, so both work from the same root
    // directory.
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  // The cursor at the start of the `occurrence`th `needle` on line `line` (from 1) of `file`.
  RequestLocation at(const std::string& file, int64_t line, const std::string& needle, int occurrence) const {
    // If no fixture has this name, the text stays empty, the needle is not found, and the check
    // further down reports the row.
    std::string text;
    for (const File& f : kFiles)
      if (f.name == file) text = f.text;
    std::size_t start = 0;
    for (int64_t i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    // Cutting out the row first makes the column count from the start of the line and keeps a hit
    // on a later line from being taken.
    const std::string row = text.substr(start, text.find('\n', start) - start);
    std::size_t column = row.find(needle);
    // The search resumes one character after the last hit, so overlapping hits are counted as
    // well. It stops at npos, since npos + 1 would start again at column 0.
    for (int i = 0; i < occurrence && column != std::string::npos; ++i) column = row.find(needle, column + 1);
    EXPECT_NE(column, std::string::npos) << file << ":" << line << " " << needle;
    return RequestLocation{dir_ / file, text, line - 1, static_cast<int64_t>(column)};
  }
  // Gives the place as "file:line", the same form as Case::first, so that a failed comparison
  // prints both places in readable form.
  std::string first(const RequestLocation& request) {
    auto loc = definitionAt(ide_, *model_.scopes.load(), *model_.index.load(), request);
    // A missing answer becomes a plain string, so it shows up as a failed comparison instead of an
    // empty result being dereferenced.
    if (!loc) return "none";
    // The answer's line already counts from 1, unlike the line in the request, so nothing is added
    // to it.
    return loc->locFName + ":" + std::to_string(loc->locLine);
  }
  void expectFirstPlaces(const std::vector<Case>& cases) {
    // EXPECT_EQ lets the loop go on after a failure, so one run reports every wrong row. The
    // streamed text names the row, which the source line of the check could not do.
    for (const Case& c : cases)
      EXPECT_EQ(first(at(c.file, c.line, c.needle, c.occurrence)), c.first) << c.file << ":" << c.line << " " << c.needle;
  }
  // Goes through served_, whereas first() uses ide_. Both reach the same query context, so the two
  // kinds of answer rest on the same settings.
  std::string hover(const RequestLocation& request) {
    return testing::servedHover(served_, *model_.index.load(), request).value_or("none");
  }

  // Declared first and therefore destroyed last, so the directory object outlives the model and
  // the query context below.
  testing::TempDir dir_;
  ProjectModel model_;
  ServedProject served_{"/"};
  // A reference into served_, not a copy: what the constructor sets through ide_ is what
  // servedHover finds in served_. It is declared after served_ so that it refers to an object
  // already built.
  QueryContext& ide_ = served_.query;
};

// The same generic is asked for from three sides: inside the package that declares it, in that
// package's body, and as the formal of an instance in another unit. All three must lead to the
// generic clause.
TEST_F(GenericPackages, GenericsAnswerInsideThePackageAndAsFormals) {
  const std::vector<Case> cases = {
      {"a/dict.vhd", 4, "key_t", 0, "a/dict.vhd:2"},    // a generic type in the package
      {"a/dict.vhd", 13, "key_t", 0, "a/dict.vhd:2"},   // and in its body
      {"a/dict.vhd", 27, "hash", 0, "a/dict.vhd:2"},    // a generic function
      {"a/dict.vhd", 2, "k :", 0, "a/dict.vhd:2"},      // and its parameter, where it stands
      {"a/dict.vhd", 27, "N", 0, "a/dict.vhd:2"},
      {"a/wrap.vhd", 3, "elem_t", 0, "a/wrap.vhd:2"},
      {"a/wrap.vhd", 8, "d", 0, "a/wrap.vhd:2"},        // a generic package
      {"a/wrap.vhd", 8, "init", 0, "a/dict.vhd:7"},     // what it declares
      // Formals of a library unit's instance and of local ones.
      {"a/funcs.vhd", 10, "key_t", 0, "a/dict.vhd:2"},
      {"a/funcs.vhd", 10, "hash", 0, "a/dict.vhd:2"},
      {"a/top.vhd", 5, "key_t", 0, "a/dict.vhd:2"},
      {"a/top.vhd", 5, "N =>", 0, "a/dict.vhd:2"},
      {"a/top.vhd", 9, "hash", 0, "a/dict.vhd:2"},
      // The actual keeps its own answer.
      {"a/top.vhd", 9, "my_hash", 0, "a/funcs.vhd:2"},
  };
  expectFirstPlaces(cases);
  // The part in brackets depends on where the cursor stands. Inside dict_pkg the type belongs to
  // this design unit, while the same declaration asked for from a/top.vhd is placed in
  // work.dict_pkg.
  EXPECT_EQ(hover(at("a/dict.vhd", 4, "key_t", 0)), "TYPE key_t (This design unit)");
  EXPECT_EQ(hover(at("a/top.vhd", 5, "key_t", 0)), "TYPE key_t (Package: work.dict_pkg)");
  EXPECT_EQ(hover(at("a/wrap.vhd", 8, "d", 0)), "PACKAGE d IS NEW work.dict_pkg (This design unit)");
}

TEST_F(GenericPackages, LocalInstancesAnswerWithWhatIsReachedThroughThem) {
  const std::vector<Case> cases = {
      {"a/top.vhd", 6, "arch_dict", 0, "a/top.vhd:5"},   // an architecture's
      {"a/top.vhd", 6, "t_dict", 0, "a/dict.vhd:3"},
      {"a/top.vhd", 10, "sv_dict", 0, "a/top.vhd:9"},    // a process's
      {"a/top.vhd", 14, "sv_dict", 0, "a/top.vhd:9"},
      {"a/top.vhd", 14, "init", 0, "a/dict.vhd:7"},
      {"a/top.vhd", 17, "slot", 0, "a/dict.vhd:8"},
      // The methods of their protected types, and of a library instance's in another file.
      {"a/top.vhd", 15, "set", 0, "a/dict.vhd:4"},
      {"a/top.vhd", 17, "get", 0, "a/dict.vhd:5"},
      {"a/top.vhd", 11, "int_dict", 0, "a/funcs.vhd:10"},
      {"a/top.vhd", 11, "t_dict", 1, "a/dict.vhd:3"},
      {"a/top.vhd", 19, "set", 0, "a/dict.vhd:4"},
      {"a/top.vhd", 20, "init", 0, "a/dict.vhd:7"},
      // What a use clause of a local instance opens.
      {"a/user.vhd", 7, "t_dict", 0, "a/dict.vhd:3"},
      {"a/user.vhd", 10, "init", 0, "a/dict.vhd:7"},
      {"a/user.vhd", 11, "set", 0, "a/dict.vhd:4"},
      {"a/user.vhd", 11, "value", 0, "a/dict.vhd:4"},
  };
  expectFirstPlaces(cases);
  EXPECT_EQ(hover(at("a/top.vhd", 14, "sv_dict", 0)), "PACKAGE sv_dict IS NEW work.dict_pkg (This design unit)");
}

TEST_F(GenericPackages, GenericPackagesAnswerAsGenericsAndAsTheirActuals) {
  const std::vector<Case> cases = {
      // A package's body sees what its declarative part's use clauses open: a generic package's
      // declarations, a package's item.
      {"a/chain.vhd", 3, "d", 0, "a/chain.vhd:2"},
      {"a/chain.vhd", 10, "init", 0, "a/dict.vhd:7"},
      {"a/chain.vhd", 10, "my_hash", 0, "a/funcs.vhd:2"},
      // An entity's generic package, inside its architecture and as the formal of its instance.
      {"a/holder.vhd", 8, "hd", 0, "a/holder.vhd:2"},
      {"a/holder.vhd", 8, "init", 0, "a/dict.vhd:7"},
      {"a/holder.vhd", 16, "hd", 0, "a/holder.vhd:2"},
      {"a/holder.vhd", 16, "int_dict", 0, "a/funcs.vhd:10"},
      // A generic package's generic package as the formal of a package instance.
      {"a/wraps.vhd", 1, "d =>", 0, "a/wrap.vhd:2"},
      {"a/wraps.vhd", 1, "int_dict", 0, "a/funcs.vhd:10"},
  };
  expectFirstPlaces(cases);
}

// The name before => can be resolved only after the method is known, so the lookup goes from the
// variable to its protected type, then to set, and then to the parameter.
TEST_F(GenericPackages, NamedFormalsOfAProtectedMethodsCallAnswerItsParameters) {
  const std::vector<Case> cases = {
      {"a/top.vhd", 16, "key", 0, "a/dict.vhd:4"},
      {"a/top.vhd", 16, "value", 0, "a/dict.vhd:4"},
      {"a/top.vhd", 18, "key", 0, "a/dict.vhd:4"},   // through a shared variable of an instance's type
      {"a/top.vhd", 18, "value", 0, "a/dict.vhd:4"},
  };
  expectFirstPlaces(cases);
  EXPECT_EQ(hover(at("a/top.vhd", 16, "key", 0)), "PARAMETER key : IN key_t (Package: work.sv_dict)");
}

}  // namespace
}  // namespace corvane::services
