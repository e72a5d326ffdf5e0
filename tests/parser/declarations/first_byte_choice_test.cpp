#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/declarations/declarative_item.h"
#include "parser/parse_fixture.h"
#include "parser/recovered_errors.h"

namespace corvane::parser {
namespace {

using namespace testing;

// Everything a run of an item leaves that the parse goes on with.
struct ItemRun {
  Outcome res;
  State s;
  std::string error;  // after a failure
  uint8_t hints = 0;  // after a success
  ExpSet hintFirst, hintRest;
  int kind = -1;  // the alternative of the item kept, if any
  std::vector<std::string> recorded;

  bool operator==(const ItemRun& o) const {
    return res == o.res && s.off == o.s.off && s.line == o.s.line && s.col == o.s.col && error == o.error &&
           hints == o.hints && hintFirst == o.hintFirst && hintRest == o.hintRest && kind == o.kind &&
           recorded == o.recorded;
  }
};

template <class Item>
ItemRun runItem(std::string_view text, bool quiet, Outcome (*read)(Parser&, syntax::Opt<Item>&)) {
  Input in(text);
  in.p.quiet = quiet;
  syntax::Opt<Item> item;
  ItemRun run;
  try {
    run.res = read(in.p, item);
  } catch (const QuietPassAbandoned&) {
    run.error = "abandoned";
    return run;
  }
  run.s = in.p.s;
  if (!isOk(run.res)) {
    run.error = quiet ? std::to_string(in.p.err.at.off) : errorAt(in.p);
  } else if (!quiet && in.p.h.n) {
    run.hints = in.p.h.n;
    run.hintFirst = in.p.h.first;
    run.hintRest = in.p.h.rest;
  }
  if (isOk(run.res) && item) run.kind = static_cast<int>(item->index());
  for (const ParseError& e : recoveredErrors(in.p)) run.recorded.push_back(parseErrorLine(e));
  return run;
}

// One item of every kind any part reads, some broken, and texts that begin no item.
constexpr const char* kSamples[] = {
    "signal s : bit;",
    "constant c : integer := 1;",
    "component c end component;",
    "function f return integer;",
    "pure function f return integer is begin return 1; end;",
    "impure function f return bit;",
    "procedure p (a : bit);",
    "procedure p is begin end;",
    "type t is range 0 to 7;",
    "subtype s is integer;",
    "alias a is b;",
    "file f : text;",
    "attribute w : natural;",
    "attribute w of d : signal is 8;",
    "shared variable v : integer;",
    "variable v : integer;",
    "for all : c use entity work.e;",
    "use ieee.std_logic_1164.all;",
    "disconnect s : bit after 1 ns;",
    "package q is new work.g;",
    "package q is end;",
    "package body q is end;",
    "function g is new work.h;",
    "group g : t (a, b);",
    "property pr is always a;",
    "sequence sq is {a};",
    "default clock is rising_edge(clk);",
    "signal : bit;",
    "type t is ;",
    "end;",
    "begin",
    "1;",
    "x",
};

// Each sample with its first byte replaced by every ASCII byte, in a pass that keeps error detail
// and in a quiet one: the part's item reads as the choice that tries every kind in turn.
template <class Item>
void expectReadsAsEveryKind(Outcome (*read)(Parser&, syntax::Opt<Item>&)) {
  for (const char* sample : kSamples) {
    for (int b = 1; b < 0x80; ++b) {
      const std::string text = static_cast<char>(b) + std::string(sample).substr(1);
      for (const bool quiet : {false, true}) {
        const ItemRun every = runItem<Item>(text, quiet, parseDeclarativeItemTryingEveryKind<Item>);
        const ItemRun item = runItem<Item>(text, quiet, read);
        ASSERT_TRUE(item == every) << "text: " << text << (quiet ? " (quiet)" : "") << "\n  item: " << item.error
                                   << "\n  every kind: " << every.error;
      }
    }
  }
}

TEST(FirstByteChoice, EveryPartReadsAsTryingEveryKind) {
  expectReadsAsEveryKind<syntax::ArchDecl>(parseArchitectureDeclarativeItem);
  expectReadsAsEveryKind<syntax::EntityDecl>(parseEntityDeclarativeItem);
  expectReadsAsEveryKind<syntax::ProcessDecl>(parseProcessDeclarativeItem);
  expectReadsAsEveryKind<syntax::PackageBodyDecl>(parsePackageBodyDeclarativeItem);
  expectReadsAsEveryKind<syntax::PackageDecl>(parsePackageDeclarativeItem);
}

// A byte no item begins with fails with every kind's expected word at once.
TEST(FirstByteChoice, ByteThatBeginsNoItemExpectsEveryKind) {
  Input in("1;\n");
  syntax::Opt<syntax::PackageDecl> item;
  ASSERT_EQ(parsePackageDeclarativeItem(in.p, item), EmptyError);
  EXPECT_EQ(errorAt(in.p),
            "1:1 unexpected \"1;<newline>\" expecting \"alias\", \"attribute\", \"component\", \"constant\", "
            "\"disconnect\", \"file\", \"function\", \"impure\", \"package\", \"procedure\", \"pure\", \"shared\", "
            "\"signal\", \"subtype\", \"type\", \"use\", or \"variable\" ");
}

}  // namespace
}  // namespace corvane::parser
