#pragma once

#include <array>
#include <cstdint>
#include <string_view>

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
  // declarations and units of later revisions
  Pure, Disconnect, Register, Protected, Context,
  // subprogram headers
  Parameter,
  // words older code may still use as names, read only where they stand (see wordKw)
  Postponed, Linkage, Group,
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
    "pure", "disconnect", "register", "protected", "context",
    "parameter",
    "postponed", "linkage", "group",
};

constexpr std::string_view keywordText(Kw k) { return kKeywordTexts[static_cast<size_t>(k)]; }

}  // namespace corvane::parser
