#include "parser/declarations/file_open_information.h"

#include "parser/expressions/expression.h"
#include "parser/lexical/keyword_choices.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "syntax/arena.h"

namespace corvane::parser {

Res parseFileOpenInformation(Parser& p, const syntax::FileOptional*& out) {
  out = nullptr;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    syntax::FileOptional info{};
    if (!seq(parseFileOpenKind(p, info.openKind))) return seq.fail();
    if (!seq(reservedKw(p, Kw::Is))) return seq.fail();
    if (!seq(parseExpression(p, info.logicalName))) return seq.fail();
    out = p.arena->make<syntax::FileOptional>(info);
    return seq.ok();
  });
}

}  // namespace corvane::parser
