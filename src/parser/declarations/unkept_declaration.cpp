/*
 * Reads declarations that are parsed for their syntax and then dropped, handing back only a
 * package instantiation. The entry function looks at the first keyword and chooses which reading
 * stands behind the instantiation, which goes first in each case. Package values live in locals
 * that end with the call, so nothing of them reaches the caller.
 */
#include "parser/declarations/unkept_declaration.h"
#include "parser/declarations/group_declaration.h"
#include "parser/declarations/instantiation_declaration.h"
#include "parser/declarations/package_body.h"
#include "parser/declarations/package_declaration.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "syntax/design_units.h"

namespace corvane::parser {
namespace {

Outcome instantiationWithSemicolon(Parser& p, syntax::Opt<syntax::PackageInstantiation>& instance) {
  Seq seq(p);
  if (!seq(parseInstantiationDeclaration(p, &instance)) || !seq(symSemicolonTerm(p))) {
    // The value may already be filled when the ";" turns out to be missing, so it is cleared and a
    // half-read declaration leaves nothing behind.
    instance = {};
    return seq.fail();
  }
  return seq.ok();
}

Outcome nestedPackageDeclaration(Parser& p) {
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Package))) return seq.fail();
  syntax::Package dropped{};
  if (!seq(parsePackageDeclaration(p, dropped))) return seq.fail();
  return seq.ok();
}

// A package inside another declarative region; it nests one level.
Outcome nestedPackageOnly(Parser& p) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  return nestedPackageDeclaration(p);
}

// A package or a package body inside another declarative region; each nests one level.
Outcome nestedPackage(Parser& p) {
  NestingGuard guard(p);
  if (guard.tooDeep()) return guard.fail();
  return alt(
      p,
      [](Parser& q) {
        Seq seq(q);
        // Both words form one attempt because a package declaration starts with "package" too: at
        // "package p is" the missing "body" gives "package" back, and the second alternative reads
        // it again.
        if (!seq(attempt(q, [](Parser& r) {
              Seq words(r);
              if (!words(reservedKw(r, Kw::Package)) || !words(reservedKw(r, Kw::Body))) return words.fail();
              return words.ok();
            })))
          return seq.fail();
        syntax::PackageBody dropped{};
        if (!seq(parsePackageBody(q, dropped))) return seq.fail();
        return seq.ok();
      },
      nestedPackageDeclaration);
}

}  // namespace

Outcome parseUnkeptDeclaration(Parser& p, syntax::Opt<syntax::PackageInstantiation>& instance,
                               NestedPackages packages) {
  instance = {};
  auto instantiation = [&instance](Parser& q) { return instantiationWithSemicolon(q, instance); };
  if (atKeyword(p, Kw::Package))
    return alt(p, instantiation, packages == NestedPackages::AndBodies ? nestedPackage : nestedPackageOnly);
  if (atKeyword(p, Kw::Group)) return alt(p, instantiation, parseGroupDeclaration);
  return instantiation(p);
}

}  // namespace corvane::parser
