#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/parse_fixture.h"
#include "parser/design_file.h"
#include "parser/kernel/render.h"
#include "parser/lexical/space_consumer.h"
#include "parser/line_ends.h"
#include "parser/statements/concurrent_outline.h"
#include "parser/units/design_file_items.h"
#include "syntax/tree_dump.h"

namespace corvane::parser {
namespace {

using namespace testing;
using Strings = std::vector<std::string>;

// A parsed file in words: each unit's outline, the main error and the recovered errors.
struct File {
  std::shared_ptr<const ParseResult> result;
  Strings units;
  std::string mainError;
  Strings recovered;  // "line:col message", newest first
};

std::string located(const ParseError& e) {
  return std::to_string(e.line) + ":" + std::to_string(e.col) + " " + parseErrorLine(e);
}

File parse(std::string text) {
  File f;
  f.result = runDesignFileParser("dir/file.vhd", std::move(text));
  for (const auto& item : f.result->designFile) f.units.push_back(outline(item.value.designUnit.value));
  if (f.result->mainError) f.mainError = located(*f.result->mainError);
  for (const ParseError& e : f.result->recovered) f.recovered.push_back(located(e));
  return f;
}

// The line of each recovered error, newest first.
std::vector<uint32_t> lines(const File& f) {
  std::vector<uint32_t> out;
  for (const ParseError& e : f.result->recovered) out.push_back(e.line);
  return out;
}

// A design file holds at least one unit: without one, the error stands at its end.
TEST(DesignFile, NothingToParse) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "1:1"},
      {"  \n\t", "2:9"},
      {"-- only a comment\n/* and a block */\n", "3:1"},
      {"library ieee;\nuse ieee.std_logic_1164.all;\n", "3:1"},
  };
  const std::string expected = R"(unexpected end of input expecting "architecture", "configuration", "context", "entity", or "package" )";
  for (const auto& c : cases) {
    const File f = parse(c.text);
    EXPECT_TRUE(f.result->succeeded()) << c.text;
    EXPECT_TRUE(f.units.empty()) << c.text;
    ASSERT_EQ(f.recovered.size(), 1u) << c.text;
    EXPECT_EQ(f.recovered[0], std::string(c.error) + " " + expected) << c.text;
  }
  const File open = parse("/* never closed");
  EXPECT_EQ(open.mainError, "1:16 unexpected end of input expecting \"*/\" or character ");
  EXPECT_TRUE(open.recovered.empty());
  EXPECT_EQ(open.result->fileName, "dir/file.vhd");
}

// A line ends at a line feed, a carriage return alone, or the two together: an error is placed
// on the line and column a VHDL compiler gives it, whichever a file holds.
TEST(DesignFile, EveryLineEndCountsALine) {
  const std::string text =
      "entity e is\n"
      "-- a comment\n"
      "end entity;\n"
      "architecture a of e is\n"
      "  signal s : bit;;\n"
      "begin\n"
      "end architecture;\n";
  for (const char* lineEnd : {"\n", "\r", "\r\n"}) {
    const File f = parse(withLineEnds(text, lineEnd));
    EXPECT_EQ(f.units, (Strings{"entity e", "architecture a of e {}"})) << int(lineEnd[0]);
    ASSERT_EQ(f.recovered.size(), 1u) << int(lineEnd[0]);
    EXPECT_EQ(f.recovered[0].substr(0, 5), "5:18 ") << int(lineEnd[0]);
    EXPECT_EQ(f.result->designFile[1].start.line, 4u) << int(lineEnd[0]);
  }
}

// An instantiation's placeholders left as they were inserted are no identifiers.
TEST(DesignFile, MisplacedUnderscoresAreSyntaxErrors) {
  struct Case {
    std::string statement, at;
  } cases[] = {
      {"u1 : entity work.e(_arch) port map (a => b);", "3:23"},
      {"u1 : entity work.e port map (a => _val);", "3:38"},
      {"s_ <= t__u;", "3:5"},
      {"s <= t__u;", "3:11"},
  };
  for (const Case& c : cases) {
    const File f = parse("architecture a of e is\nbegin\n  " + c.statement + "\nend architecture;\n");
    ASSERT_EQ(f.recovered.size(), 1u) << c.statement;
    EXPECT_TRUE(f.recovered[0].starts_with(c.at + " unexpected '_' ")) << f.recovered[0];
  }
}

// The PSL that VHDL embeds is read past without error: of it only a directive is kept, with its
// label, and the statements and declarations around it are read as without it.
TEST(DesignFile, EmbeddedPslIsReadPast) {
  const File f = parse(
      "architecture a of e is\n"
      "  signal s : bit;\n"
      "  default clock is rising_edge(clk);\n"
      "  constant c : bit := '1';\n"
      "begin\n"
      "  assert always (a -> next b) @ rising_edge(clk) report \"x; y\";\n"
      "  l1 : assume always a;\n"
      "  cover {a; b; c};\n"
      "  x <= a;\n"
      "  default clock is falling_edge(clk);\n"
      "  assert a report \"vhdl\";\n"
      "end architecture;\n");
  EXPECT_EQ(f.recovered, Strings{});
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, Strings{"architecture a of e {psl, l1: psl, psl, assign, assert}"});
  // Named properties and sequences too, which not every VHDL tool reads.
  const File named = parse(
      "architecture a of e is\n"
      "  property p is always (a -> next b);\n"
      "  sequence q is {a; b};\n"
      "begin\n"
      "end architecture;\n");
  EXPECT_EQ(named.recovered, Strings{});
  EXPECT_EQ(named.units, Strings{"architecture a of e {}"});
}

TEST(DesignFile, EveryKindOfDesignUnit) {
  const File f = parse(
      "entity e is end;\n"
      "architecture a of e is begin end;\n"
      "package p is end package p;\n"
      "package body p is end package body;\n"
      "package q is new work.p generic map (n => 2);\n"
      "configuration c of e is for a end for; end configuration c;\n"
      "ENTITY E2 IS END ENTITY;\n");
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, (Strings{"entity e", "architecture a of e {}", "package p", "package body p",
                              "package instance q", "configuration c", "entity E2"}));
  EXPECT_TRUE(f.recovered.empty());
}

TEST(DesignFile, ContextClausesBelongToTheUnitAfterThem) {
  const File f = parse(
      "-- header\n"
      "library ieee;\n"
      "use ieee.std_logic_1164.all;\n"
      "entity e is end;\n"
      "architecture a of e is begin end;\n"
      "library work; use work.p.all;\n"
      "package body p is end;");
  ASSERT_EQ(f.units.size(), 3u);
  const auto& items = f.result->designFile;
  EXPECT_EQ(span(items[0]), "2:1-5:1");
  EXPECT_EQ(span(items[0].value.contextClause), "2:1-4:1");
  EXPECT_EQ(items[0].value.contextClause.value.size(), 2u);
  EXPECT_EQ(span(items[0].value.designUnit), "4:1-5:1");
  EXPECT_EQ(span(items[1].value.contextClause), "5:1-5:1");
  EXPECT_TRUE(items[1].value.contextClause.value.empty());
  EXPECT_EQ(span(items[1]), "5:1-6:1");
  EXPECT_EQ(items[2].value.contextClause.value.size(), 2u);
  EXPECT_EQ(span(items[2]), "6:1-7:23");
}

TEST(DesignFile, BrokenUnitsAreRecordedAndTheOthersKept) {
  struct Case {
    std::string name;
    std::string text;
    Strings units;
    std::vector<uint32_t> lines;
  } cases[] = {
      // A broken port costs its list nothing more: the entity is kept.
      {"entity: broken port clause", "entity e is\n port (a bit);\nend;\narchitecture a of e is begin end;",
       {"entity e", "architecture a of e {}"}, {2}},
      // The entity that lacks its closer errs there too, once its port list recovered.
      {"entity without closer", "entity e is\n port (a bit);\narchitecture a of e is begin end;",
       {"architecture a of e {}"}, {3, 2}},
      {"architecture: no \"of\"", "architecture a e is begin end;\nentity e is end;", {"entity e"}, {1}},
      {"architecture: broken statements kept apart", "architecture a of e is begin\n x <= ;\n y <= b;\nend;",
       {"architecture a of e {assign}"}, {2}},
      // A unit whose header lacks its "is" reads on and is kept.
      {"package body: no \"is\"", "package body p\nend package body;\nentity e is end;", {"package body p", "entity e"},
       {2}},
      {"package: no \"is\"", "package p\nend package;\nentity e is end;", {"package p", "entity e"}, {2}},
      // One whose names broke reads on too, but is not kept: nothing could name it.
      {"architecture: no entity name", "architecture a of  is begin end;\nentity e is end;", {"entity e"}, {1}},
      {"package instantiation: no \";\"", "package q is new work.p\narchitecture a of e is begin end;",
       {"architecture a of e {}"}, {1}},
      {"configuration: no \"of\"", "configuration c e is for a end for; end;\nentity e is end;", {"entity e"}, {1}},
      {"stray words before a unit", "entiti e is end;\nfoo bar\nentity e is end;", {"entity e"}, {1}},
      // The skip of a broken unit stops at a context or configuration declaration too.
      {"stray words before a context", ".- comment\ncontext c is\n  library ieee;\nend context c;\nentity e is end;",
       {"context c", "entity e"}, {1}},
      {"stray words before a configuration",
       "- comment\nconfiguration c of e is for a end for; end configuration c;\nentity e is end;",
       {"configuration c", "entity e"}, {1}},
      {"two errors in two units", "entity e is\n port (a bit);\nend;\n\n\n\n\n\narchitecture a of e\nis begin x <= ; end;",
       {"entity e", "architecture a of e {}"}, {10, 2}},
  };
  for (const Case& c : cases) {
    const File f = parse(c.text);
    EXPECT_EQ(f.mainError, "") << c.name;
    EXPECT_EQ(f.units, c.units) << c.name;
    EXPECT_EQ(lines(f), c.lines) << c.name << "\n" << (f.recovered.empty() ? "" : f.recovered[0]);
  }
}

TEST(DesignFile, TextAfterTheLastUnitCostsOneRecordedError) {
  File f = parse("entity e is end;\narchitecture a of e is begin end;\n;");
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, (Strings{"entity e", "architecture a of e {}"}));
  EXPECT_EQ(f.recovered,
            (Strings{"3:1 unexpected ';' expecting \"architecture\", \"configuration\", \"context\", \"entity\", or \"package\" "}));

  // Context clauses with no unit after them go the same way.
  f = parse("entity e is end;\nlibrary ieee;\n");
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, (Strings{"entity e"}));
  EXPECT_EQ(lines(f), (std::vector<uint32_t>{3}));
}

// A comment left open at the end swallows the rest of the file: the units before it are kept and
// the open comment is the one recovered error at the end; a unit it cuts off stays lost as before.
TEST(DesignFile, UnitsBeforeACommentThatNeverClosesAreKept) {
  const std::string open = "2:16 unexpected end of input expecting \"*/\" or character ";
  struct Case {
    std::string text;
    Strings units;
    Strings recovered;
  } cases[] = {
      {"entity u is end entity;\n/* never closed", {"entity u"}, {open}},
      {"entity u is end;\narchitecture a of u is begin s <= \"/*\"; end;/* never closed",
       {"entity u", "architecture a of u {assign}"}, {"2:60 unexpected end of input expecting \"*/\" or character "}},
      {"entity u is end;\nfoo /* never closed",
       {"entity u"},
       {"2:20 unexpected end of input expecting \"*/\" or character ",
        "2:1 unexpected \"foo \" expecting \"architecture\", \"configuration\", \"context\", \"entity\", or \"package\" "}},
      {"entity u is end;\nentity v is /* never closed", {"entity u"}, {"2:28 unexpected end of input expecting \"*/\" or character "}},
  };
  for (const Case& c : cases) {
    const File f = parse(c.text);
    EXPECT_EQ(f.mainError, "") << c.text;
    EXPECT_EQ(f.units, c.units) << c.text;
    EXPECT_EQ(f.recovered, c.recovered) << c.text;
  }
}

TEST(DesignFile, ABrokenContextClauseIsSkippedToTheNextUnit) {
  File f = parse("entity e is end;\nlibrary ieee\nentity f is end;\nuse ieee.;\nentity g is end;");
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, (Strings{"entity e", "entity f", "entity g"}));
  EXPECT_EQ(f.recovered, (Strings{"4:10 unexpected ';' expecting '\\', '_', or letter ",
                                  "2:13 unexpected 'e' expecting \"--\", \"/*\", ',', ';', or white space "}));

  f = parse("entity e is end;\nlibrary");
  EXPECT_EQ(f.mainError, "");
  EXPECT_EQ(f.units, (Strings{"entity e"}));
  EXPECT_EQ(lines(f), (std::vector<uint32_t>{2}));
}

TEST(DesignFile, EveryErrorOfALineIsReportedTheNewestFirst) {
  const File f = parse("architecture a of e is begin x <= ; y <= ; end;\nentity e is end;");
  ASSERT_EQ(f.recovered.size(), 2u);
  EXPECT_EQ(f.recovered[0].substr(0, 5), "1:42 ");
  EXPECT_EQ(f.recovered[1].substr(0, 5), "1:35 ");
}

// A text that is an error on every line is parsed to its end, units after the flood included; the
// first errors are kept whole and the others only counted, from the first of them on.
TEST(DesignFile, AFloodOfErrorsIsParsedToTheEndAndCountedPastTheBound) {
  std::string flood = "package p is\n";
  for (int i = 0; i < 1500; ++i) flood += "1;\n";
  struct Case {
    std::string after;
    Strings units;
    uint64_t unreported;
  } cases[] = {
      {"end;\nentity e is end;\n", {"package p", "entity e"}, 500},
      {"end;\n/* never closed", {"package p"}, 501},
  };
  for (const Case& c : cases) {
    const File f = parse(flood + c.after);
    EXPECT_EQ(f.mainError, "") << c.after;
    EXPECT_EQ(f.units, c.units) << c.after;
    const std::vector<uint32_t> newestFirst = lines(f);
    ASSERT_EQ(newestFirst.size(), kMaxReportedErrors) << c.after;
    EXPECT_EQ(newestFirst.front(), 1001u) << c.after;
    EXPECT_EQ(newestFirst.back(), 2u) << c.after;
    EXPECT_EQ(f.result->unreported.count, c.unreported) << c.after;
    EXPECT_EQ(f.result->unreported.line, 1002u) << c.after;
    EXPECT_EQ(f.result->unreported.col, 1u) << c.after;
  }
}

TEST(DesignFile, PositionsCountCodePointsAndTabStops) {
  const File f = parse("\t\tentity e is end;\n\xC3\xA9\xE2\x82\xAC x\n");  // é€ then a stray word
  ASSERT_EQ(f.units.size(), 1u);
  EXPECT_EQ(span(f.result->designFile[0]), "1:17-2:1");
  EXPECT_EQ(lines(f), (std::vector<uint32_t>{2}));
  EXPECT_EQ(f.result->recovered[0].col, 1u);
}

TEST(DesignFile, InvalidUtf8IsReplacedBeforeParsing) {
  const File f = parse("entity e is end;\n\xFF\xFE;\nentity f is end;");
  EXPECT_EQ(*f.result->text, "entity e is end;\n\xEF\xBF\xBD\xEF\xBF\xBD;\nentity f is end;");
  EXPECT_EQ(f.units, (Strings{"entity e", "entity f"}));
  EXPECT_EQ(f.recovered, (Strings{"2:1 unexpected \"\xEF\xBF\xBD\xEF\xBF\xBD;<newline>entity f \" expecting \"architecture\", \"configuration\", \"context\", \"entity\", or \"package\" "}));
}

TEST(DesignFile, DeepNestingEndsInAnErrorNotACrash) {
  std::string text = "architecture a of e is begin\n";
  for (int i = 0; i < 400; ++i) text += "b" + std::to_string(i) + " : block begin\n";
  for (int i = 0; i < 400; ++i) text += "end block;\n";
  text += "end;\nentity e is end;";
  const File f = parse(text);
  EXPECT_EQ(f.mainError, "");
  EXPECT_FALSE(f.recovered.empty());
  bool tooDeep = false;
  for (const std::string& e : f.recovered) tooDeep |= e.find("nesting too deep") != std::string::npos;
  EXPECT_TRUE(tooDeep);
  EXPECT_EQ(f.units.back(), "entity e");
}

// An interface subprogram may have a generic list of its own, which may hold another: each list
// is one level of nesting, and the parse goes on after the package.
TEST(DesignFile, NestedGenericListsOfSubprogramsEndAtTheLimit) {
  auto nested = [](int depth) {
    std::string text = "package p is\ngeneric (";
    for (int i = 0; i < depth; ++i) text += "function f generic (";
    text += "type t";
    for (int i = 0; i < depth; ++i) text += ") return t";
    return text + ");\nend package;\nentity e is end;\n";
  };
  const File legal = parse(nested(100));
  EXPECT_TRUE(legal.recovered.empty());
  EXPECT_EQ(legal.units, (Strings{"package p", "entity e"}));
  const File deep = parse(nested(5000));
  ASSERT_FALSE(deep.recovered.empty());
  EXPECT_NE(deep.recovered.front().find("nesting too deep"), std::string::npos) << deep.recovered.front();
  EXPECT_EQ(deep.units.back(), "entity e");
}

// Legal nesting reads to the limit, and where reading stops the limit's message stands, though an
// alternative that went less deep read farther (a name read as a procedure call before ":=").
TEST(DesignFile, NestingReadsToTheLimitAndStopsWithItsMessage) {
  auto nested = [](int depth, const char* open) {
    std::string text = "entity e is end;\narchitecture a of e is begin\nprocess\nvariable v : integer;\nbegin\n";
    for (int i = 0; i < depth; ++i) text += open;
    text += "v := 1;\n";
    for (int i = 0; i < depth; ++i) text += "end if;\n";
    return text + "end process;\nend;\n";
  };
  for (const char* open : {"if c then\n", "if c then null; else\n"}) {
    const File legal = parse(nested(253, open));
    EXPECT_TRUE(legal.recovered.empty()) << open;
    EXPECT_EQ(legal.units.size(), 2u) << open;
    const File deep = parse(nested(254, open));
    ASSERT_FALSE(deep.recovered.empty()) << open;
    EXPECT_EQ(deep.recovered.back(), "260:3 nesting too deep ") << open;
  }
}

// The design units of `text` read by one parser, in full detail, and everything the read left: its
// outcome and place, the error or the tree, the recovered errors, and the steps its skips took.
struct Read {
  std::string outcome;
  uint64_t skipSteps = 0;
  uint64_t descents = 0;  // nesting levels entered, the recognizers' work among them
  size_t remembered = 0;  // places the skips left for later ones
};

Read readItems(const std::string& text, bool rememberSkips) {
  syntax::Arena arena;
  Parser p(text, &arena);
  p.resync.remembering = rememberSkips;
  std::vector<syntax::Spanned<syntax::Top>> items;
  std::vector<syntax::Spanned<syntax::Top>> cutShort;
  Seq seq(p);
  const bool ok = seq(spaceConsumer(p)) && seq(parseDesignFileItems(p, items, cutShort));
  Read r;
  r.outcome = std::to_string(ok ? seq.ok() : seq.fail()) + " at " + std::to_string(p.s.off) + ": ";
  r.outcome += ok ? syntax::dumpTree(arena.copyList(items)) : errorAt(p);
  for (const Err& e : p.recovered) r.outcome += "\n" + std::to_string(e.at.off) + " " + parseErrorLine(materialize(e, p.text));
  r.skipSteps = p.resyncSteps;
  r.descents = p.descents;
  r.remembered = p.resync.remembered();
  return r;
}

// Units and regions that never close: each broken item's skip runs to the end of the file, and
// skips after it run over the same text. Each repeat must add the same bounded work.
TEST(DesignFile, UnitsThatNeverCloseCostLinearWork) {
  const std::string inArchitecture = "entity e is end;\narchitecture a of e is begin\n";
  // A package may hold packages, so repeated package heads nest in each other up to the nesting
  // limit and then begin anew: they are counted over repeats that hold many such rounds.
  struct Case {
    std::string before, piece;
    int repeats = 400;
  } cases[] = {
      {"", "package p is\n", 4000},
      {"", "architecture a of e is\n"},
      {"", "entity e is\n"},
      {"", "package body p is\n", 4000},
      {inArchitecture, "process begin\n"},
      {inArchitecture, "b : block begin\n"},
      {"package body p is\n", "procedure q is begin\n"},
  };
  for (const Case& c : cases) {
    auto work = [&](int repeats) {
      std::string text = c.before;
      for (int i = 0; i < repeats; ++i) text += c.piece;
      return readItems(text, true).skipSteps;
    };
    // Ten times the repeats, ten times the work (the first skip, over the whole file, included);
    // a skip per repeat over the rest of the file would make it a hundred times.
    const uint64_t hundreds = work(c.repeats), thousands = work(10 * c.repeats);
    EXPECT_LE(thousands, 11 * hundreds) << c.piece;
    EXPECT_LE(thousands, 64u * 10 * c.repeats) << c.piece;
  }
}

// The compound statements left open around broken lines: each level's skip runs over the same rest
// of the file, each at another depth, so it is run once. Stray lines cost what they cost at depth 1
// however many constructs are open (before: 40 to 70 times as much at depth 200), and each opener
// nested past the limit a bounded amount, in every loop form as in the others (before: about 2,300
// for "while").
TEST(DesignFile, OpenStatementsAroundBrokenLinesAddNoWorkPerLevel) {
  static const char* const kOpeners[] = {
      "if x then\n", "if x then else\n", "case x is when a =>\n",
      "while x loop\n", "l: loop\n", "loop\n", "for i in t loop\n",
  };
  const std::string process = "entity e is end;\narchitecture a of e is begin\nprocess begin\n";
  for (const char* opener : kOpeners) {
    auto work = [&](int depth, int strays) {
      std::string text = process;
      for (int i = 0; i < depth; ++i) text += opener;
      for (int i = 0; i < strays; ++i) text += "x\n";
      const Read r = readItems(text, true);
      return r.skipSteps + r.descents;
    };
    const uint64_t strays = work(1, 2000) - work(1, 0);
    EXPECT_LE(work(200, 2000) - work(200, 0), 2 * strays) << opener;
    EXPECT_LE(work(600, 2000) - work(600, 0), 2 * strays) << opener;
    EXPECT_LE(work(6000, 0) - work(600, 0), 64u * 5400) << opener;
  }
}

// What skips leave for later ones is a small part of the text: nothing for the short skips of a
// broken item or statement on every line (before: a place for each), and for a skip over the rest
// of the file a place every so many of its steps.
TEST(DesignFile, SkipsRememberAFractionOfTheText) {
  const std::string process = "entity e is end;\narchitecture a of e is begin\nprocess begin\n";
  auto repeated = [](std::string text, const char* piece, int times) {
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  EXPECT_EQ(readItems(repeated("package p is\n", "1;\n", 3000), true).remembered, 0u);
  EXPECT_EQ(readItems(repeated(process, "x := ;\n", 3000), true).remembered, 0u);
  const std::string open = repeated(repeated(process, "if x then\n", 250), "x\n", 3000);
  EXPECT_LE(readItems(open, true).remembered, open.size() / 8);
}

// A remembered skip ends as the skip itself would: the same trees, errors and places.
TEST(DesignFile, RememberedSkipsChangeNothing) {
  static const char* const kPieces[] = {
      "package p is\n", "architecture a of e is\n", "begin\n", "process begin\n", "end;\n", "end process;\n",
      "x := 1;\n", "s <= a;\n", "if c then\n", "end if;\n", "signal s : bit;\n", "entity e is\n",
      "\"--\" ", "\"/*\" ", "-- c\n", "/* c */ ", ";", "(", ")", "f(", "constant c : t := ", "case x is ",
      "when ", " => ", "entity e is end;\n", "library l; use l.p.all;\n", "function f return t is begin ",
  };
  uint64_t seed = 4242;
  auto next = [&seed](uint64_t n) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return (seed >> 33) % n;
  };
  for (int i = 0; i < 1500; ++i) {
    std::string text;
    const uint64_t length = 1 + next(40);
    for (uint64_t k = 0; k < length; ++k) text += kPieces[next(std::size(kPieces))];
    EXPECT_EQ(readItems(text, true).outcome, readItems(text, false).outcome) << text;
  }
}

// Skips reused at another depth near the nesting limit: the skips of the open levels run from one
// place over a target nested so deep that only the outer levels read it and stop there; the inner
// ones go on to the end. Remembered or not, each level ends alike.
TEST(DesignFile, RememberedSkipsHoldAtEveryDepth) {
  const std::string process = "entity e is end;\narchitecture a of e is begin\nprocess begin\n";
  for (int open : {1, 200, 230, 250, 254}) {
    for (int nested : {1, 8, 30, 60}) {
      std::string text = process;
      for (int i = 0; i < open; ++i) text += i % 2 ? "if x then\n" : "while x loop\n";
      std::string target = "y";
      for (int i = 0; i < nested; ++i) target = "x(" + target + ")";
      text += "x x\n";
      for (int i = 0; i < 80; ++i) text += "z ";
      text += "\n" + target + " <= 1\n";
      const Read remembered = readItems(text, true);
      EXPECT_EQ(remembered.outcome, readItems(text, false).outcome) << open << " " << nested;
      EXPECT_GT(remembered.remembered, 0u) << open << " " << nested;
    }
  }
}

}  // namespace
}  // namespace corvane::parser
