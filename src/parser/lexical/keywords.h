#pragma once

#include "parser/kernel/parser.h"
#include "parser/lexical/keyword_texts.h"

namespace corvane::parser {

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
Outcome keywordStopSet(Parser& p, KeywordStopSet set);

// Where a design unit may begin: at the end of the input (empty success) or at a design-unit
// keyword (consumed, like `keywordStopSet(p, DesignUnitStart)`).
Outcome designUnitStop(Parser& p);

}  // namespace corvane::parser
