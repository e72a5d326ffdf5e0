#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane::parser {

// Where the "(" group at a place closes when the text is read from that "(" on, with strings,
// extended identifiers and comments read past as the lexer reads them, for a plain count of
// parentheses. Up to the next ";", "%" or the end of the input. A character literal holding a
// parenthesis or a quoting character is read as one where no tick can stand (after "(", an
// operator or a reserved word), and as a tick where no character literal can (after a name, a
// literal or a ")"); where it may be either (after "range", a tick, a letter above ASCII ...), it
// ends the group with "unknown", unless more groups are open inside it there than a parse may nest
// (then it never closes).
//
// The places asked about lie in one another's strings and comments (a recovery skip steps into a
// string one character at a time), so no single reading of the text serves them all. One pass
// reads every start at once: the readings that are in the same lexical state at a place read the
// rest alike, so there are never more than a few, and each keeps the groups still open in it.
// Readings that meet again share their future, and a ")" closes the innermost open group of each,
// so the work stays linear in the text however the places are asked.
class GroupCloses {
 public:
  GroupCloses() { reset({}, 0); }
  // ";", "%" or the end of the input comes first, or more groups open inside than a parse may nest
  static constexpr uint32_t kNeverClosed = UINT32_MAX;
  static constexpr uint32_t kUnknownClose = UINT32_MAX - 1;  // text the count cannot tell comes first

  // Starts over on `text`; nothing before `from` is asked about.
  void reset(std::string_view text, uint32_t from);
  // The offset of the ")" that closes the "(" at `off`, or one of the two marks (also where no "("
  // stands at `off`). Only places the pass covers may be asked about; one before them needs a reset.
  uint32_t closeOf(uint32_t off);
  bool covers(uint32_t off) const { return off >= from_; }

 private:
  // The lexical states a reading can be in at a place. Plain text comes in four kinds, by what a
  // quote there may be; a comment keeps the kind its reading had before it. A reading in a comment
  // opener's or closer's second character is in a state of its own, so that "/*/" does not close.
  enum State : uint8_t {
    NoPrefix,     // plain text where a quote begins a character literal
    AfterPrefix,  // plain text where a quote may be a tick or begin a character literal
    AfterName,    // plain text after a word: the word tells which
    TickOnly,     // plain text after a literal or a ")", where a quote is a tick
    InString,
    InExtendedIdentifier,
    CharacterBody,  // the character and the closing quote of a character literal
    CharacterEnd,
    // A comment for each plain kind a reading may come back to (NoPrefix, AfterPrefix, TickOnly).
    InLineComment,
    BlockOpening = InLineComment + 3,
    InBlockComment = BlockOpening + 3,
    BlockClosing = InBlockComment + 3,
    kStates = BlockClosing + 3
  };
  static constexpr uint32_t kNone = UINT32_MAX;
  static constexpr uint32_t kPending = UINT32_MAX - 2;

  struct Group {
    uint32_t open;
    uint32_t close;  // kPending while open in some reading
  };
  // The open groups of one or more readings: the groups opened since they met (innermost last),
  // above the open groups of each reading that met here.
  struct Node {
    std::vector<uint32_t> groups;  // indices into groups_
    std::vector<uint32_t> below;   // nodes
    uint32_t next = kNone;         // scratch: what the node became after a ")"
  };

  void step();
  void finish();
  uint32_t newNode();
  void freeNode(uint32_t node);
  uint32_t push(uint32_t node, uint32_t group);
  uint32_t merge(uint32_t a, uint32_t b);
  uint32_t closeOne(uint32_t node, uint32_t at);
  void markAll(uint32_t node, uint32_t mark);
  void markUnknown(uint32_t node);
  bool nothingOpen() const;

  std::string_view text_;
  uint32_t from_ = 0;
  uint32_t pos_ = 0;  // the text is read up to here
  // The open groups of the readings in each state, or kNone (see reset).
  uint32_t readings_[kStates];
  std::vector<Group> groups_;  // by opening offset
  std::vector<Node> nodes_;
  std::vector<uint32_t> freeNodes_;
  struct Visit {
    uint32_t node;
    bool passedOn;  // the node had no group of its own and handed the ")" to those below
  };
  std::vector<Visit> visits_;
  std::vector<uint32_t> work_;
  struct Deep {
    uint32_t node;
    uint64_t above;  // groups open above the node's own in its readings
  };
  std::vector<Deep> deepWork_;
};

}  // namespace corvane::parser
