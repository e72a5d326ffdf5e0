#pragma once

#include <cstddef>
#include <cstdint>

#include "parser/kernel/items.h"
#include "parser/kernel/parser.h"

namespace corvane::parser {

// The labels that name a class of input in syntax errors. Each label also has its
// "the rest of ..." companion (itemInfo(id).restOf).
enum class Label : uint8_t {
  Term,                       // "term": the primary of an expression
  Integer,                    // "integer"
  Float,                      // "float": the abstract literal
  NumericCharacter,           // "numeric character"
  Character,                  // "character": any one character
  NameRoot,                   // "Name root"
  WhiteSpace,                 // "white space"
  ArchitectureBodyStatement,  // "Architecture body statement"
  Class,                      // "Class": an unexpected item, the word that names no entity class
  Count
};

// The table behind `labelItem`, interned once.
const ItemId* labelItemTable();

// Looked up on many failure paths: inline, with the table fetched once.
inline ItemId labelItem(Label l) {
  static const ItemId* const table = labelItemTable();
  return table[static_cast<size_t>(l)];
}

// Messages of parsers that give up explicitly.
enum class Msg : uint8_t {
  Thing,                        // "thing"
  ArchTopTermConsume,           // "arch top termconsume"
  NoTermConsume,                // "no term consume"
  ErrorParsingPrefixOperator,   // "Error parsing prefix operator"
  ErrorParsingOperator,         // "Error parsing operator"
  ErrorParsingSymbolOperator,   // "Error parsing symbol operator"
  Count
};

// The table behind `messageId`, interned once.
const MessageId* messageIdTable();

inline MessageId messageId(Msg m) {
  static const MessageId* const table = messageIdTable();
  return table[static_cast<size_t>(m)];
}

// Fails without consuming, at the current position, with the one message.
inline Outcome failWith(Parser& p, Msg m) { return p.failMessage(messageId(m)); }

// Stand-ins for terminators and stop parsers that must never match: the top level of a file
// has no item terminator, case alternatives have none either, and entity statements have no
// resynchronisation point of their own.
inline Outcome failArchTopTermConsume(Parser& p) { return failWith(p, Msg::ArchTopTermConsume); }
inline Outcome failNoTermConsume(Parser& p) { return failWith(p, Msg::NoTermConsume); }
inline Outcome failThing(Parser& p) { return failWith(p, Msg::Thing); }

}  // namespace corvane::parser
