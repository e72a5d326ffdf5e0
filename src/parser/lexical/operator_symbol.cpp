#include "parser/lexical/operator_symbol.h"

#include <array>

#include "parser/kernel/token.h"
#include "parser/lexical/folded_match.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

// In order of trial: a symbol stands before every shorter symbol that is a prefix of it.
constexpr std::array<std::string_view, 35> kOperatorSymbols = {
    "**",  "abs", "not", "*",   "/=",  "/",   "mod",  "rem",  "+",   "-",  "sll", "srl",
    "sla", "sra", "rol", "ror", "=",   "<=",  "<",    ">=",   ">",   "and", "or", "nand",
    "nor", "xor", "xnor", "&",  "?/=", "?=",  "?<=",  "?<",   "?>=", "?>", "??",
};
constexpr uint32_t kLongestSymbol = 4;

struct SymbolTable {
  std::array<Token, kOperatorSymbols.size()> tokens;
  ExpSet all;
};

const SymbolTable& symbolTable() {
  static const SymbolTable kTable = [] {
    SymbolTable t{};
    for (size_t i = 0; i < kOperatorSymbols.size(); ++i) {
      t.tokens[i] = makeToken(kOperatorSymbols[i]);
      t.all.add(t.tokens[i].id);
    }
    return t;
  }();
  return kTable;
}

}  // namespace

bool isOperatorSymbol(std::string_view text) {
  uint32_t bytes = 0, codePoints = 0;
  for (const Token& t : symbolTable().tokens)
    if (matchFolded(text, 0, t.text, bytes, codePoints) && bytes == text.size()) return true;
  return false;
}

Outcome parseOperatorSymbol(Parser& p, std::string_view& symbol) {
  if (matchTok(p, Tok::Quote) == EmptyError) return EmptyError;
  const SymbolTable& table = symbolTable();
  for (const Token& t : table.tokens) {
    uint32_t bytes, codePoints;
    if (!matchFolded(p.text, p.s.off, t.text, bytes, codePoints)) continue;
    symbol = p.text.substr(p.s.off, bytes);
    p.s.off += bytes;  // a matching chunk holds no tab or line feed
    p.s.col += codePoints;
    if (matchTok(p, Tok::Quote) == EmptyError) return ConsumedError;
    return ConsumedOk;
  }
  p.failChunk(kLongestSymbol, table.all);
  return ConsumedError;
}

}  // namespace corvane::parser
