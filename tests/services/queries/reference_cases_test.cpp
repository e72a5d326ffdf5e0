// References across the files and libraries of a small project, read against its code: a case is
// a declaration's name and every place whose name denotes that very declaration.

#include "services/queries/reference_query.h"
#include "services/queries/parse_occurrences.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/model/project_model.h"
#include "services/project/library_patterns.h"
#include "services/cache/request_parses.h"
#include "services/temp_dir.h"

namespace corvane::services {
namespace {

const char* kPkg =
    "package pkg is\n"                                      // 1
    "  type state_t is (ST_IDLE, ST_RUN);\n"                // 2
    "  type mode_t is (ST_IDLE, ST_OFF);\n"                 // 3
    "  type rec_t is record\n"                              // 4
    "    cyc : natural;\n"                                  // 5
    "    stb : bit;\n"                                      // 6
    "  end record;\n"                                       // 7
    "  type count_t is range 0 to 99;\n"                    // 8
    "  function width(n : count_t) return count_t;\n"      // 9
    "  function width(b : bit) return count_t;\n"          // 10
    "  constant C_W : count_t := width(8);\n"               // 11
    "  type counter_t is protected\n"                       // 12
    "    procedure bump;\n"                                 // 13
    "  end protected;\n"                                    // 14
    "  shared variable sv : counter_t;\n"                   // 15
    "end package;\n"                                        // 16
    "package body pkg is\n"                                 // 17
    "  function width(n : count_t) return count_t is\n"    // 18
    "  begin\n"                                             // 19
    "    return n;\n"                                       // 20
    "  end function width;\n"                               // 21
    "  function width(b : bit) return count_t is\n"        // 22
    "  begin\n"                                             // 23
    "    return C_W;\n"                                     // 24
    "  end function width;\n"                               // 25
    "  type counter_t is protected body\n"                  // 26
    "    procedure bump is\n"                               // 27
    "    begin\n"                                           // 28
    "    end procedure;\n"                                  // 29
    "  end protected body;\n"                               // 30
    "end package body;\n";                                  // 31
const char* kUser =
    "use work.pkg.all;\n"                                   // 1
    "entity user is\n"                                      // 2
    "  generic (N : count_t := 4);\n"                       // 3
    "  port (clk : in bit; q : out count_t; stb : in bit);\n"  // 4
    "end entity;\n"                                         // 5
    "architecture rtl of user is\n"                         // 6
    "  signal r : rec_t;\n"                                 // 7
    "  signal s1 : bit;\n"                                  // 8
    "  signal s2,\n"                                        // 9
    "    s3 : bit;\n"                                       // 10
    "begin\n"                                               // 11
    "  q <= width(N) + r.cyc;\n"                            // 12
    "  r <= (cyc => 1, stb => stb);\n"                      // 13
    "  s3 <= s2 and s1 and clk;\n"                          // 14
    "end architecture;\n";                                  // 15
const char* kBench =
    "library lib_a;\n"                                      // 1
    "use lib_a.pkg.all;\n"                                  // 2
    "entity tb is\n"                                        // 3
    "end entity;\n"                                         // 4
    "architecture sim of tb is\n"                           // 5
    "  signal clk : bit;\n"                                 // 6
    "  signal q : count_t;\n"                               // 7
    "  signal st : state_t;\n"                              // 8
    "begin\n"                                               // 9
    "  u : entity lib_a.user generic map (N => 2) port map (clk => clk, q => q);\n"  // 10
    "  st <= ST_IDLE;\n"                                    // 11
    "  q <= width('1') + C_W;\n"                            // 12
    "  process begin sv.bump; wait; end process;\n"         // 13
    "end architecture;\n";                                  // 14
const char* kGeneric =
    "package gp is\n"                                                   // 1
    "  generic (type elem_t; W : natural);\n"                           // 2
    "  constant GW : natural := W;\n"                                   // 3
    "end package;\n"                                                    // 4
    "package p_i is new work.gp generic map (elem_t => bit, W => 3);\n"  // 5
    "context c is\n"                                                    // 6
    "  library lib_a;\n"                                                // 7
    "  use lib_a.pkg.all;\n"                                            // 8
    "end context;\n"                                                    // 9
    "package nest is\n"                                                 // 10
    "  package inner is new work.gp generic map (elem_t => bit, W => 7);\n"  // 11
    "end package;\n";                                                   // 12
const char* kBox =
    "entity box is\n"                                     // 1
    "  generic (type data_t);\n"                          // 2
    "  port (d : in data_t; fstate_rd : out bit);\n"      // 3
    "end entity;\n"                                       // 4
    "architecture rtl of box is\n"                        // 5
    "  alias dd is d;\n"                                  // 6
    "  signal s : data_t;\n"                              // 7
    "begin\n"                                             // 8
    "  s <= dd;\n"                                        // 9
    "  fstate_rd <= '0';\n"                               // 10
    "end architecture;\n";                                // 11
const char* kBoxBench =
    "library lib_a;\n"                                                                          // 1
    "context lib_a.c;\n"                                                                        // 2
    "use lib_a.p_i.all;\n"                                                                      // 3
    "entity tb2 is\n"                                                                           // 4
    "end entity;\n"                                                                             // 5
    "architecture sim of tb2 is\n"                                                              // 6
    "  signal rd : bit;\n"                                                                      // 7
    "  signal v : count_t := C_W;\n"                                                            // 8
    "  constant K : natural := lib_a.p_i.GW + GW;\n"                                            // 9
    "begin\n"                                                                                   // 10
    "  u : entity lib_a.box generic map (data_t => bit) port map (d => '1', fstate_rd => rd);\n"  // 11
    "end architecture;\n";                                                                      // 12
const char* kGenericUser =
    "library lib_a;\n"                                                         // 1
    "entity gp_user is\n"                                                      // 2
    "  generic (package g is new lib_a.gp generic map (<>));\n"                // 3
    "end entity;\n"                                                            // 4
    "architecture rtl of gp_user is\n"                                         // 5
    "  package local_i is new lib_a.gp generic map (elem_t => bit, W => 5);\n"  // 6
    "  constant K2 : natural := g.GW + local_i.GW + lib_a.p_i.GW;\n"            // 7
    "begin\n"                                                                  // 8
    "end architecture;\n";                                                     // 9
// An object of a protected type declared in another package than the type, used where only that
// package is.
const char* kObjects =
    "use work.pkg.counter_t;\n"           // 1
    "package objs is\n"                   // 2
    "  shared variable cnt : counter_t;\n"  // 3
    "end package;\n";                     // 4
// Two units in one file, each with a library clause of its own, as a context clause reaches no
// further than the unit it precedes. The first calls bump on cnt, whose type counter_t is not
// visible here: a use clause for objs does not bring along what objs itself uses, so the method
// has to be found through the type of the object. The second reads GW through the instance inner,
// which the package nest declares.
const char* kObjectsBench =
    "library lib_a;\n"                                                 // 1
    "use lib_a.objs.all;\n"                                            // 2
    "entity tb6 is\n"                                                  // 3
    "end entity;\n"                                                    // 4
    "architecture sim of tb6 is\n"                                     // 5
    "begin\n"                                                          // 6
    "  process begin cnt.bump; wait; end process;\n"                  // 7
    "end architecture;\n"                                              // 8
    "library lib_a;\n"                                                 // 9
    "use lib_a.nest.all;\n"                                            // 10
    "package nest_user is\n"                                           // 11
    "  constant K3 : natural := inner.GW;\n"                           // 12
    "end package;\n";                                                  // 13

const char* kProtected =
    "package prot is\n"                                                                     // 1
    "  type store_t is protected\n"                                                         // 2
    "    impure function hits(constant idx : integer; constant r : bit) return integer;\n"  // 3
    "  end protected;\n"                                                                    // 4
    "  impure function hits(constant idx : integer; constant r : bit) return integer;\n"    // 5
    "end package;\n"                                                                        // 6
    "package body prot is\n"                                                                // 7
    "  type store_t is protected body\n"                                                    // 8
    "    type arr_t is array (0 to 3) of natural;\n"                                        // 9
    "    variable list : arr_t;\n"                                                          // 10
    "    impure function hits(\n"                                                           // 11
    "      constant idx : integer;\n"                                                       // 12
    "      constant r : bit)\n"                                                             // 13
    "    return integer is\n"                                                               // 14
    "      variable v : natural := list(idx);\n"                                            // 15
    "    begin\n"                                                                           // 16
    "      return idx;\n"                                                                   // 17
    "    end function;\n"                                                                   // 18
    "  end protected body;\n"                                                               // 19
    "  shared variable sv : store_t;\n"                                                     // 20
    "  impure function hits(constant idx : integer; constant r : bit) return integer is\n"  // 21
    "  begin\n"                                                                             // 22
    "    return sv.hits(idx, r);\n"                                                         // 23
    "  end function hits;\n"                                                                // 24
    "end package body;\n";                                                                  // 25

const char* kCalc =
    "package calc is\n"                                         // 1
    "  type pair_t is record\n"                                 // 2
    "    lo, hi : integer;\n"                                   // 3
    "  end record;\n"                                           // 4
    "  type span_t is record\n"                                 // 5
    "    lo, hi : integer;\n"                                   // 6
    "  end record;\n"                                           // 7
    "  function mk(lo, hi : integer) return pair_t;\n"          // 8
    "  function spread(s : span_t) return integer;\n"           // 9
    "end package;\n"                                            // 10
    "package body calc is\n"                                    // 11
    "  function mk(lo, hi : integer) return pair_t is\n"        // 12
    "  begin\n"                                                 // 13
    "    return (lo => lo, hi => hi);\n"                        // 14
    "  end function;\n"                                         // 15
    "  function spread(s : span_t) return integer is\n"         // 16
    "  begin\n"                                                 // 17
    "    return s.hi - mk(lo => s.lo, hi => 0).lo;\n"           // 18
    "  end function;\n"                                         // 19
    "end package body;\n";                                      // 20
const char* kCalcUse =
    "library lib_a;\n"                                          // 1
    "use lib_a.calc.all;\n"                                     // 2
    "entity calc_use is\n"                                      // 3
    "end entity;\n"                                             // 4
    "architecture a of calc_use is\n"                           // 5
    "  constant p : pair_t := mk(lo => 1, hi => 2);\n"          // 6
    "  constant n : integer := spread((lo => 3, hi => 4));\n"   // 7
    "  constant q : pair_t := mk(lo -- the low half\n"          // 8
    "                            => 5, hi => 6);\n"             // 9
    "begin\n"                                                   // 10
    "end architecture;\n";                                      // 11
const char* kMsgs =
    "package msgs is\n"                                      // 1
    "  type msg_t is record\n"                               // 2
    "    id : integer;\n"                                    // 3
    "  end record;\n"                                        // 4
    "  type event_t is (idle, busy);\n"                       // 5
    "  alias net_t is event_t;\n"                            // 6
    "  procedure push(msg : msg_t; value : event_t);\n"      // 7
    "  procedure push(msg : msg_t; value : msg_t);\n"        // 8
    "  alias push_msg is push [msg_t, msg_t];\n"             // 9
    "  alias send is push_msg [msg_t, msg_t];\n"             // 10
    "end package;\n"                                         // 11
    "package body msgs is\n"                                 // 12
    "  procedure push(msg : msg_t; value : event_t) is\n"    // 13
    "  begin\n"                                              // 14
    "  end procedure;\n"                                     // 15
    "  procedure push(msg : msg_t; value : msg_t) is\n"      // 16
    "  begin\n"                                              // 17
    "    push(msg, idle);\n"                                 // 18
    "  end procedure;\n"                                     // 19
    "end package body;\n";                                   // 20
const char* kMsgsBench =
    "library lib_a;\n"                                       // 1
    "use lib_a.msgs.all;\n"                                  // 2
    "entity tb3 is\n"                                        // 3
    "  port (n : inout net_t);\n"                            // 4
    "end entity;\n"                                          // 5
    "architecture sim of tb3 is\n"                           // 6
    "  signal e : event_t;\n"                                // 7
    "begin\n"                                                // 8
    "  process\n"                                            // 9
    "    variable m : msg_t;\n"                              // 10
    "  begin\n"                                              // 11
    "    push_msg(m, m);\n"                                  // 12
    "    send(m, m);\n"                                      // 13
    "    push(m, m);\n"                                      // 14
    "    push(m, e);\n"                                      // 15
    "    wait;\n"                                            // 16
    "  end process;\n"                                       // 17
    "end architecture;\n";                                   // 18
// Elements through access types, indexes and `.all`, and a protected type's methods and body.
const char* kChain =
    "package chain is\n"                                               // 1
    "  type node_t;\n"                                                 // 2
    "  type node_ptr_t is access node_t;\n"                            // 3
    "  type node_t is record\n"                                        // 4
    "    up : integer;\n"                                              // 5
    "    nxt : node_ptr_t;\n"                                          // 6
    "  end record;\n"                                                  // 7
    "  type nodes_t is array (natural range <>) of node_ptr_t;\n"      // 8
    "  type table_t is access nodes_t;\n"                              // 9
    "  type log_t is protected\n"                                      // 10
    "    procedure note(id : integer);\n"                              // 11
    "    procedure note(id : integer; up : integer);\n"                // 12
    "    impure function top(id : integer) return integer;\n"          // 13
    "  end protected;\n"                                               // 14
    "  shared variable lg : log_t;\n"                                  // 15
    "end package;\n"                                                   // 16
    "package body chain is\n"                                          // 17
    "  type log_t is protected body\n"                                 // 18
    "    variable table : table_t;\n"                                  // 19
    "    variable up : integer;\n"                                     // 20
    "    procedure note(id : integer) is\n"                            // 21
    "    begin\n"                                                      // 22
    "      table(id).nxt.all.up := id;\n"                              // 23
    "    end procedure;\n"                                             // 24
    "    procedure note(id : integer; up : integer) is\n"              // 25
    "    begin\n"                                                      // 26
    "      table.all(id).up := up;\n"                                  // 27
    "    end procedure;\n"                                             // 28
    "    impure function top(id : integer) return integer is\n"        // 29
    "    begin\n"                                                      // 30
    "      return table(id).up;\n"                                     // 31
    "    end function;\n"                                              // 32
    "  end protected body log_t;\n"                                    // 33
    "end package body;\n";                                             // 34
const char* kChainBench =
    "library lib_a;\n"                  // 1
    "use lib_a.chain.all;\n"            // 2
    "entity tb5 is\n"                   // 3
    "end entity;\n"                     // 4
    "architecture sim of tb5 is\n"      // 5
    "begin\n"                           // 6
    "  process begin\n"                 // 7
    "    lg.note(1);\n"                 // 8
    "    lg.note(2, 3);\n"              // 9
    "    wait;\n"                       // 10
    "  end process;\n"                  // 11
    "end architecture;\n";              // 12

// An object of the protected type in another package, whose users need not see the type's.
const char* kHolder =
    "use work.chain.all;\n"                 // 1
    "package holder is\n"                   // 2
    "  shared variable keeper : log_t;\n"   // 3
    "end package;\n";                       // 4
const char* kHolderBench =
    "library lib_a;\n"           // 1
    "use lib_a.holder.all;\n"    // 2
    "entity tb4 is\n"            // 3
    "end entity;\n"              // 4
    "architecture sim of tb4 is\n"  // 5
    "begin\n"                    // 6
    "  process begin\n"          // 7
    "    keeper.note(4);\n"      // 8
    "    wait;\n"                // 9
    "  end process;\n"           // 10
    "end architecture;\n";       // 11

// Calls of the operations that types declare without writing them, in processes that see
// different types: words that stand side by side in one unit need not see alike.
const char* kShow =
    "entity show is\n"                           // 1
    "end entity;\n"                              // 2
    "architecture a of show is\n"                // 3
    "  type level_t is (low, high);\n"           // 4
    "  signal lv : level_t;\n"                   // 5
    "begin\n"                                    // 6
    "  p2 : process\n"                           // 7
    "  begin\n"                                  // 8
    "    report to_string(lv);\n"                // 9
    "    wait;\n"                                // 10
    "  end process;\n"                           // 11
    "  p1 : process\n"                           // 12
    "    type mark_t is (off, on_);\n"           // 13
    "    variable m : mark_t;\n"                 // 14
    "  begin\n"                                  // 15
    "    report to_string(m) & to_string(lv);\n"  // 16
    "    wait;\n"                                // 17
    "  end process;\n"                           // 18
    "  p3 : process\n"                           // 19
    "    type mark_t is (dim, lit);\n"           // 20
    "    variable m : mark_t;\n"                 // 21
    "  begin\n"                                  // 22
    "    report to_string(m);\n"                 // 23
    "    wait;\n"                                // 24
    "  end process;\n"                           // 25
    "end architecture;\n";                       // 26

// Two packages declaring one name, each used by another unit of one file: neighbouring words of
// different units need not see alike.
const char* kTwins =
    "package twin_a is\n"                     // 1
    "  constant c_twin : natural := 1;\n"     // 2
    "end package;\n"                          // 3
    "package twin_b is\n"                     // 4
    "  constant c_twin : natural := 2;\n"     // 5
    "end package;\n";                         // 6
const char* kTwinUsers =
    "library lib_a;\n"                        // 1
    "use lib_a.twin_a.all;\n"                 // 2
    "entity twin_one is\n"                    // 3
    "end entity;\n"                           // 4
    "architecture a of twin_one is\n"         // 5
    "  constant k : natural := c_twin;\n"     // 6
    "begin\n"                                 // 7
    "end architecture;\n"                     // 8
    "library lib_a;\n"                        // 9
    "use lib_a.twin_b.all;\n"                 // 10
    "entity twin_two is\n"                    // 11
    "end entity;\n"                           // 12
    "architecture a of twin_two is\n"         // 13
    "  constant k : natural := c_twin;\n"     // 14
    "begin\n"                                 // 15
    "end architecture;\n";                    // 16

// One spelling declared by a unit, a record's element, a process and a loop in it, with words
// that go into the inner regions and come back out: each word is that of its own region.
const char* kWalk =
    "entity walk is\n"                      // 1
    "end entity;\n"                         // 2
    "architecture a of walk is\n"           // 3
    "  signal n : integer;\n"               // 4
    "  type pair_t is record\n"             // 5
    "    n : integer;\n"                    // 6
    "  end record;\n"                       // 7
    "  signal pr : pair_t;\n"               // 8
    "begin\n"                               // 9
    "  p : process\n"                       // 10
    "    variable n : integer;\n"           // 11
    "  begin\n"                             // 12
    "    n := 1;\n"                         // 13
    "    for n in 0 to 3 loop\n"            // 14
    "      report integer'image(n);\n"      // 15
    "    end loop;\n"                       // 16
    "    n := n + pr.n;\n"                  // 17
    "    wait;\n"                           // 18
    "  end process;\n"                      // 19
    "  n <= 2;\n"                           // 20
    "end architecture;\n";                  // 21

// The first letter of a key decides the library, "a" for lib_a and anything else for lib_b, and
// the key is also the path under the test's directory. File names have to differ even between the
// two directories, because the places compared keep the name without its directory. The map is
// walked in key order, so a/gp.vhd is parsed before the a/pkg.vhd that it uses.
const std::map<std::string, const char*> kFiles{
    {"a/pkg.vhd", kPkg},     {"a/user.vhd", kUser},      {"b/tb.vhd", kBench},
    {"a/gp.vhd", kGeneric}, {"a/box.vhd", kBox}, {"b/tb2.vhd", kBoxBench}, {"a/prot.vhd", kProtected},
    {"a/msgs.vhd", kMsgs},   {"b/tb3.vhd", kMsgsBench}, {"a/chain.vhd", kChain}, {"b/tb5.vhd", kChainBench},
    {"a/holder.vhd", kHolder}, {"b/tb4.vhd", kHolderBench}, {"a/calc.vhd", kCalc}, {"b/calc_use.vhd", kCalcUse},
    {"b/gp_user.vhd", kGenericUser}, {"a/objs.vhd", kObjects}, {"b/tb6.vhd", kObjectsBench},
    {"b/show.vhd", kShow}, {"a/twins.vhd", kTwins}, {"b/twin_users.vhd", kTwinUsers},
    {"a/walk.vhd", kWalk}};

// The `nth` (from 1) word `word` of line `line` (from 1) of a file of the project.
struct Place {
  // A key of kFiles, with its directory; at() throws on a file that is not there.
  const char* file;
  int line;
  // Matched with its case as written, although VHDL ignores case, so it has to be spelled as on
  // that very line.
  const char* word;
  int nth = 1;
};

// The place as "file:line:column", the column from 0 in UTF-16 units (the texts are ASCII).
std::string shown(const Place& place) {
  const std::string text = kFiles.at(place.file);
  std::size_t start = 0;
  // Steps past one line feed for each line before the wanted one. The line has to exist in the
  // text, as the search has no stop of its own.
  for (int line = 1; line < place.line; ++line) start = text.find('\n', start) + 1;
  const std::string line = text.substr(start, text.find('\n', start) - start);
  // npos means here that no match has been found yet, so the first search starts at 0 and a later
  // one just after the match before it.
  std::size_t column = std::string::npos;
  for (int n = 0; n < place.nth; ++n) {
    column = line.find(place.word, column == std::string::npos ? 0 : column + 1);
    // A position past the end is no part of a word, so a word that ends its line still counts as
    // whole.
    auto inWord = [&](std::size_t at) {
      return at < line.size() && (std::isalnum(static_cast<unsigned char>(line[at])) || line[at] == '_');
    };
    const std::size_t length = std::string_view(place.word).size();
    while (column != std::string::npos && ((column > 0 && inWord(column - 1)) || inWord(column + length)))
      column = line.find(place.word, column + 1);
  }
  const std::string file = place.file;
  // The directory is dropped here and in referencesOf alike, so that both sides of a comparison
  // have the same form.
  return file.substr(file.rfind('/') + 1) + ":" + std::to_string(place.line) + ":" + std::to_string(column);
}

// Sets up a project of two libraries from kFiles, on disk and in a model, and asks it for
// references the way a request does. GoogleTest makes a new fixture for each test, so the tables
// that one test makes ahead are not there for the other.
class ReferenceCases : public ::testing::Test {
 protected:
  ReferenceCases() {
    std::map<std::string, std::vector<std::pair<std::string, ParseResultPtr>>> libraries;
    for (const auto& [file, text] : kFiles) {
      // The requests name files by their path under this directory, so the texts are written there
      // as well as parsed.
      dir_.write(file, text);
      libraries[file[0] == 'a' ? "lib_a" : "lib_b"].emplace_back(file, parser::runDesignFileParser(file, text));
      // Keeps the very parse that goes into the model, not a second one of the same text, so that
      // makeOccurrenceTables works on the parses behind the model's rows.
      parses_.push_back(libraries[file[0] == 'a' ? "lib_a" : "lib_b"].back().second);
    }
    loadProjectModel(model_, {{"lib_a", libraries["lib_a"]}, {"lib_b", libraries["lib_b"]}}, 1);
    // One set of keys serves both the path mapping and the request parses, so that a request's
    // path and a parse's file name are matched by the same rule. The lambda holds a copy, as this
    // local is gone when the constructor ends.
    SourceKeys keys(dir_.path());
    ide_.pathMapping = [keys](const std::string& path) { return keys.keyOf(path); };
    // The patterns have to agree with the rule of the first letter above: a file loaded into one
    // library but matched to the other would have its names looked up in the wrong place.
    ide_.libraryPatterns = buildLibraryPatterns("/nonexistent", {{"lib_a", {"a/*.vhd"}}, {"lib_b", {"b/*.vhd"}}});
    ide_.parses = std::make_shared<RequestParses>(keys);
  }

  // Reads index and scopes from the model at each call. The two fit together because nothing
  // changes the model once the constructor has loaded it.
  QueryTables tables() const { return QueryTables{model_.index.load(), model_.scopes.load(), nullptr, nullptr}; }

  // What every word of every file denotes, resolved ahead as a served project does.
  void makeOccurrenceTables() {
    // One call for each parse, all against the same index and scopes. The path handed over is made
    // from the parse's key, since that is how the requests name a file.
    for (const ParseResultPtr& parse : parses_)
      makeOccurrences(ide_, model_.index.load(), model_.scopes.load(), parse,
                      ide_.parses->keys().fileSystemPath(parse->fileName), [] { return true; });
  }

  // Puts the cursor on the first character of the word and gives the places found in the form that
  // shown gives, sorted. With work given, the caller can read afterwards how much the query had to
  // resolve; without it nothing is counted.
  std::vector<std::string> referencesOf(const Place& at, ReferenceWork* work = nullptr) {
    const std::string cursor = shown(at);
    // The column is the last field of the text that shown made. For a word that is not on its line
    // that field is npos, which with a 64-bit size_t is beyond what stoll can hold, so a mistyped
    // case throws instead of asking at some other place.
    const auto column = std::stoll(cursor.substr(cursor.rfind(':') + 1));
    // A request counts lines from 0 and a Place from 1, hence the step down by one. Columns count
    // from 0 in both. The places that come back count lines from 1 again, so they are printed as
    // they are.
    const RequestLocation request{dir_ / at.file, kFiles.at(at.file), at.line - 1, column};
    std::vector<std::string> out;
    for (const Loc& loc : referencesAt(ide_, tables(), request, work))
      out.push_back(loc.locFName.substr(loc.locFName.rfind('/') + 1) + ":" + std::to_string(loc.locLine) + ":" +
                    std::to_string(loc.name.character));
    // The order of the answer is not part of what is tested. Repeats are kept, so a place reported
    // twice fails the comparison.
    std::sort(out.begin(), out.end());
    return out;
  }

  // Declared first and so destroyed last, after the members that were set up with its path.
  testing::TempDir dir_;
  // In the key order of kFiles, from both libraries.
  std::vector<ParseResultPtr> parses_;
  ProjectModel model_;
  // What a request is answered with besides the tables: how paths map to keys, which library a
  // file belongs to, and the parses at hand.
  QueryContext ide_;
};

// One question and its whole answer.
struct Case {
  const char* what;
  Place declaration;
  std::vector<Place> uses;
};

// Many cases come in pairs of namesakes, such as the two ST_IDLE, the two c_twin or the port and
// the element stb, so that a use given to the wrong one fails twice: it is missing from one answer
// and too many in the other. A new use of a listed name in one of the texts above has to be added
// to its case, as the answers are compared whole. So does a line put into a text, which moves the
// places after it.
const std::vector<Case> kCases{
      {"a second name of a declaration, on its own line", {"a/user.vhd", 10, "s3"}, {{"a/user.vhd", 14, "s3"}}},
      {"a port, not the namesake element chosen in an aggregate",
       {"a/user.vhd", 4, "stb"},
       {{"a/user.vhd", 13, "stb", 2}}},
      {"the element, not the namesake port", {"a/pkg.vhd", 6, "stb"}, {{"a/user.vhd", 13, "stb"}}},
      {"a record element through the prefix's type and as an aggregate's choice",
       {"a/pkg.vhd", 5, "cyc"},
       {{"a/user.vhd", 12, "cyc"}, {"a/user.vhd", 13, "cyc"}}},
      {"a generic, in the architecture and as the formal of an instance",
       {"a/user.vhd", 3, "N"},
       {{"a/user.vhd", 12, "N"}, {"b/tb.vhd", 10, "N"}}},
      {"a port, as the formal of an instance in another library",
       {"a/user.vhd", 4, "clk"},
       {{"a/user.vhd", 14, "clk"}, {"b/tb.vhd", 10, "clk"}}},
      {"an overload, at its body, its end name and its calls in other files",
       {"a/pkg.vhd", 9, "width"},
       {{"a/pkg.vhd", 11, "width"}, {"a/pkg.vhd", 18, "width"}, {"a/pkg.vhd", 21, "width"},
        {"a/user.vhd", 12, "width"}}},
      {"the other overload, from its body, which is one of its places",
       {"a/pkg.vhd", 22, "width"},
       {{"a/pkg.vhd", 22, "width"}, {"a/pkg.vhd", 25, "width"}, {"b/tb.vhd", 12, "width"}}},
      {"a parameter, at its subprogram body's copy and in the body", {"a/pkg.vhd", 9, "n"},
       {{"a/pkg.vhd", 18, "n"}, {"a/pkg.vhd", 20, "n"}}},
      {"the same parameter, from its use in the body", {"a/pkg.vhd", 20, "n"},
       {{"a/pkg.vhd", 18, "n"}, {"a/pkg.vhd", 20, "n"}}},
      {"a protected method's parameter, in its body's header, declarations and statements",
       {"a/prot.vhd", 3, "idx"},
       {{"a/prot.vhd", 12, "idx"}, {"a/prot.vhd", 15, "idx"}, {"a/prot.vhd", 17, "idx"}}},
      {"the namesake parameter of the package's homograph of the method", {"a/prot.vhd", 5, "idx"},
       {{"a/prot.vhd", 21, "idx"}, {"a/prot.vhd", 23, "idx"}}},
      {"a protected method, not the package's homograph", {"a/prot.vhd", 3, "hits"},
       {{"a/prot.vhd", 11, "hits"}, {"a/prot.vhd", 23, "hits"}}},
      {"the package's homograph, not the method", {"a/prot.vhd", 5, "hits"},
       {{"a/prot.vhd", 21, "hits"}, {"a/prot.vhd", 24, "hits"}}},
      {"a protected method, at its body and through objects in another library, one declared in another package",
       {"a/pkg.vhd", 13, "bump"},
       {{"a/pkg.vhd", 27, "bump"}, {"b/tb.vhd", 13, "bump"}, {"b/tb6.vhd", 7, "bump"}}},
      {"the same method, from its body", {"a/pkg.vhd", 27, "bump"},
       {{"a/pkg.vhd", 27, "bump"}, {"b/tb.vhd", 13, "bump"}, {"b/tb6.vhd", 7, "bump"}}},
      {"an alias, its own uses", {"a/box.vhd", 6, "dd"}, {{"a/box.vhd", 9, "dd"}}},
      {"the aliased port: the alias's name for it, not the alias's uses",
       {"a/box.vhd", 3, "d"},
       {{"a/box.vhd", 6, "d"}, {"b/tb2.vhd", 11, "d"}}},
      {"an overload, also through the aliases that name it, and an alias of such an alias",
       {"a/msgs.vhd", 8, "push"},
       {{"a/msgs.vhd", 9, "push"}, {"a/msgs.vhd", 16, "push"}, {"b/tb3.vhd", 14, "push"},
        {"b/tb3.vhd", 12, "push_msg"}, {"a/msgs.vhd", 10, "push_msg"}, {"b/tb3.vhd", 13, "send"}}},
      {"the other overload, which no alias names", {"a/msgs.vhd", 7, "push"},
       {{"a/msgs.vhd", 13, "push"}, {"a/msgs.vhd", 18, "push"}, {"b/tb3.vhd", 15, "push"}}},
      {"a subprogram's alias: its own uses and its alias's", {"a/msgs.vhd", 9, "push_msg"},
       {{"b/tb3.vhd", 12, "push_msg"}, {"a/msgs.vhd", 10, "push_msg"}, {"b/tb3.vhd", 13, "send"}}},
      {"the same alias, from a use of it", {"b/tb3.vhd", 12, "push_msg"},
       {{"b/tb3.vhd", 12, "push_msg"}, {"a/msgs.vhd", 10, "push_msg"}, {"b/tb3.vhd", 13, "send"}}},
      {"a type, also through its alias", {"a/msgs.vhd", 5, "event_t"},
       {{"a/msgs.vhd", 6, "event_t"}, {"a/msgs.vhd", 7, "event_t"}, {"a/msgs.vhd", 13, "event_t"},
        {"b/tb3.vhd", 7, "event_t"}, {"b/tb3.vhd", 4, "net_t"}}},
      {"a generic type, in its unit and as the formal of an instance in another library",
       {"a/box.vhd", 2, "data_t"},
       {{"a/box.vhd", 3, "data_t"}, {"a/box.vhd", 7, "data_t"}, {"b/tb2.vhd", 11, "data_t"}}},
      {"a port, as the formal of a testbench's instance in another library",
       {"a/box.vhd", 3, "fstate_rd"},
       {{"a/box.vhd", 10, "fstate_rd"}, {"b/tb2.vhd", 11, "fstate_rd"}}},
      {"a generic package's constant, through instances by selection and by a use clause, through a "
       "generic package and through an instance another package declares",
       {"a/gp.vhd", 3, "GW"},
       {{"b/tb2.vhd", 9, "GW"}, {"b/tb2.vhd", 9, "GW", 2}, {"b/gp_user.vhd", 7, "GW"}, {"b/gp_user.vhd", 7, "GW", 2},
        {"b/gp_user.vhd", 7, "GW", 3}, {"b/tb6.vhd", 12, "GW"}}},
      {"a package instance, in use clauses and selected names", {"a/gp.vhd", 5, "p_i"},
       {{"b/tb2.vhd", 3, "p_i"}, {"b/tb2.vhd", 9, "p_i"}}},
      {"a generic package, where its instances and generic packages name it", {"a/gp.vhd", 1, "gp"},
       {{"a/gp.vhd", 5, "gp"}, {"a/gp.vhd", 11, "gp"}, {"b/gp_user.vhd", 3, "gp"}, {"b/gp_user.vhd", 6, "gp"}}},
      {"a generic type, as the formal of local and library instances", {"a/gp.vhd", 2, "elem_t"},
       {{"a/gp.vhd", 5, "elem_t"}, {"a/gp.vhd", 11, "elem_t"}, {"b/gp_user.vhd", 6, "elem_t"}}},
      {"an entity's generic package, where it is used", {"b/gp_user.vhd", 3, "g"},
       {{"b/gp_user.vhd", 7, "g"}}},
      {"a package constant, in its body, through a library's use clause and through a context reference",
       {"a/pkg.vhd", 11, "C_W"},
       {{"a/pkg.vhd", 24, "C_W"}, {"b/tb.vhd", 12, "C_W"}, {"b/tb2.vhd", 8, "C_W"}}},
      {"a package, at its body's name, its use clauses and a context's", {"a/pkg.vhd", 1, "pkg"},
       {{"a/pkg.vhd", 17, "pkg"}, {"a/user.vhd", 1, "pkg"}, {"b/tb.vhd", 2, "pkg"}, {"a/gp.vhd", 8, "pkg"},
        {"a/objs.vhd", 1, "pkg"}}},
      {"the same package, from its body's name", {"a/pkg.vhd", 17, "pkg"},
       {{"a/pkg.vhd", 17, "pkg"}, {"a/user.vhd", 1, "pkg"}, {"b/tb.vhd", 2, "pkg"}, {"a/gp.vhd", 8, "pkg"},
        {"a/objs.vhd", 1, "pkg"}}},
      {"a context declaration, where a context reference names it", {"a/gp.vhd", 6, "c"},
       {{"b/tb2.vhd", 2, "c"}}},
      {"an enumeration literal by its type, not its namesake of another type", {"a/pkg.vhd", 2, "ST_IDLE"},
       {{"b/tb.vhd", 11, "ST_IDLE"}}},
      {"the namesake literal, used nowhere", {"a/pkg.vhd", 3, "ST_IDLE"}, {}},
      {"an element after an index, `.all` and a return, not the namesake variable or parameter",
       {"a/chain.vhd", 5, "up"},
       {{"a/chain.vhd", 23, "up"}, {"a/chain.vhd", 27, "up"}, {"a/chain.vhd", 31, "up"}}},
      {"the protected body's variable, which every selected namesake passes by", {"a/chain.vhd", 20, "up"}, {}},
      {"a method's overload through objects in another library, one of another package", {"a/chain.vhd", 11, "note"},
       {{"a/chain.vhd", 21, "note"}, {"b/tb5.vhd", 8, "note"}, {"b/tb4.vhd", 8, "note"}}},
      {"the other overload", {"a/chain.vhd", 12, "note"}, {{"a/chain.vhd", 25, "note"}, {"b/tb5.vhd", 9, "note"}}},
      {"a protected type, at its object, its body and the body's end", {"a/chain.vhd", 10, "log_t"},
       {{"a/chain.vhd", 15, "log_t"}, {"a/chain.vhd", 18, "log_t"}, {"a/chain.vhd", 33, "log_t"},
        {"a/holder.vhd", 3, "log_t"}}},
      {"a parameter, as the named formal of calls in its package's body and in another library",
       {"a/calc.vhd", 8, "lo"},
       {{"a/calc.vhd", 12, "lo"},
        {"a/calc.vhd", 14, "lo", 2},
        {"a/calc.vhd", 18, "lo"},
        {"b/calc_use.vhd", 6, "lo"},
        {"b/calc_use.vhd", 8, "lo"}}},
      {"a record element, as the choice of a returned aggregate and after a call, not the namesake parameter",
       {"a/calc.vhd", 3, "lo"},
       {{"a/calc.vhd", 14, "lo"}, {"a/calc.vhd", 18, "lo", 3}}},
      {"the namesake element of another record, as the choice of an aggregate that a formal's type tells",
       {"a/calc.vhd", 6, "lo"},
       {{"a/calc.vhd", 18, "lo", 2}, {"b/calc_use.vhd", 7, "lo"}}},
      {"an implicit operation of a process's own type, not of another process's namesake type",
       {"b/show.vhd", 23, "to_string"},
       {{"b/show.vhd", 23, "to_string"}}},
      {"a package's constant, in the unit that uses its package, not in the next unit that uses a namesake's",
       {"a/twins.vhd", 2, "c_twin"},
       {{"b/twin_users.vhd", 6, "c_twin"}}},
      {"the namesake constant", {"a/twins.vhd", 5, "c_twin"}, {{"b/twin_users.vhd", 14, "c_twin"}}},
      {"a unit's signal, after the words of a process that declares its namesake", {"a/walk.vhd", 4, "n"},
       {{"a/walk.vhd", 20, "n"}}},
      {"a record's element, named after the loop and the process's namesakes", {"a/walk.vhd", 6, "n"},
       {{"a/walk.vhd", 17, "n", 3}}},
      {"a process's variable, before and after a loop whose parameter is its namesake", {"a/walk.vhd", 11, "n"},
       {{"a/walk.vhd", 13, "n"}, {"a/walk.vhd", 17, "n"}, {"a/walk.vhd", 17, "n", 2}}},
      {"the loop's parameter", {"a/walk.vhd", 14, "n"}, {{"a/walk.vhd", 15, "n"}}},
};

std::vector<std::string> expectedOf(const Case& c) {
  std::vector<std::string> expected;
  for (const Place& use : c.uses) expected.push_back(shown(use));
  std::sort(expected.begin(), expected.end());
  return expected;
}

// Nothing is resolved ahead here, so this covers the way in which a query works out for itself
// what the words denote.
TEST_F(ReferenceCases, GiveEveryUseOfTheDeclarationAndNothingElse) {
  for (const Case& c : kCases) EXPECT_EQ(referencesOf(c.declaration), expectedOf(c)) << c.what;
}

// Once every word of every file is resolved ahead, the answers are read from those tables alone.
TEST_F(ReferenceCases, AreTheSameReadFromTheWordsResolvedAhead) {
  // Has to come before the first query, or the words would still be open when it asks.
  makeOccurrenceTables();
  for (const Case& c : kCases) {
    // New for each case, so that the count below belongs to one query and a failure names the
    // right case.
    ReferenceWork work;
    EXPECT_EQ(referencesOf(c.declaration, &work), expectedOf(c)) << c.what;
    // Right answers alone would not show where they came from, as a query that resolved the words
    // itself gives the same ones. A count of zero shows that the tables were enough.
    EXPECT_EQ(work.resolved, 0u) << c.what;
  }
}

}  // namespace
}  // namespace corvane::services
