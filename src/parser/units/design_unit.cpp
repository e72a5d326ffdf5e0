#include "parser/units/design_unit.h"

#include "parser/declarations/package_body.h"
#include "parser/declarations/package_declaration.h"
#include "parser/declarations/package_instantiation.h"
#include "parser/lexical/closers.h"
#include "parser/lexical/keyword_parsers.h"
#include "parser/lexical/keywords.h"
#include "parser/lexical/lexeme.h"
#include "parser/recovery/recovery.h"
#include "parser/recovery/unit_start.h"
#include "parser/units/architecture_body.h"
#include "parser/units/configuration_declaration.h"
#include "parser/units/context_declaration.h"
#include "parser/units/entity_declaration.h"

namespace corvane::parser {

using namespace syntax;

namespace {

// Whether a unit's names were read. A unit read on past a fault in its names is not kept, since
// nothing could name it; a unit that failed after its names is kept aside with what was read of
// it, so that the tags of the names it declares before the error are still made.
bool named(const Entity& node) { return !node.entityName.value.empty(); }
bool named(const Architecture& node) { return !node.archName.value.empty() && !node.archEntityName.value.empty(); }
bool named(const Package& node) { return !node.packageName.value.empty(); }
bool named(const PackageBody& node) { return !node.packageBodyName.value.empty(); }
bool named(const ContextDeclaration& node) { return !node.contextName.value.empty(); }
template <class Node>
bool keptAside(const Node& node) {
  return named(node);
}
// No tag is made of a context declaration, so nothing of a broken one is worth keeping.
bool keptAside(const ContextDeclaration&) { return false; }

// The unit's keywords, then the unit parser as one recovering item that resumes behind the
// unit's closer or where the next design unit (or the end of the input) begins.
template <class Top, class Node, class Keywords>
Outcome recoveringUnit(Parser& p, Keywords&& keywords, Outcome (*unit)(Parser&, Node&), Outcome (*closer)(Parser&),
                   Opt<DesignUnit>& out) {
  Seq seq(p);
  if (!seq(keywords(p))) return seq.fail();
  Node node{};
  bool present = false;
  if (!seq(recoverItem(p, [&](Parser& q) { return unit(q, node); }, closer, unitStart, &present)))
    return seq.fail();
  if (present) {
    if (named(node)) out = DesignUnit{Top{node}};
  } else if (keptAside(node)) {
    out = DesignUnit{Top{node}};
    p.unitCutShort = true;
  }
  return seq.ok();
}

// A unit without recovery of its own and the ";" after it.
template <class Top, class Node>
Outcome unitWithSemicolon(Parser& p, Outcome (*unit)(Parser&, Node&), Opt<DesignUnit>& out) {
  Seq seq(p);
  Node node{};
  if (!seq(unit(p, node))) return seq.fail();
  if (!seq(symSemicolonTerm(p))) return seq.fail();
  out = DesignUnit{Top{node}};
  return seq.ok();
}

Outcome keywordEntity(Parser& p) { return reservedKw(p, Kw::Entity); }
Outcome keywordArchitecture(Parser& p) { return reservedKw(p, Kw::Architecture); }
Outcome keywordPackage(Parser& p) { return reservedKw(p, Kw::Package); }
Outcome keywordContext(Parser& p) { return reservedKw(p, Kw::Context); }

// "package" "body", given back as a whole when "body" does not follow.
Outcome keywordsPackageBody(Parser& p) {
  return attempt(p, [](Parser& q) {
    Seq seq(q);
    if (!seq(keywordPackage(q))) return seq.fail();
    if (!seq(reservedKw(q, Kw::Body))) return seq.fail();
    return seq.ok();
  });
}

}  // namespace

Outcome parseDesignUnit(Parser& p, Opt<DesignUnit>& out) {
  out = {};
  return alt(
      p,
      [&](Parser& q) {
        return recoveringUnit<EntityTop>(q, keywordEntity, parseEntityDeclaration,
                                         parseEndStatementFor<Construct::Entity>, out);
      },
      [&](Parser& q) {
        return recoveringUnit<ArchTop>(q, keywordArchitecture, parseArchitectureBody,
                                       parseEndStatementFor<Construct::Architecture>, out);
      },
      [&](Parser& q) {
        return recoveringUnit<PackageBodyTop>(q, keywordsPackageBody, parsePackageBody,
                                              parseEndStatementFor<Construct::PackageBody>, out);
      },
      [&](Parser& q) { return unitWithSemicolon<PackageInstantiationTop>(q, parsePackageInstantiation, out); },
      [&](Parser& q) {
        return recoveringUnit<PackageTop>(q, keywordPackage, parsePackageDeclaration,
                                          parseEndStatementFor<Construct::Package>, out);
      },
      [&](Parser& q) { return unitWithSemicolon<ConfigurationTop>(q, parseConfigurationDeclaration, out); },
      [&](Parser& q) {
        return recoveringUnit<ContextTop>(q, keywordContext, parseContextDeclaration,
                                          parseEndStatementFor<Construct::Context>, out);
      });
}

}  // namespace corvane::parser
