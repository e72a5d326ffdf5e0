#include "parser/kernel/small_vector.h"
#include "parser/expressions/name_suffixes.h"

#include <vector>

#include "parser/expressions/associations.h"
#include "parser/expressions/constraints.h"
#include "parser/expressions/expression.h"
#include "parser/kernel/expression_memo.h"
#include "parser/expressions/ranges.h"
#include "parser/expressions/signature.h"
#include "parser/kernel/unhinted.h"
#include "parser/recovery/empty_list.h"
#include "parser/lexical/runtime_choice.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/expressions/names.h"
#include "parser/lexical/reserved_words.h"
#include "parser/lexical/punctuation.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::NameModifier;

// "." (not the start of an operator) and a name root.
[[gnu::noinline]] Outcome parseSelection(Parser& p, SmallVector<NameModifier>& out) {
  Seq seq(p);
  syntax::NameRoot root{syntax::NameRootIdent{}};
  if (!seq(lexemeToken(p, Tok::Dot))) return seq.fail();
  if (!seq(parseNameRoot(p, root))) return seq.fail();
  out.push_back(syntax::NameModifierSelected{root});
  return seq.ok();
}

// "(" association list ")", given back whole on any failure so the slice can be tried.
[[gnu::noinline]] Outcome parseIndexOrCall(Parser& p, SmallVector<NameModifier>& out) {
  return attempt(p, [&](Parser& p) {
    Seq seq(p);
    syntax::PortMap arguments{};
    const syntax::Expression* only = nullptr;
    if (!seq(symbol(p, Tok::LParen))) return seq.fail();
    if (!seq(listOrRecordedEmpty(p, [&](Parser& q) { return parseNameAssociationList(q, arguments, only); })))
      return seq.fail();
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    out.push_back(syntax::NameModifierIndex{arguments});
    return seq.ok();
  });
}

// A discrete range given as a subtype indication: type mark "range" directed range
// (`positive range 1 to 2`). Given back whole on any failure; the slice keeps the range.
Outcome parseSubtypeRange(Parser& p, syntax::Range& out) {
  return attempt(p, [&](Parser& p) {
    std::string_view typeMark;
    Seq seq(p);
    if (!seq(parseSelectedTypeMark(p, typeMark))) return seq.fail();
    if (!seq(reservedKw(p, Kw::Range))) return seq.fail();
    if (!seq(parseDirectedRange(p, out))) return seq.fail();
    return seq.ok();
  });
}

// "(" directed range ")", or "(" subtype range ")".
[[gnu::noinline]] Outcome parseSliceSuffix(Parser& p, SmallVector<NameModifier>& out) {
  Seq seq(p);
  syntax::Range range{};
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  // The subtype form first; when it fails the plain range is read as if it had not been tried, so
  // the errors of ranges stay as they were.
  const State afterParenthesis = p.s;
  const Outcome subtypeRange = parseSubtypeRange(p, range);
  if (isOk(subtypeRange)) {
    seq(subtypeRange);
  } else {
    p.s = afterParenthesis;
    const Outcome plainRange = parseDirectedRange(p, range);
    if (plainRange == EmptyError) nameDelimiterAtEmptyElement(p, afterParenthesis);
    if (!seq(plainRange)) return seq.fail();
  }
  if (!seq(symbol(p, Tok::RParen))) return seq.fail();
  out.push_back(syntax::NameModifierSlice{range});
  return seq.ok();
}

// "'" and a designator (given back together when the word is missing or reserved), then the
// optional argument.
[[gnu::noinline]] Outcome parseAttribute(Parser& p, SmallVector<NameModifier>& out) {
  Seq seq(p);
  syntax::NameModifierAttribute attribute{};
  const Outcome head = attempt(p, [&](Parser& p) {
    Seq inner(p);
    if (!inner(symbol(p, Tok::Tick))) return inner.fail();
    if (!inner(checkNotReserved(p, ReservedSet::AttributeDesignators, attribute.attributeName))) return inner.fail();
    return inner.ok();
  });
  if (!seq(head)) return seq.fail();
  // A range is no value to index.
  const std::string_view name = attribute.attributeName;
  const bool range = isFoldedWord(name, "range") || isFoldedWord(name, "reverse_range");
  if (!seq(parseAttributeArgument(p, attribute.attributeArgument,
                                  range ? AfterValue::NotIndexable : AfterValue::Indexable)))
    return seq.fail();
  out.push_back(attribute);
  return seq.ok();
}

// A signature and the attribute of the one subprogram it names among overloads
// (`f[integer return bit]'a`); the tree keeps the attribute alone. Tried only at "[", and given
// back whole unless "'" follows the signature, so the signature of an alias stays the alias's.
[[gnu::noinline]] Outcome parseSignatureAttribute(Parser& p, SmallVector<NameModifier>& out) {
  const State start = p.s;
  const syntax::Signature* dropped = nullptr;
  if (!isOk(parseSignature(p, dropped)) || p.atEnd() || p.peek() != '\'') {
    p.s = start;
    return failWithoutTrace(p);
  }
  Seq seq(p);
  seq(ConsumedOk);
  if (!seq(parseAttribute(p, out))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseNameSuffixes(Parser& p, syntax::List<NameModifier>& out) {
  // Most names end without a suffix: then every form fails on the first character, without
  // consuming, and the repetition ends with their expected tokens as its hints.
  if (p.atEnd() || (p.peek() != '.' && p.peek() != '(' && p.peek() != '\'' && p.peek() != '[')) {
    static const ExpSet kSuffixStarts = [] {
      ExpSet s = ExpSet::of(token(Tok::Dot).id);
      s.add(token(Tok::LParen).id);
      s.add(token(Tok::Tick).id);
      return s;
    }();
    out = {};
    p.hintOne(kSuffixStarts);
    return EmptyOk;
  }
  MemoScope scope(p, Rereading::Yes);
  SmallVector<NameModifier> modifiers;
  const Outcome r = many(p, [&](Parser& p) {
    if (!p.atEnd() && p.peek() == '[') {
      const Outcome attributed = parseSignatureAttribute(p, modifiers);
      if (attributed != EmptyError) return attributed;
    }
    return choiceReserved(p, 4, [&](Parser& p, size_t form) {
      switch (form) {
        case 0: return parseSelection(p, modifiers);
        case 1: return parseIndexOrCall(p, modifiers);
        case 2: return parseSliceSuffix(p, modifiers);
        default: return parseAttribute(p, modifiers);
      }
    });
  });
  if (isOk(r)) out = p.arena->copyList(modifiers);
  return r;
}

Outcome parseName(Parser& p, syntax::Name& out) {
  MemoScope scope(p);
  Seq seq(p);
  if (!seq(parseNameRoot(p, out.root))) return seq.fail();
  if (!seq(parseNameSuffixes(p, out.suffixes))) return seq.fail();
  return seq.ok();
}

Outcome parseAttributeArgument(Parser& p, const syntax::Expression*& out, AfterValue after) {
  out = nullptr;
  const State start = p.s;
  return optional(p, [&](Parser& p) {
    Seq seq(p);
    if (!seq(parseOpenParenExpression(p, out))) return seq.fail();
    // A "," or a range after the first expression: the parenthesis indexes or slices the
    // attribute's value (`e'at(2 to 4)`, `t'at(2, 3)`) and is read as the next suffix.
    if (after == AfterValue::Indexable && !p.atEnd() &&
        (p.peek() == ',' || atKeyword(p, Kw::To) || atKeyword(p, Kw::Downto))) {
      out = nullptr;
      p.s = start;
      return failWithoutTrace(p);
    }
    if (!seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace corvane::parser
