#include "services/denotation/scopes/region_tables.h"

#include <algorithm>
#include <vector>

#include "services/denotation/scopes/region_children.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Every region of the parse: each declarative part's declarations and each statement part's
// labels, let go but for the parts `kept`.
class RegionTables {
 public:
  RegionTables(const parser::ParseResult& parse, std::vector<const void*> kept)
      : parse_(parse), kept_(std::move(kept)) {}

  template <class Items>
  const Items& candidates(const Items& items) const {
    return items;
  }
  template <class T>
  bool enters(const T&) const {
    return true;
  }

  template <class Items>
  void declarations(const Items& items) {
    if (std::find(kept_.begin(), kept_.end(), &items) == kept_.end()) parse_.releaseDerived(&items);
    forEachDeclaredRegion(*this, items);
  }

  void concurrent(const ConcurrentStatementPart& part) {
    parse_.releaseDerived(&part.value);
    forEachStatementRegion(*this, part.value);
  }

  void enter(const FunctionDef& function, const SourcePos&) {
    if (!function.body) return;
    declarations(function.body->declarations);
    sequential(function.body->statements);
  }
  void enter(const ProcedureDef& procedure, const SourcePos&) {
    declarations(procedure.declarations);
    sequential(procedure.statements);
  }
  void enter(const TypeDecl& type, const SourcePos&) {
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    if (!items.empty()) declarations(items);
  }
  // A subprogram's declaration alone and a component declare no part of their own: only their
  // parameters, generics and ports, which a request makes where it stands.
  void enter(const FunctionDecl&, const SourcePos&) {}
  void enter(const ProcedureDecl&, const SourcePos&) {}
  void enter(const ComponentDecl&, const SourcePos&) {}

  void process(const Process& body, const Spanned<ArchConcurrentStatement>&) {
    declarations(body.processDecls);
    sequential(body.processStatements);
  }
  void block(const Block& body, const Spanned<ArchConcurrentStatement>&) {
    declarations(body.blockDecls.value);
    concurrent(body.blockStatements);
  }
  void forGenerate(const ForGenerate& loop, const Spanned<ArchConcurrentStatement>&) { generateBody(loop.generateBody); }
  void generateBody(const Spanned<GenerateBody>& body) {
    declarations(body.value.bodyDecls.value);
    concurrent(body.value.bodyStatements);
  }

 private:
  void sequential(const StatementList& statements) {
    parse_.releaseDerived(&statements);
  }

  const parser::ParseResult& parse_;
  const std::vector<const void*> kept_;
};

// The parts of the parse's units whose tables the index holds (a package's and a package body's)
// or that every request in an architecture reads (its entity's items).
std::vector<const void*> unitPartsKept(const parser::ParseResult& parse) {
  std::vector<const void*> kept;
  for (const auto& item : parse.designFile) {
    const DesignUnit& unit = item.value.designUnit.value;
    if (const auto* body = std::get_if<PackageBodyTop>(&unit)) kept.push_back(&body->packageBody.packageBodyDecls);
    if (const auto* package = std::get_if<PackageTop>(&unit)) kept.push_back(&package->package.packageDecls);
    if (const auto* entity = std::get_if<EntityTop>(&unit)) kept.push_back(&entityItems(parse, entity->entity)->items);
  }
  return kept;
}

}  // namespace

void releaseRegionTables(const parser::ParseResult& parse) {
  if (!parse.text) return;
  RegionTables tables(parse, unitPartsKept(parse));
  for (const auto& item : parse.designFile) forEachUnitPart(tables, parse, item.value.designUnit.value);
}

}  // namespace corvane::services
