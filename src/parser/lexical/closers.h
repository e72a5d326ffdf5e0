#pragma once

#include "parser/kernel/parser.h"

namespace corvane::parser {

// The constructs that end with "end", their keyword(s), an optional repeated name and ";".
enum class Construct : uint8_t {
  Case,          // "end" ("case?" | "case"), required
  Process,       // "end" "process", required
  Block,         // "end" "block", required
  Generate,      // "end" "generate", required
  Component,     // "end" "component", required
  Entity,        // "end" ["entity"]
  Architecture,  // "end" ["architecture"]
  PackageBody,   // "end" ["package" "body"]: both or neither
  Package,       // "end" ["package"]
  Context,       // "end" ["context"]
};

// "end" and the construct's keyword part. Without "end" it fails empty; after "end" a missing
// required keyword (or "body" after "package") fails after consuming; a missing optional keyword
// is an empty success that leaves it pending.
Outcome parseEndKeywords(Parser& p, Construct c);

// The whole closing line: the keyword part, an optional name (read, never compared with the
// construct's own name) and ";". The construct parsers read it last, and recovery hands it on
// as the closer of a broken construct.
Outcome parseEndStatement(Parser& p, Construct c);

inline Outcome parseEndCase(Parser& p) { return parseEndKeywords(p, Construct::Case); }
inline Outcome parseEndEntity(Parser& p) { return parseEndKeywords(p, Construct::Entity); }
inline Outcome parseEndArchitecture(Parser& p) { return parseEndKeywords(p, Construct::Architecture); }
inline Outcome parseEndPackageBody(Parser& p) { return parseEndKeywords(p, Construct::PackageBody); }
inline Outcome parseEndPackage(Parser& p) { return parseEndKeywords(p, Construct::Package); }

inline Outcome parseEndCaseSemicolon(Parser& p) { return parseEndStatement(p, Construct::Case); }
inline Outcome parseEndProcess(Parser& p) { return parseEndStatement(p, Construct::Process); }
inline Outcome parseEndBlock(Parser& p) { return parseEndStatement(p, Construct::Block); }
inline Outcome parseEndGenerate(Parser& p) { return parseEndStatement(p, Construct::Generate); }
inline Outcome parseEndComponent(Parser& p) { return parseEndStatement(p, Construct::Component); }
inline Outcome parseEndEntityStatement(Parser& p) { return parseEndStatement(p, Construct::Entity); }
inline Outcome parseEndArchitectureStatement(Parser& p) { return parseEndStatement(p, Construct::Architecture); }
inline Outcome parseEndPackageBodyStatement(Parser& p) { return parseEndStatement(p, Construct::PackageBody); }
inline Outcome parseEndPackageStatement(Parser& p) { return parseEndStatement(p, Construct::Package); }
inline Outcome parseEndContextStatement(Parser& p) { return parseEndStatement(p, Construct::Context); }

}  // namespace corvane::parser
