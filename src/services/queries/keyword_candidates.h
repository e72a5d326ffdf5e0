#pragma once

// The reserved words in the order in which completion offers them. The order
// is fixed (editors and users rely on a stable list), not alphabetical; the words
// reserved later come last.

#include <array>
#include <string_view>

namespace corvane::services {

inline constexpr std::array<std::string_view, 95> kKeywordCompletionOrder = {
    "attribute", "after",     "access",    "reject",   "component", "next",     "if",        "begin",
    "library",   "ror",       "function",  "return",   "with",      "not",      "srl",       "elsif",
    "xor",       "exit",      "abs",       "sra",      "body",      "null",     "wait",      "to",
    "use",       "severity",  "nor",       "and",      "process",   "report",   "mod",       "variable",
    "alias",     "sla",       "array",     "inout",    "downto",    "of",       "block",     "shared",
    "guarded",   "open",      "new",       "case",     "loop",      "map",      "subtype",   "when",
    "then",      "in",        "others",    "while",    "end",       "range",    "else",      "rem",
    "until",     "package",   "is",        "assert",   "units",     "procedure", "or",       "record",
    "nand",      "architecture", "inertial", "select", "buffer",    "type",     "configuration", "sll",
    "transport", "xnor",      "for",       "entity",   "generate",  "file",     "constant",  "out",
    "signal",    "on",        "rol",       "generic",  "port",     "bus",      "disconnect", "group",
    "impure",    "label",     "linkage",   "literal",  "postponed", "pure",    "register"};

}  // namespace corvane::services
