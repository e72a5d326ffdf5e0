#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

// The keyword texts the grammar hands to the reserved-word matcher, in lower case.
enum class Kw : uint8_t {
  // design units, context clauses, configurations
  Library, Package, Use, Architecture, Entity, Configuration, End, For, All, Is, Of,
  // architecture bodies, concurrent and generate statements
  Body, Begin, When, Elsif, Else, Generate, In, If, Case, Block, Component, With, Process, Function,
  // sequential statements and subprograms
  Procedure, CaseQuestion, Null, Return, Loop, While, Exit, Next, Severity, Report, Until, On, Wait, Then,
  Attribute, Assert, Select, Others,
  // declarations, interfaces, waveforms, file information
  Constant, Variable, Shared, Alias, Signal, File, Impure, Generic, After, Transport, Inertial, Reject,
  Guarded, AppendMode, WriteMode, ReadMode, Open, Bus, Port, New, Map,
  // types and ranges
  Type, Access, Record, Range, Array, Units, Subtype, To, Downto,
  // port modes ("in" is above)
  Buffer, Inout, Out,
  Count
};

inline constexpr std::array<std::string_view, static_cast<size_t>(Kw::Count)> kKeywordTexts = {
    "library", "package", "use", "architecture", "entity", "configuration", "end", "for", "all", "is", "of",
    "body", "begin", "when", "elsif", "else", "generate", "in", "if", "case", "block", "component", "with",
    "process", "function",
    "procedure", "case?", "null", "return", "loop", "while", "exit", "next", "severity", "report", "until", "on",
    "wait", "then", "attribute", "assert", "select", "others",
    "constant", "variable", "shared", "alias", "signal", "file", "impure", "generic", "after", "transport",
    "inertial", "reject", "guarded", "append_mode", "write_mode", "read_mode", "open", "bus", "port", "new", "map",
    "type", "access", "record", "range", "array", "units", "subtype", "to", "downto",
    "buffer", "inout", "out",
};

constexpr std::string_view keywordText(Kw k) { return kKeywordTexts[static_cast<size_t>(k)]; }


// The keywords that begin the items of declarative parts, statement lists and design files;
// they make up the stop sets of error recovery.
enum class Keyword : uint8_t {
  Begin, Signal, Constant, Component, Type, Subtype, Alias, File, Variable, End, Function,
  Entity, Architecture, Library, Use, Package, If, Case, Null, Return, For, Exit, Report, Assert,
};
inline constexpr unsigned kKeywordCount = 24;

const Token& keywordToken(Keyword k);

// `reserved` with the keyword's text.
Res keyword(Parser& p, Keyword k);

// The keywords with which the next item of a region (or the region's end) may begin.
enum class KeywordStopSet : uint8_t {
  ArchDeclItemStart,         // begin signal constant component type subtype alias file
  ProcessDeclItemStart,      // begin variable constant type subtype alias file
  PackageDeclItemStart,      // end constant component type subtype
  EntityDeclItemStart,       // end signal constant function type subtype alias file
  DesignUnitStart,           // entity architecture library use package
  SequentialStatementStart,  // if case null return for exit report assert
};

// Tries the members of the set in order; consumes the keyword that matched and the white space
// after it. When none matches, fails empty with the merged error of all members.
Res keywordStopSet(Parser& p, KeywordStopSet set);

// Where a design unit may begin: at the end of the input (empty success) or at a design-unit
// keyword (consumed, like `keywordStopSet(p, DesignUnitStart)`).
Res designUnitStop(Parser& p);

}  // namespace corvane::parser
