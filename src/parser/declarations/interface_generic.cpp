/*
 * Parses one generic by trying the package, type, function, procedure and constant forms in that
 * order. Each branch fills a local node and wraps it in the matching variant of the result only on
 * success, so a failed branch leaves the result alone. The two subprogram forms share a template
 * that adds the optional default after the specification.
 */
#include "parser/declarations/interface_generic.h"

#include "parser/declarations/default_value.h"
#include "parser/declarations/function_specification.h"
#include "parser/declarations/package_instantiation.h"
#include "parser/declarations/procedure_specification.h"
#include "parser/declarations/subtype_indication.h"
#include "parser/expressions/expression.h"
#include "parser/lexical/identifiers.h"
#include "parser/declarations/interface_mode.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/symbol_lexemes.h"
#include "parser/lexical/punctuation.h"

namespace corvane::parser {
namespace {

Outcome parseInterfaceConstant(Parser& p, syntax::GenericObject& out) {
  out = syntax::GenericObject{};
  syntax::Opt<syntax::Direction> droppedMode;
  Seq seq(p);
  // For "constant a, b : in integer := 3" the node receives both names, the subtype and the
  // default, while "constant" and "in" are read and dropped. The mode parser refuses any mode
  // other than "in".
  if (!seq(optionalKw(p, Kw::Constant)) || !seq(parseIdentifierList(p, out.names)) ||
      !seq(symbol(p, Tok::Colon)) || !seq(parseConstantMode(p, droppedMode)) ||
      !seq(parseSubtypeIndication(p, out.subtype)) || !seq(parseDefaultValue(p, out.defaultValue)))
    return seq.fail();
  return seq.ok();
}

// "type" name.
Outcome parseInterfaceType(Parser& p, syntax::GenericType& out) {
  out = syntax::GenericType{};
  Seq seq(p);
  if (!seq(reservedKw(p, Kw::Type)) || !seq(parseIdentifier(p, out.name))) return seq.fail();
  return seq.ok();
}

// The optional default of an interface subprogram: "is" and "<>" or the name of a subprogram
// (an operator symbol or a selected name, read as an expression). Nothing of it is kept.
Outcome parseInterfaceSubprogramDefault(Parser& p) {
  // Without "is" the specification alone is complete; once "is" has been read, a box or a name
  // must follow.
  return optional(p, [](Parser& q) {
    Seq seq(q);
    if (!seq(reservedKw(q, Kw::Is))) return seq.fail();
    const syntax::Expression* name = nullptr;
    // `name` only satisfies parseExpression and is discarded, so any expression that it accepts
    // passes here.
    if (!seq(alt(
            q, [](Parser& r) { return lexemeToken(r, Tok::Box); },
            [&](Parser& r) { return parseExpression(r, name); })))
      return seq.fail();
    return seq.ok();
  });
}

// A subprogram specification and its optional default.
template <class Node>
Outcome parseInterfaceSubprogram(Parser& p, Outcome (*specification)(Parser&, Node&), Node& out) {
  // Node is deduced from the specification parser, so functions and procedures share these steps
  // while each keeps its own node type.
  Seq seq(p);
  if (!seq(specification(p, out)) || !seq(parseInterfaceSubprogramDefault(p))) return seq.fail();
  return seq.ok();
}

}  // namespace

Outcome parseInterfaceGeneric(Parser& p, syntax::Generic& out) {
  // The constant form stands last because its leading word is optional: it can begin with a bare
  // identifier, whereas the type and subprogram forms begin with a reserved word.
  return alt(
      p,
      [&](Parser& q) {
        syntax::PackageInstantiation instance;
        // Must come before the other forms are tried; a failure that consumed nothing lets the
        // choice move on to them.
        Outcome r = parsePackageInstantiation(q, instance);
        if (isOk(r)) out = syntax::GenericPackage{instance};
        return r;
      },
      [&](Parser& q) {
        syntax::GenericType type;
        Outcome r = parseInterfaceType(q, type);
        if (isOk(r)) out = type;
        return r;
      },
      [&](Parser& q) {
        syntax::FunctionDecl function;
        Outcome r = parseInterfaceSubprogram(q, parseFunctionSpecification, function);
        if (isOk(r)) out = syntax::GenericFunction{function};
        return r;
      },
      [&](Parser& q) {
        syntax::ProcedureDecl procedure;
        Outcome r = parseInterfaceSubprogram(q, parseProcedureSpecification, procedure);
        if (isOk(r)) out = syntax::GenericProcedure{procedure};
        return r;
      },
      [&](Parser& q) {
        syntax::GenericObject object;
        Outcome r = parseInterfaceConstant(q, object);
        if (isOk(r)) out = syntax::GenericConstant{object};
        return r;
      });
}

}  // namespace corvane::parser
