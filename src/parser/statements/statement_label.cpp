/*
 * Reads a name and its ":" through one template, so that plain, located and alternative labels
 * share the same backtracking.
 */
#include "parser/statements/statement_label.h"

#include "parser/kernel/unhinted.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// `out` may already be written when the colon turns out to be missing, so its value counts only on
// success.
template <class Name>
Outcome labelAndColon(Parser& p, Outcome (*name)(Parser&, Name&), Name& out) {
  return attempt(p, [&](Parser& q) {
    Seq seq(q);
    if (!seq(name(q, out))) return seq.fail();
    if (!seq(lexemeToken(q, Tok::Colon))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseStatementLabel(Parser& p, std::string_view& name) { return labelAndColon(p, parseIdentifier, name); }

Outcome parseLocatedStatementLabel(Parser& p, syntax::Spanned<std::string_view>& label) {
  return labelAndColon(p, parseLocatedIdentifier, label);
}

Outcome parseAlternativeLabel(Parser& p, syntax::Opt<std::string_view>& label) {
  label = {};
  return unhinted(p, [&](Parser& q) {
    // A local takes the name first, so a word without a colon never reaches `label`.
    std::string_view read;
    const Outcome r = parseStatementLabel(q, read);
    if (isOk(r)) label = read;
    return r;
  });
}

}  // namespace corvane::parser
