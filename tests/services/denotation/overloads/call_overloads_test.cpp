#include "services/denotation/overloads/call_overloads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/design_file.h"
#include "services/symbols/item_symbols.h"

namespace corvane::services {
namespace {

const char* kPackage =
    "package p is\n"
    "  function f(a, b : integer) return integer;\n"         // 0
    "  function f(a : integer; b : integer) return integer;\n"  // 1: the signature of 0
    "  function f(a : integer) return integer;\n"             // 2
    "  function f(a : integer) return real;\n"                // 3
    "  procedure f(a, b : integer);\n"                        // 4
    "  procedure f(A : Integer; B : Integer);\n"              // 5: the signature of 4
    "  function f(s : string := \"x; y : integer\") return integer;\n"  // 6
    "  function f return integer;\n"                          // 7
    "  function f return bit;\n"                              // 8
    "end package;\n";

// The symbols the package declares, in order.
std::vector<Symbol> packageSymbols(const parser::ParseResult& parse) {
  std::vector<Symbol> symbols;
  EXPECT_TRUE(parse.succeeded());
  const auto* package = std::get_if<syntax::PackageTop>(&parse.designFile[0].value.designUnit.value);
  if (!package) return symbols;
  for (auto& [key, symbol] : regionSymbols(parse.fileName, *parse.text, package->package.packageDecls))
    symbols.push_back(std::move(symbol));
  return symbols;
}

// Subprograms that cannot share a signature are told apart without writing it, and never where
// their written signatures are one.
TEST(CallOverloads, SubprogramsThatCannotSignAlikeHaveDifferentSignatures) {
  const auto parse = parser::runDesignFileParser("p.vhd", kPackage);
  const std::vector<Symbol> symbols = packageSymbols(*parse);
  ASSERT_EQ(symbols.size(), 9u);
  struct Case {
    std::size_t a, b;
    bool mayAlike;
    bool sameSignature;
  } cases[] = {
      {0, 1, true, true},    // parameters grouped or one by one
      {4, 5, true, true},    // in another case
      {0, 2, false, false},  // two parameters and one
      {2, 3, true, false},   // the return type alone differs
      {0, 4, false, false},  // a function and a procedure
      {2, 6, true, false},   // one parameter each, a default that reads like a second
      {0, 6, false, false},
      {7, 8, true, false},   // no parameters
      {2, 7, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(maySignAlike(symbols[c.a], symbols[c.b]), c.mayAlike) << c.a << " " << c.b;
    EXPECT_EQ(maySignAlike(symbols[c.b], symbols[c.a]), c.mayAlike) << c.b << " " << c.a;
    EXPECT_EQ(signatureKey(symbols[c.a]) == signatureKey(symbols[c.b]), c.sameSignature) << c.a << " " << c.b;
  }
}

// Within a run that keeps its units' sights, a symbol made for one word alone (here in a slot that
// the next word's symbol takes) is written anew each time, not read from what the run kept.
TEST(CallOverloads, ASignatureOfAWordsOwnSymbolIsWrittenForIt) {
  const auto parse = parser::runDesignFileParser("p.vhd", kPackage);
  const std::vector<Symbol> symbols = packageSymbols(*parse);
  const UnitSightsKept run;
  ResolvedRequest resolved;
  ASSERT_EQ(symbols.size(), 9u);
  std::vector<Symbol> slot{symbols[2]};
  EXPECT_EQ(seenSignatureKey(&resolved, slot[0]), signatureKey(symbols[2]));
  slot[0] = symbols[4];
  EXPECT_EQ(seenSignatureKey(&resolved, slot[0]), signatureKey(symbols[4]));
}

}  // namespace
}  // namespace corvane::services
