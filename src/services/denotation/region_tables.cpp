/*
 * Walks a parsed file and has the declaration and label tables made for the regions it finds, from
 * the design units down through blocks, generates, processes, subprogram bodies and protected
 * types. Two recursions carry the walk: declarations lead into the bodies declared among them, and
 * concurrent statements lead into the declarations and statements they enclose. Nothing is
 * returned; the helpers are called on the parse result for their effect, and their results are
 * dropped here.
 */
#include "services/denotation/region_tables.h"

#include "services/denotation/entity_items.h"
#include "services/denotation/kept_declarations.h"
#include "services/denotation/statement_labels.h"
#include "syntax/declarative_items.h"

namespace corvane::services {
namespace {

using namespace syntax;

class RegionTables {
 public:
  explicit RegionTables(const parser::ParseResult& parse) : parse_(parse) {}

  // A template because the syntax tree holds its declarative parts in lists of different item
  // types.
  template <class Items>
  void declarations(const Items& items) {
    keptDeclarations(parse_, items);
    // This closes the recursion: a function declared inside a procedure of a package body is
    // reached by passing through here once for each level.
    inner(items);
  }

  // For a process inside a block, the block's statements come back through this method, and the
  // process is then handled as at the top level.
  void concurrent(const ConcurrentStatementPart& part) {
    keptLabels(parse_, part);
    for (const auto& statement : part.value) {
      if (const auto* process = std::get_if<ArchProcess>(&statement.value)) {
        const Process& body = process->labelled.statement;
        declarations(body.processDecls);
        // A process holds sequential statements, so its labels go through the sequential helper
        // and the concurrent walk stops here.
        keptSequentialLabels(parse_, body.processStatements);
      } else if (const auto* block = std::get_if<ArchBlock>(&statement.value)) {
        generateOrBlock(block->labelled.statement.blockDecls.value, block->labelled.statement.blockStatements);
      } else if (const auto* generate = std::get_if<ArchGenerate>(&statement.value)) {
        generateBody(generate->labelled.statement.generateBody);
      } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement.value)) {
        const IfGenerate& branches = ifGenerate->labelled.statement;
        generateBody(branches.ifBody);
        for (const auto& elsif : branches.elsifBodies) generateBody(elsif);
        // The else branch is optional, whereas the first branch is always there and the elsif list
        // may be empty.
        if (branches.elseBody) generateBody(*branches.elseBody);
      } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&statement.value)) {
        for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives)
          generateBody(alternative.whenBody);
      }
    }
  }

 private:
  const parser::ParseResult& parse_;

  // The regions that a part's items open: subprogram bodies and protected types.
  template <class Items>
  void inner(const Items& items) {
    forEachDeclaration<FunctionDef, ProcedureDef, TypeDecl>(items, [&](const auto& declaration, const auto&) {
      enter(declaration);
    });
  }

  void enter(const FunctionDef& function) {
    // A function declared without a body opens no region of its own.
    if (!function.body) return;
    declarations(function.body->declarations);
    keptSequentialLabels(parse_, function.body->statements);
  }
  void enter(const ProcedureDef& procedure) {
    declarations(procedure.declarations);
    keptSequentialLabels(parse_, procedure.statements);
  }
  void enter(const TypeDecl& type) {
    // Whatever is not a protected body reads the list of the protected declaration; the test for
    // an empty list below keeps a type without such items from opening a region.
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    if (!items.empty()) declarations(items);
  }

  void generateOrBlock(const List<Spanned<ArchDecl>>& items, const ConcurrentStatementPart& statements) {
    declarations(items);
    concurrent(statements);
  }
  void generateBody(const Spanned<GenerateBody>& body) {
    generateOrBlock(body.value.bodyDecls.value, body.value.bodyStatements);
  }
};

}  // namespace

void makeRegionTables(const parser::ParseResult& parse) {
  // Without the text there is nothing to make tables from, so the parse result is left untouched.
  if (!parse.text) return;
  parse.lines();
  RegionTables tables(parse);
  for (const auto& item : parse.designFile) {
    const DesignUnit& unit = item.value.designUnit.value;
    if (const auto* architecture = std::get_if<ArchTop>(&unit)) {
      tables.declarations(architecture->architecture.archDecls.value);
      tables.concurrent(architecture->architecture.archStatements);
    } else if (const auto* package = std::get_if<PackageTop>(&unit)) {
      tables.declarations(package->package.packageDecls);
    } else if (const auto* body = std::get_if<PackageBodyTop>(&unit)) {
      tables.declarations(body->packageBody.packageBodyDecls);
    } else if (const auto* entity = std::get_if<EntityTop>(&unit)) {
      // An entity's items come from `entityItems` and not straight from the tree, unlike those of
      // the other units.
      tables.declarations(entityItems(parse, entity->entity)->items);
    }
  }
}

}  // namespace corvane::services
