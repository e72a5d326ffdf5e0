#include "parser/kernel/small_vector.h"
#include "parser/expressions/storage_object.h"

#include "parser/expressions/expression.h"
#include "parser/expressions/ranges.h"
#include "parser/expressions/external_name.h"
#include "parser/kernel/expression_memo.h"
#include "parser/recovery/empty_list.h"
#include "parser/kernel/unhinted.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/operator_symbol.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::StorageSuffix;
using syntax::Expression;

// An expression, then what tells an index list from a slice.
Outcome parseIndexOrSlice(Parser& p, StorageSuffix& out) {
  Seq seq(p);
  const State start = p.s;
  const Expression* first = nullptr;
  if (!seq(parseExpression(p, first))) return seq.fail();
  if (!seq(parseTargetSuffix(p, start, first, out))) return seq.fail();
  return seq.ok();
}

// "(" index or slice ")", else "." and an identifier, as a name's selection reads them.
Outcome parseStorageSuffix(Parser& p, SmallVector<StorageSuffix>& suffixes) {
  return alt(
      p,
      [&](Parser& p) {
        Seq seq(p);
        StorageSuffix target{syntax::StorageSuffixIndex{}};
        if (!seq(parseOpenParenIndexOrSlice(p, target))) return seq.fail();
        if (!seq(symbol(p, Tok::RParen))) return seq.fail();
        suffixes.push_back(target);
        return seq.ok();
      },
      [&](Parser& p) {
        Seq seq(p);
        std::string_view member;
        if (!seq(matchTok(p, Tok::Dot)) || !seq(spaceConsumer(p))) return seq.fail();
        if (!seq(parseIdentifier(p, member))) return seq.fail();
        suffixes.push_back(syntax::StorageSuffixMember{member});
        return seq.ok();
      });
}

// Chains of at most this many suffixes are read again rather than remembered.
constexpr size_t kShortChain = 4;

// The suffixes of a target starting at boundary `k` of the remembered chain.
Outcome replayChain(Parser& p, ExpressionMemo* memo, const ChainMemo& chain, size_t k,
                syntax::List<StorageSuffix>& out) {
  if (memo && p.depth + chain.reach > memo->deepest) memo->deepest = p.depth + chain.reach;
  standForNesting(p, chain.reach);
  if (p.depth + chain.reach > kMaxNesting) p.nestingLimitHit = true;  // as the chain it stands for
  p.s = chain.end;
  p.err = chain.err;
  if (chain.failed) {
    p.h = chain.failedHints;
    return ConsumedError;
  }
  p.h = chain.hintsFrom(k);
  const size_t n = chain.iterations();
  if (k == n) {
    out = {};
    return EmptyOk;
  }
  out = {static_cast<const StorageSuffix*>(chain.items) + k, static_cast<uint32_t>(n - k)};
  return ConsumedOk;
}

// The suffixes of a target, as `many` over one suffix; a long chain is remembered. Inlined into
// both storage-object readers, as it was into the one before: it is on the path of every target
// and formal.
[[gnu::always_inline]] inline Outcome parseStorageSuffixes(Parser& p, ExpressionMemo* memo,
                                                       syntax::List<StorageSuffix>& out) {
  ChainMemo& chain = p.targetChain;
  if (const long k = chain.boundary(p.s.off, p.depth); k >= 0) return replayChain(p, memo, chain, k, out);
  const uint32_t depth = p.depth;
  const uint32_t outerDeepest = memo ? memo->deepest : 0;
  if (memo) memo->deepest = depth;
  SmallVector<StorageSuffix> suffixes;
  SmallVector<uint32_t> starts;
  Hints lastHints;
  bool emptySuccess = false;
  const Outcome r = many(p, [&](Parser& q) {
    starts.push_back(q.s.off);
    const Outcome res = parseStorageSuffix(q, suffixes);
    if (res == ConsumedOk) lastHints = q.h;
    if (res == EmptyOk) emptySuccess = true;
    return res;
  });
  const uint32_t reach = memo ? memo->deepest - depth : 0;
  if (memo && outerDeepest > memo->deepest) memo->deepest = outerDeepest;
  if (isOk(r)) out = p.arena->copyList(suffixes);
  if (starts.size() > kShortChain && !emptySuccess) {
    chain.valid = true;
    chain.depth = depth;
    chain.reach = reach;
    chain.starts.assign(starts.begin(), starts.end());
    chain.failed = !isOk(r);
    chain.end = p.s;
    chain.err = p.err;
    chain.failedHints = p.h;
    chain.lastHints = lastHints;
    chain.endHints = toHints(p.err, p.s);
    chain.items = isOk(r) ? out.items : nullptr;
  }
  return r;
}

// The object's name read by `root`, then its suffixes.
template <class Root>
Outcome parseStorageObjectFrom(Parser& p, Root&& root, syntax::StorageObject& out) {
  MemoScope scope(p);
  // A storage object is read where an expression could stand too (a formal, the prefix of a range
  // attribute); counting it as one level keeps the depth of what it contains the same on every path.
  TrackedNesting nesting(p, scope.memo());
  if (nesting.tooDeep()) return nesting.fail();
  Seq seq(p);
  if (!seq(root(p, out.objectName))) return seq.fail();
  if (!seq(parseStorageSuffixes(p, scope.memo(), out.targetSuffixes))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseStorageObject(Parser& p, syntax::StorageObject& out) {
  return parseStorageObjectFrom(p, [](Parser& q, std::string_view& name) { return parseIdentifier(q, name); }, out);
}

Outcome parseOperatorPrefixedStorageObject(Parser& p, syntax::StorageObject& out) {
  return parseStorageObjectFrom(
      p,
      [](Parser& q, std::string_view& name) {
        const State start = q.s;
        if (parseOperatorSymbol(q, name) != ConsumedOk || spaceConsumer(q) == ConsumedError || q.atEnd() ||
            q.peek() != '.') {
          q.s = start;
          return failWithoutTrace(q);
        }
        return ConsumedOk;
      },
      out);
}

Outcome parseExternalStorageObject(Parser& p, syntax::StorageObject& out) {
  return parseStorageObjectFrom(p, [](Parser& q, std::string_view& name) { return parseExternalName(q, name); }, out);
}

Outcome parseOpenParenIndexOrSlice(Parser& p, StorageSuffix& out) {
  Seq seq(p);
  out = syntax::StorageSuffixIndex{};
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(listOrRecordedEmpty(p, [&](Parser& q) { return parseIndexOrSlice(q, out); }))) return seq.fail();
  return seq.ok();
}

Outcome parseTargetSuffix(Parser& p, const State& firstStart, const Expression* first, StorageSuffix& out) {
  return alt(
      p,
      [&](Parser& p) {
        syntax::Range range{};
        const Outcome r = parseRange(p, firstStart, first, range);
        if (isOk(r)) out = syntax::StorageSuffixSlice{range};
        return r;
      },
      [&](Parser& p) {
        SmallVector<const Expression*> indices{first};
        const Outcome r = parseExpressionList(p, indices);
        if (isOk(r)) out = syntax::StorageSuffixIndex{p.arena->copyList(indices)};
        return r;
      });
}

Outcome parseExpressionList(Parser& p, SmallVector<const Expression*>& list) {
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
