#include "parser/recovery/group_closes.h"

#include <algorithm>

#include "parser/kernel/parser.h"
#include "parser/lexical/char_classes.h"
#include "parser/lexical/lexeme_bounds.h"
#include "parser/lexical/reserved_words.h"

namespace corvane::parser {
namespace {

// A character literal holding a parenthesis, ";" or a quoting character: after a prefix the text
// alone does not tell it from a tick (an attribute or a qualified expression) and what follows it.
bool countsAsParenthesis(std::string_view t, size_t i) {
  const unsigned char c = byteAt(t, i + 1);
  return isOneByteCharacterLiteralAt(t, i) &&
         (c == '(' || c == ')' || c == ';' || c == kStringQuote || c == '%' || c == kExtendedIdentifierMark);
}

// Whether a character literal, and never a tick, may follow this character: it ends no name,
// literal or parenthesised part that an attribute or a qualified expression could have as prefix.
bool endsNoPrefix(unsigned char c) {
  switch (c) {
    case ',': case '=': case '<': case '>': case '+': case '-': case '*': case '/': case '&': case '|': case ':':
    case '.':
      return true;
    default:
      return false;
  }
}

// What a quote holding a parenthesis or a quoting character is where a reading read the word
// ending at `end` last (blanks aside). No character literal follows a name or a literal in an
// expression, and no tick follows a reserved word, except "range" (as in "x'range'(...)" and
// "range 'a' to 'z'").
enum class Quote : uint8_t { Character, Either, Tick };

Quote quoteAfterWord(std::string_view t, size_t end) {
  while (end > 0 && isAsciiBlank(static_cast<unsigned char>(t[end - 1]))) --end;
  size_t begin = end;
  while (begin > 0 && isAsciiWordByte(static_cast<unsigned char>(t[begin - 1]))) --begin;
  // A letter above ASCII may belong to the word.
  if (begin == end || (begin > 0 && static_cast<unsigned char>(t[begin - 1]) >= 0x80)) return Quote::Either;
  const std::string_view word = t.substr(begin, end - begin);
  if (!isReservedAsciiIn(ReservedSet::Identifiers, word)) return Quote::Tick;
  // The one reserved word an attribute designator may be.
  return isReservedAsciiIn(ReservedSet::AttributeDesignators, word) ? Quote::Character : Quote::Either;
}

}  // namespace

void GroupCloses::reset(std::string_view text, uint32_t from) {
  text_ = text;
  from_ = pos_ = from;
  std::fill(std::begin(readings_), std::end(readings_), kNone);
  groups_.clear();
  // Memory of one pathological stretch is not kept for the rest of the parse.
  if (groups_.capacity() > (1u << 16)) groups_.shrink_to_fit();
  if (nodes_.size() > 1024) nodes_.clear();
  freeNodes_.clear();
  for (uint32_t n = 0; n < nodes_.size(); ++n) freeNode(n);
}

bool GroupCloses::nothingOpen() const {
  return std::all_of(std::begin(readings_), std::end(readings_), [](uint32_t r) { return r == kNone; });
}

uint32_t GroupCloses::closeOf(uint32_t off) {
  if (off >= pos_ && nothingOpen()) {
    // No reading holds an open group, so the text up to here matters to no group from here on.
    groups_.clear();
    from_ = pos_ = off;
  }
  while (pos_ <= off && pos_ < text_.size()) step();
  const auto it = std::lower_bound(groups_.begin(), groups_.end(), off,
                                   [](const Group& g, uint32_t o) { return g.open < o; });
  if (it == groups_.end() || it->open != off) return kUnknownClose;
  const size_t index = static_cast<size_t>(it - groups_.begin());
  while (groups_[index].close == kPending && pos_ < text_.size()) step();
  if (groups_[index].close == kPending) finish();
  return groups_[index].close == kPending ? kUnknownClose : groups_[index].close;
}

void GroupCloses::step() {
  const std::string_view t = text_;
  const size_t i = pos_++;
  const unsigned char c = static_cast<unsigned char>(t[i]);
  uint32_t next[kStates];
  std::fill(std::begin(next), std::end(next), kNone);

  // Plain text: a reading may begin at any place, so a "(" here opens a group even where no
  // reading came so far. The kinds of plain text differ only at a quote holding a parenthesis or
  // a quoting character, and in the kind a comment comes back to.
  const uint32_t bare = readings_[NoPrefix];
  const uint32_t prefixed = readings_[AfterPrefix];
  const uint32_t named = readings_[AfterName];
  const uint32_t ticked = readings_[TickOnly];
  auto all = [&] { return merge(merge(bare, prefixed), merge(named, ticked)); };
  // The kind of plain text after a word, by what a quote there is.
  auto kindAfterWord = [&] {
    const Quote q = quoteAfterWord(t, i);
    return q == Quote::Character ? NoPrefix : q == Quote::Tick ? TickOnly : AfterPrefix;
  };
  // The states of the comment beginning here, each for the plain kind its readings come back to.
  auto enterComment = [&](uint32_t first) {
    next[first] = bare;
    next[first + 1] = prefixed;
    next[first + 2] = ticked;
    if (named != kNone) {
      const State kind = kindAfterWord();
      const uint32_t at = first + (kind == NoPrefix ? 0 : kind == AfterPrefix ? 1 : 2);
      next[at] = merge(next[at], named);
    }
  };
  if (c == '(') {
    const uint32_t group = static_cast<uint32_t>(groups_.size());
    groups_.push_back({static_cast<uint32_t>(i), kPending});
    next[NoPrefix] = push(all(), group);
  } else if (c == ')') {
    uint32_t left = kNone;
    for (uint32_t r : {bare, prefixed, named, ticked})
      if (r != kNone) left = merge(left, closeOne(r, static_cast<uint32_t>(i)));
    next[TickOnly] = left;
  } else if (c == ';' || c == '%') {
    // No expression reads past either: ";" ends it, and "%" is no VHDL text.
    for (uint32_t r : {bare, prefixed, named, ticked}) markAll(r, kNeverClosed);
  } else if (countsAsParenthesis(t, i)) {
    uint32_t literal = bare;  // no prefix a tick could follow: a character literal
    uint32_t tick = ticked;   // what follows a tick is plain text
    markUnknown(prefixed);
    if (named != kNone) {
      switch (kindAfterWord()) {
        case NoPrefix: literal = merge(literal, named); break;
        case TickOnly: tick = merge(tick, named); break;
        default: markUnknown(named); break;
      }
    }
    next[CharacterBody] = literal;
    next[AfterPrefix] = tick;
  } else if (isAsciiBlank(c)) {
    next[NoPrefix] = bare;
    next[AfterPrefix] = prefixed;
    next[AfterName] = named;
    next[TickOnly] = ticked;
  } else if (startsLineComment(t, i)) {
    enterComment(InLineComment);
  } else if (startsBlockComment(t, i)) {
    enterComment(BlockOpening);
  } else {
    State to = endsNoPrefix(c) ? NoPrefix : isAsciiWordByte(c) ? AfterName : AfterPrefix;
    if (c == kStringQuote) to = InString;
    if (c == kExtendedIdentifierMark) to = InExtendedIdentifier;
    next[to] = all();
  }

  // Readings in literals and comments, and back in plain text after them.
  auto carry = [&](uint32_t from, uint32_t to) {
    if (readings_[from] != kNone) next[to] = merge(next[to], readings_[from]);
  };
  carry(InString, c == kStringQuote ? TickOnly : InString);
  carry(InExtendedIdentifier, c == kExtendedIdentifierMark ? TickOnly : InExtendedIdentifier);
  carry(CharacterBody, CharacterEnd);
  carry(CharacterEnd, TickOnly);
  static constexpr State kBack[3] = {NoPrefix, AfterPrefix, TickOnly};
  for (uint32_t k = 0; k < 3; ++k) {
    carry(InLineComment + k, endsLineComment(c) ? static_cast<uint32_t>(kBack[k]) : InLineComment + k);
    carry(BlockOpening + k, InBlockComment + k);
    carry(InBlockComment + k, endsBlockComment(t, i) ? BlockClosing + k : InBlockComment + k);
    carry(BlockClosing + k, kBack[k]);
  }
  std::copy(std::begin(next), std::end(next), std::begin(readings_));
}

// The end of the input: whatever is still open never closes.
void GroupCloses::finish() {
  for (uint32_t& r : readings_) {
    markAll(r, kNeverClosed);
    r = kNone;
  }
}

uint32_t GroupCloses::newNode() {
  if (!freeNodes_.empty()) {
    const uint32_t n = freeNodes_.back();
    freeNodes_.pop_back();
    return n;
  }
  nodes_.emplace_back();
  return static_cast<uint32_t>(nodes_.size() - 1);
}

void GroupCloses::freeNode(uint32_t node) {
  nodes_[node].groups.clear();
  nodes_[node].below.clear();
  freeNodes_.push_back(node);
}

uint32_t GroupCloses::push(uint32_t node, uint32_t group) {
  if (node == kNone) node = newNode();
  nodes_[node].groups.push_back(group);
  return node;
}

// The readings of `a` and of `b` read on alike from here.
uint32_t GroupCloses::merge(uint32_t a, uint32_t b) {
  if (a == kNone) return b;
  if (b == kNone) return a;
  if (nodes_[a].groups.empty()) {
    nodes_[a].below.push_back(b);
    return a;
  }
  if (nodes_[b].groups.empty()) {
    nodes_[b].below.push_back(a);
    return b;
  }
  const uint32_t m = newNode();
  nodes_[m].below.push_back(a);
  nodes_[m].below.push_back(b);
  return m;
}

// A ")" at `at` in the readings of `node`: each closes its innermost open group. Returns what is
// left open (kNone when nothing). A node without groups of its own always has two or more below
// it, so the nodes passed through never outnumber the groups closed.
uint32_t GroupCloses::closeOne(uint32_t node, uint32_t at) {
  visits_.clear();
  visits_.push_back({node, false});
  for (size_t k = 0; k < visits_.size(); ++k) {
    Node& n = nodes_[visits_[k].node];
    if (!n.groups.empty()) {
      groups_[n.groups.back()].close = at;
      n.groups.pop_back();
      continue;
    }
    visits_[k].passedOn = true;
    for (uint32_t b : n.below) visits_.push_back({b, false});
  }
  // Below before above: drop what emptied, and let a node left with no group and one node below
  // give way to it.
  for (size_t k = visits_.size(); k-- > 0;) {
    const uint32_t id = visits_[k].node;
    Node& n = nodes_[id];
    if (visits_[k].passedOn) {
      size_t kept = 0;
      for (uint32_t b : n.below)
        if (nodes_[b].next != kNone) n.below[kept++] = nodes_[b].next;
      n.below.resize(kept);
    }
    uint32_t becomes = id;
    if (n.groups.empty() && n.below.size() <= 1) {
      becomes = n.below.empty() ? kNone : n.below.front();
      freeNode(id);
    }
    nodes_[id].next = becomes;
  }
  return nodes_[node].next;
}

// Text the count cannot tell: a group stays open in the reading across it, and how far is
// unknown. Only a group with more open inside it than a parse may nest never closes: no parse
// reads through them.
void GroupCloses::markUnknown(uint32_t node) {
  if (node == kNone) return;
  deepWork_.clear();
  deepWork_.push_back({node, 0});
  while (!deepWork_.empty()) {
    const auto [id, above] = deepWork_.back();
    deepWork_.pop_back();
    const std::vector<uint32_t>& own = nodes_[id].groups;
    for (size_t k = 0; k < own.size(); ++k) {
      const uint64_t openInside = above + (own.size() - k);  // the group and those inside it
      groups_[own[k]].close = openInside > kMaxNesting ? kNeverClosed : kUnknownClose;
    }
    for (uint32_t b : nodes_[id].below) deepWork_.push_back({b, above + own.size()});
    freeNode(id);
  }
}

void GroupCloses::markAll(uint32_t node, uint32_t mark) {
  if (node == kNone) return;
  work_.clear();
  work_.push_back(node);
  while (!work_.empty()) {
    const uint32_t id = work_.back();
    work_.pop_back();
    for (uint32_t g : nodes_[id].groups) groups_[g].close = mark;
    for (uint32_t b : nodes_[id].below) work_.push_back(b);
    freeNode(id);
  }
}

}  // namespace corvane::parser
