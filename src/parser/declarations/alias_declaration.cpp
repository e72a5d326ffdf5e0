/*
 * Reads an alias declaration under keyword recovery: once "alias" is read, the body runs from the
 * designator to ";" and any failure in it is handled by the recovery wrapper. The designator is
 * either an identifier or a quoted operator symbol, and both end up as plain text in the same name
 * field.
 */
#include "parser/declarations/alias_declaration.h"

#include "parser/declarations/default_value.h"
#include "parser/expressions/expression.h"
#include "parser/expressions/signature.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/lexeme.h"
#include "parser/lexical/operator_symbol.h"
#include "parser/lexical/space_consumer.h"
#include "parser/recovery/keyword_item.h"

namespace corvane::parser {
namespace {

// The alias of an operator ("and" in quotes) is named by the symbol with its quotes, as written.
Outcome parseAliasDesignator(Parser& p, std::string_view& name) {
  // The end test must come first, as peek needs a character to look at.
  if (p.atEnd() || p.peek() != '"') return parseIdentifier(p, name);
  const uint32_t start = p.s.off;
  std::string_view symbol;
  Seq seq(p);
  if (!seq(parseOperatorSymbol(p, symbol))) return seq.fail();
  // Cut from the source before the blanks are skipped, so the name holds none of them. For "and"
  // in quotes at offset 10 the position afterwards is 15, and the name is the 5 characters from
  // 10, quotes included.
  name = p.text.substr(start, p.s.off - start);
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

// Everything after "alias", its ";" included.
Outcome parseAliasBody(Parser& p, syntax::AliasDecl& out) {
  // Clears the node so that a type or signature the source leaves out does not keep an earlier
  // value.
  out = syntax::AliasDecl{};
  Seq seq(p);
  if (!seq(parseAliasDesignator(p, out.aliasName)) || !seq(parseAliasSubtypeIndication(p, out.aliasType)) ||
      !seq(reservedKw(p, Kw::Is)) || !seq(parseExpression(p, out.aliasedName)) ||
      !seq(parseSignature(p, out.aliasSignature)) || !seq(symSemicolonTerm(p)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseAliasDeclaration(Parser& p, KeywordStopSet stop, syntax::Opt<syntax::AliasDecl>& out) {
  return recoverAfterKeyword(p, Kw::Alias, keywordStop(stop), out, parseAliasBody);
}

}  // namespace corvane::parser
