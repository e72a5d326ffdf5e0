#include "parser/declarations/package_instantiation.h"

#include "parser/expressions/map_aspects.h"
#include "parser/lexical/identifiers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"

namespace corvane::parser {
namespace {

// "package" name "is" "new", all or nothing; the error keeps the place where it arose.
Outcome parsePackageInstantiationHead(Parser& p, std::string_view& name) {
  return attempt(p, [&](Parser& q) {
    Seq seq(q);
    if (!seq(reservedKw(q, Kw::Package)) || !seq(parseIdentifier(q, name)) || !seq(reservedKw(q, Kw::Is)) ||
        !seq(reservedKw(q, Kw::New)))
      return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parsePackageInstantiation(Parser& p, syntax::PackageInstantiation& out) {
  out = syntax::PackageInstantiation{};
  Seq seq(p);
  if (!seq(parsePackageInstantiationHead(p, out.instanceName))) return seq.fail();
  // The generic package by its library and name, or by its name alone where a use clause makes it
  // visible (the library then stays empty).
  if (!seq(parseIdentifier(p, out.instantiatedPackage))) return seq.fail();
  bool selected = false;
  if (!seq(optional(p, [](Parser& q) { return lexemeToken(q, Tok::Dot); }, &selected))) return seq.fail();
  if (selected) {
    out.instantiatedLibrary = out.instantiatedPackage;
    if (!seq(parseIdentifier(p, out.instantiatedPackage))) return seq.fail();
    // A generic package declared in a package ("work.o.g"): kept by its own name.
    bool nested = false;
    if (!seq(optional(p, [](Parser& q) { return lexemeToken(q, Tok::Dot); }, &nested))) return seq.fail();
    if (nested && !seq(parseIdentifier(p, out.instantiatedPackage))) return seq.fail();
  }
  syntax::Opt<const syntax::PortMap*> genericMap;
  if (!seq(parseGenericMapAspect(p, genericMap))) return seq.fail();
  out.genericMap = genericMap.valueOr(nullptr);
  return seq.ok();
}

}  // namespace corvane::parser
