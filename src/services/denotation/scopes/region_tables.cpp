#include "services/denotation/scopes/region_tables.h"

#include "services/index/kept_declarations.h"
#include "services/denotation/scopes/region_children.h"
#include "services/denotation/scopes/statement_labels.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Every region of the parse: each declarative part's declarations and each statement part's
// labels, kept with the parse.
class RegionTables {
 public:
  explicit RegionTables(const parser::ParseResult& parse) : parse_(parse) {}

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
    keptDeclarations(parse_, items);
    forEachDeclaredRegion(*this, items);
  }

  void concurrent(const ConcurrentStatementPart& part) {
    keptLabels(parse_, part);
    forEachStatementRegion(*this, part.value);
  }

  void enter(const FunctionDef& function, const SourcePos&) {
    if (!function.body) return;
    declarations(function.body->declarations);
    keptSequentialLabels(parse_, function.body->statements);
  }
  void enter(const ProcedureDef& procedure, const SourcePos&) {
    declarations(procedure.declarations);
    keptSequentialLabels(parse_, procedure.statements);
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
    keptSequentialLabels(parse_, body.processStatements);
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
  const parser::ParseResult& parse_;
};

}  // namespace

void makeRegionTables(const parser::ParseResult& parse) {
  if (!parse.text) return;
  parse.lines();
  RegionTables tables(parse);
  for (const auto& item : parse.designFile) forEachUnitPart(tables, parse, item.value.designUnit.value);
}

}  // namespace corvane::services
