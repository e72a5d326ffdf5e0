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
Res parseEndKeywords(Parser& p, Construct c);

// The whole closing line: the keyword part, an optional name (read, never compared with the
// construct's own name) and ";". The construct parsers read it last, and recovery hands it on
// as the closer of a broken construct.
Res parseEndStatement(Parser& p, Construct c);

inline Res parseEndCase(Parser& p) { return parseEndKeywords(p, Construct::Case); }
inline Res parseEndEntity(Parser& p) { return parseEndKeywords(p, Construct::Entity); }
inline Res parseEndArchitecture(Parser& p) { return parseEndKeywords(p, Construct::Architecture); }
inline Res parseEndPackageBody(Parser& p) { return parseEndKeywords(p, Construct::PackageBody); }
inline Res parseEndPackage(Parser& p) { return parseEndKeywords(p, Construct::Package); }

inline Res parseEndCaseSemicolon(Parser& p) { return parseEndStatement(p, Construct::Case); }
inline Res parseEndProcess(Parser& p) { return parseEndStatement(p, Construct::Process); }
inline Res parseEndBlock(Parser& p) { return parseEndStatement(p, Construct::Block); }
inline Res parseEndGenerate(Parser& p) { return parseEndStatement(p, Construct::Generate); }
inline Res parseEndComponent(Parser& p) { return parseEndStatement(p, Construct::Component); }
inline Res parseEndEntityStatement(Parser& p) { return parseEndStatement(p, Construct::Entity); }
inline Res parseEndArchitectureStatement(Parser& p) { return parseEndStatement(p, Construct::Architecture); }
inline Res parseEndPackageBodyStatement(Parser& p) { return parseEndStatement(p, Construct::PackageBody); }
inline Res parseEndPackageStatement(Parser& p) { return parseEndStatement(p, Construct::Package); }
inline Res parseEndContextStatement(Parser& p) { return parseEndStatement(p, Construct::Context); }

}  // namespace corvane::parser
