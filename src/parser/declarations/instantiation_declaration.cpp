/*
 * Tries a package instantiation, then a subprogram instantiation. Only the package can reach the
 * caller; the pieces of a subprogram instantiation are parsed into locals and dropped.
 */
#include "parser/declarations/instantiation_declaration.h"

#include "parser/declarations/package_instantiation.h"
#include "parser/expressions/designator.h"
#include "parser/expressions/map_aspects.h"
#include "parser/expressions/signature.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/expressions/names.h"

namespace corvane::parser {
Outcome parseSubprogramInstantiationHead(Parser& p) {
  // On "function f return bit" the words up to "return" have been read when the head fails; the
  // attempt gives them back, so another declaration parser can start again at "function". Once
  // "new" is read, the head is over and later failures no longer backtrack here.
  return attempt(p, [](Parser& q) {
    Seq seq(q);
    if (!seq(alt(
            q, [](Parser& r) { return reservedKw(r, Kw::Function); },
            [](Parser& r) { return reservedKw(r, Kw::Procedure); })))
      return seq.fail();
    syntax::FunctionName designator;
    if (!seq(parseDesignator(q, designator)) || !seq(reservedKw(q, Kw::Is)) || !seq(reservedKw(q, Kw::New)))
      return seq.fail();
    return seq.ok();
  });
}

namespace {

Outcome parseSubprogramInstantiation(Parser& p) {
  Seq seq(p);
  if (!seq(parseSubprogramInstantiationHead(p))) return seq.fail();
  syntax::Name uninstantiated{};
  const syntax::Signature* signature = nullptr;
  syntax::Opt<const syntax::PortMap*> genericMap;
  if (!seq(parseSimpleName(p, uninstantiated)) || !seq(parseSignature(p, signature)) ||
      !seq(parseGenericMapAspect(p, genericMap)))
    return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseInstantiationDeclaration(Parser& p, syntax::Opt<syntax::PackageInstantiation>* package) {
  return alt(
      p,
      [package](Parser& q) {
        syntax::PackageInstantiation instance;
        const Outcome r = parsePackageInstantiation(q, instance);
        // The instance is parsed in full even when `package` is null; only the copy to the caller
        // is skipped.
        if (package && isOk(r)) *package = instance;
        return r;
      },
      parseSubprogramInstantiation);
}

}  // namespace corvane::parser
