/*
 * Reads an optional parenthesised architecture name, where the opening parenthesis decides whether
 * the rest is required.
 */
#include "parser/declarations/architecture_suffix.h"

#include "parser/lexical/identifiers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {

Outcome parseOptionalArchitectureSuffix(Parser& p, syntax::Opt<std::string_view>& architecture) {
  Seq seq(p);
  bool open = false;
  if (!seq(optional(p, [](Parser& q) { return symbol(q, Tok::LParen); }, &open))) return seq.fail();
  if (!open) return seq.ok();
  std::string_view name;
  if (!seq(parseIdentifier(p, name)) || !seq(symbol(p, Tok::RParen))) return seq.fail();
  // Stored only once ")" is read. Without a suffix, or after a failure, the caller's value is left
  // untouched.
  architecture = name;
  return seq.ok();
}

}  // namespace corvane::parser
