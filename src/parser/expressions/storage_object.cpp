#include "parser/kernel/small_vector.h"
#include "parser/expressions/storage_object.h"

#include "parser/expressions/expression.h"
#include "parser/expressions/memo.h"
#include "parser/expressions/ranges.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/tokens.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::AssignmentTarget;
using syntax::Expression;

// An expression, then what tells an index list from a slice.
Res parseIndexOrSlice(Parser& p, AssignmentTarget& out) {
  Seq seq(p);
  const Expression* first = nullptr;
  if (!seq(parseExpression(p, first))) return seq.fail();
  if (!seq(parseTargetSuffix(p, first, out))) return seq.fail();
  return seq.ok();
}

// "(" index or slice ")", else "." directly followed by an identifier.
Res parseStorageSuffix(Parser& p, SmallVector<AssignmentTarget>& suffixes) {
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        AssignmentTarget target{syntax::AssignmentTargetIndex{}};
        if (!seq(parseOpenParenIndexOrSlice(p, target))) return seq.fail();
        if (!seq(symbol(p, Tok::RParen))) return seq.fail();
        suffixes.push_back(target);
        return seq.ok();
      },
      [&](Parser& p) {
        Seq seq(p);
        std::string_view member;
        if (!seq(matchTok(p, Tok::Dot))) return seq.fail();
        if (!seq(parseIdentifier(p, member))) return seq.fail();
        suffixes.push_back(syntax::AssignmentTargetMember{member});
        return seq.ok();
      });
}

}  // namespace

Res parseStorageObject(Parser& p, syntax::StorageObject& out) {
  MemoScope scope(p);
  // A storage object is read where an expression could stand too (a formal, the prefix of a range
  // attribute); counting it as one level keeps the depth of what it contains the same on every path.
  TrackedNesting nesting(p, scope.memo());
  if (nesting.tooDeep()) return nesting.fail();
  Seq seq(p);
  SmallVector<AssignmentTarget> suffixes;
  if (!seq(parseIdentifier(p, out.objectName))) return seq.fail();
  if (!seq(many(p, [&](Parser& p) { return parseStorageSuffix(p, suffixes); }))) return seq.fail();
  out.targetSuffixes = p.arena->copyList(suffixes);
  return seq.ok();
}

Res parseOpenParenIndexOrSlice(Parser& p, AssignmentTarget& out) {
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(parseIndexOrSlice(p, out))) return seq.fail();
  return seq.ok();
}

Res parseTargetSuffix(Parser& p, const Expression* first, AssignmentTarget& out) {
  return alt(
      p,
      [&](Parser& p) {
        syntax::Range range{};
        const Res r = parseRange(p, first, range);
        if (isOk(r)) out = syntax::AssignmentTargetSlice{range};
        return r;
      },
      [&](Parser& p) {
        SmallVector<const Expression*> indices{first};
        const Res r = parseExpressionList(p, indices);
        if (isOk(r)) out = syntax::AssignmentTargetIndex{p.arena->copyList(indices)};
        return r;
      });
}

Res parseExpressionList(Parser& p, SmallVector<const Expression*>& list) {
  return many(p, [&](Parser& p) {
    Seq seq(p);
    const Expression* next = nullptr;
    if (!seq(symbol(p, Tok::Comma))) return seq.fail();
    if (!seq(parseExpression(p, next))) return seq.fail();
    list.push_back(next);
    return seq.ok();
  });
}

}  // namespace corvane::parser
