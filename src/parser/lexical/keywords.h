#pragma once

#include <cstdint>

#include "parser/kernel/parser.h"
#include "parser/kernel/token.h"

namespace corvane::parser {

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
