/*
 * Reads the root of a name, and two narrower forms built from identifiers. A simple name is an
 * identifier with selections and attributes only, collected in a local vector and copied to the
 * arena at the end; a parenthesised type mark wraps a simple name and leaves its outermost ")" to
 * the caller.
 */
#include "parser/kernel/small_vector.h"
#include "parser/expressions/names.h"

#include <string>
#include <vector>

#include "parser/lexical/char_literal.h"
#include "parser/lexical/delimited.h"
#include "parser/expressions/external_name.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/labels.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/word.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

using syntax::NameRoot;

Outcome identifierRoot(Parser& p, NameRoot& root) {
  std::string_view name;
  Outcome r = parseIdentifier(p, name);
  if (isOk(r)) root = syntax::NameRootIdent{name};
  return r;
}

// Segments follow each other without a separator (two literals apart are two tokens), so the text is joined in the arena only
// when there is more than one.
Outcome stringRoot(Parser& p, NameRoot& root) {
  std::string_view first;
  SmallVector<std::string_view> more;
  Seq seq(p);
  if (!seq(quotedText(p, first))) return seq.fail();
  if (!seq(quotedPieceList(p, more, quotedText))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  std::string_view text = first;
  if (!more.empty()) {
    std::string joined(first);
    for (std::string_view piece : more) joined += piece;
    // `joined` dies with this block, so its text must move to the arena before a view of it is
    // kept. A single segment needs no copy and keeps the view that quotedText gave.
    text = p.arena->copyText(joined);
  }
  root = syntax::NameRootString{text};
  return seq.ok();
}

Outcome characterRoot(Parser& p, NameRoot& root) {
  char32_t c = 0;
  Seq seq(p);
  if (!seq(charLiteralLexeme(p, c))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  root = syntax::NameRootChar{c};
  return seq.ok();
}

// "." and an identifier, or "'" and an attribute word.
Outcome nameSuffix(Parser& p, SmallVector<syntax::NameModifier>& suffixes) {
  auto selection = [&](Parser& q) {
    std::string_view name;
    Seq seq(q);
    if (!seq(lexemeToken(q, Tok::Dot))) return seq.fail();
    // Only an identifier may follow the "." here, whereas a selection in a full name takes any
    // name root.
    if (!seq(parseIdentifier(q, name))) return seq.fail();
    suffixes.push_back(syntax::NameModifierSelected{syntax::NameRootIdent{name}});
    return seq.ok();
  };
  auto attribute = [&](Parser& q) {
    std::string_view word;
    Seq seq(q);
    if (!seq(matchTok(q, Tok::Tick))) return seq.fail();
    if (!seq(spaceConsumer(q))) return seq.fail();
    if (!seq(wordText(q, word))) return seq.fail();
    if (!seq(spaceConsumer(q))) return seq.fail();
    // The argument stays null because none is read: a "(" after the attribute ends the simple name
    // and is left to the caller.
    suffixes.push_back(syntax::NameModifierAttribute{word, nullptr});
    return seq.ok();
  };
  return alt(p, selection, attribute);
}

}  // namespace

Outcome parseNameRoot(Parser& p, NameRoot& root) {
  return label(p, labelItem(Label::NameRoot), [&](Parser& q) {
    return alt(
        q, [&](Parser& r) { return identifierRoot(r, root); }, [&](Parser& r) { return stringRoot(r, root); },
        [&](Parser& r) { return characterRoot(r, root); },
        [&](Parser& r) {
          std::string_view text;
          const Outcome res = parseExternalName(r, text);
          // An external name has no root kind of its own; its whole text, from "<<" to ">>", is
          // kept as an identifier.
          if (isOk(res)) root = syntax::NameRootIdent{text};
          return res;
        });
  });
}

Outcome parseSimpleName(Parser& p, syntax::Name& name) {
  std::string_view first;
  SmallVector<syntax::NameModifier> suffixes;
  Seq seq(p);
  if (!seq(parseIdentifier(p, first))) return seq.fail();
  if (!seq(many(p, [&](Parser& q) { return nameSuffix(q, suffixes); }))) return seq.fail();
  // `lib.pkg.t'base` gives the root `lib` and three suffixes: selections of `pkg` and `t`, then
  // the attribute `base`. `name` is written only once all of them are read.
  name = syntax::Name{syntax::NameRootIdent{first}, p.arena->copyList(suffixes)};
  return seq.ok();
}

Outcome parseTypeMark(Parser& p, syntax::Name& name) {
  // Each further "(" is one more recursive call, so the guard bounds the stack depth on input such
  // as a long run of "(".
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!p.atEnd() && p.peek() == '(') {
    // The inner call leaves its ")" unread, so this level closes it and leaves its own. For
    // `((t))` the outer call reads "(", the inner one "(" and `t`, then the outer one the first
    // ")"; the second remains for the caller.
    if (!seq(parseTypeMark(p, name)) || !seq(symbol(p, Tok::RParen))) return seq.fail();
    return seq.ok();
  }
  if (!seq(parseSimpleName(p, name))) return seq.fail();
  return seq.ok();
}

}  // namespace corvane::parser
