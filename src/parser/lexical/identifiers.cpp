/*
 * Reads names and the forms built from them: selected names, optional names, lists, unit names and
 * enumeration literals. All of them go through parseIdentifier, which tries a basic word with
 * checkNotReserved and then an extended identifier. Each name is a view, and the white space after
 * it is consumed before the next piece is tried. Lists are gathered in a local buffer and copied
 * to the parser's arena once they are complete.
 */
#include "parser/kernel/small_vector.h"
#include "parser/lexical/identifiers.h"

#include <vector>

#include "parser/lexical/char_literal.h"
#include "parser/lexical/delimited.h"
#include "parser/lexical/lists.h"
#include "parser/lexical/with_span.h"
#include "parser/lexical/plain_word.h"
#include "parser/lexical/space_consumer.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/word.h"
#include "syntax/arena.h"

namespace corvane::parser {
namespace {

// `item` followed by the white space after it.
template <class F>
Outcome lexeme(Parser& p, F&& item) {
  Seq seq(p);
  if (!seq(item(p))) return seq.fail();
  if (!seq(spaceConsumer(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome checkNotReserved(Parser& p, ReservedSet set, std::string_view& word) {
  // Both the underscore and the reserved-word failures go back to this state, so they count as
  // empty although the word has been read.
  const State start = p.s;
  std::string_view read = set == ReservedSet::Identifiers ? plainWordAt(p) : std::string_view();
  bool reserved;
  // Only the Identifiers set tries the plain-word route; another set, or a place where no plain
  // word is found, leaves `read` empty and goes through wordText.
  if (!read.empty()) {  // read as the word before it, and looked up at most once
    reserved = plainWordIsReserved(p, read);
    advancePlain(p.s, static_cast<uint32_t>(read.size()));
    p.h = Hints();
  } else {
    if (wordText(p, read) != ConsumedOk) return EmptyError;
    reserved = isReservedIn(set, read);
  }
  // Tested before the reserved flag, so a misplaced underscore decides which error is reported.
  if (const size_t at = misplacedUnderscoreAt(p, start.off, read); at != std::string_view::npos)
    return failMisplacedUnderscore(p, start, read, at);
  if (reserved) {
    p.err = Err();
    // Taken before the state is reset below: for "signal" at offset 10 the error lies at 16 while
    // the parser returns to 10. parseIdentifier relies on this distance to recognise the failure.
    p.err.at = p.s;  // right after the word
    p.err.unexpected.kind = Unexpected::ReservedWord;
    p.err.unexpected.off = start.off;
    p.err.unexpected.ncp = p.s.col - start.col;  // a word holds no tab or line feed
    p.s = start;
    return EmptyError;
  }
  word = read;
  // The word has been consumed, so the result is ConsumedOk even when no white space follows it.
  return spaceConsumer(p) == ConsumedError ? ConsumedError : ConsumedOk;
}

Outcome parseIdentifier(Parser& p, std::string_view& name) {
  // The ordered choice of a plain word and an extended identifier, unrolled: a reserved word
  // fails past its end, which outweighs the extended identifier's failure at the start (that
  // form begins with a backslash, which no word does), so that attempt is left out.
  const State start = p.s;
  const Outcome r = checkNotReserved(p, ReservedSet::Identifiers, name);
  // Success, a consumed failure and an error beyond the start are final. Only an empty failure at
  // the start itself, such as at a backslash, goes on to the extended identifier.
  if (r != EmptyError || p.err.at.off > start.off) return r;
  return altRest(p, start, [&](Parser& q) { return lexeme(q, [&](Parser& r) { return identifierWord(r, name); }); });
}

Outcome parseSelectedIdentifier(Parser& p, std::string_view& name, bool* selected) {
  if (selected != nullptr) *selected = false;
  Seq seq(p);
  if (!seq(parseIdentifier(p, name))) return seq.fail();
  const auto selection = [&](Parser& q) {
    Seq inner(q);
    // Each round overwrites `name`, so work.pkg.rec ends with rec. The flag is set only after the
    // identifier behind the dot has been read.
    if (!inner(symbol(q, Tok::Dot)) || !inner(parseIdentifier(q, name))) return inner.fail();
    if (selected != nullptr) *selected = true;
    return inner.ok();
  };
  if (!seq(many(p, selection))) return seq.fail();
  return seq.ok();
}

Outcome parseOptionalName(Parser& p, syntax::Opt<std::string_view>& name) {
  std::string_view read;
  bool present = false;
  Outcome r = optional(p, [&](Parser& q) { return parseIdentifier(q, read); }, &present);
  // Assigned on every outcome, so an absent name clears whatever the caller had there.
  name = present ? syntax::Opt<std::string_view>(read) : syntax::Opt<std::string_view>();
  return r;
}

Outcome parseLocatedIdentifier(Parser& p, syntax::Spanned<std::string_view>& name) {
  return withSpan(p, name, parseIdentifier);
}

Outcome parseIdentifierList(Parser& p, syntax::List<std::string_view>& names) {
  SmallVector<std::string_view> read;
  Outcome r = nonEmptyCommaList(p, read, parseIdentifier);
  // The buffer is gone when this function returns, so the list needs its own copy in the arena; on
  // failure `names` is left alone.
  if (isOk(r)) names = p.arena->copyList(read);
  return r;
}

Outcome parseUnitDeclName(Parser& p, std::string_view& name) {
  Seq seq(p);
  if (!seq(parseIdentifier(p, name))) return seq.fail();
  if (!seq(lexemeToken(p, Tok::Equal))) return seq.fail();
  return seq.ok();
}

Outcome parseEnumerationLiteral(Parser& p, syntax::EnumerationLiteral& literal) {
  char32_t c = 0;
  std::string_view name;
  auto character = [&](Parser& q) { return lexeme(q, [&](Parser& r) { return charLiteralLexeme(r, c); }); };
  auto identifier = [&](Parser& q) { return parseIdentifier(q, name); };
  bool isCharacter = false;
  Outcome r = alt(
      p,
      [&](Parser& q) {
        Outcome rc = character(q);
        // The identifier is tried only after the character literal fails empty, so any other
        // result means that the character branch decided the outcome. The flag then tells which of
        // `c` and `name` holds the value.
        isCharacter = rc != EmptyError;
        return rc;
      },
      identifier);
  if (isOk(r)) literal = isCharacter ? syntax::EnumerationLiteral(c) : syntax::EnumerationLiteral(name);
  return r;
}

Outcome parseEnumerationLiterals(Parser& p, syntax::List<syntax::EnumerationLiteral>& literals) {
  std::vector<syntax::EnumerationLiteral> read;
  Seq seq(p);
  if (!seq(symbol(p, Tok::LParen))) return seq.fail();
  if (!seq(nonEmptyCommaList(p, read, parseEnumerationLiteral))) return seq.fail();
  literals = p.arena->copyList(read);
  return seq.ok();
}

}  // namespace corvane::parser
