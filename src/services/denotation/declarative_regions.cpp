/*
 * Collects the names declared around a cursor by descending through a design unit from the outside
 * in and opening regions on the way, so that `regions` runs outermost first. Declarations lead
 * into subprograms, types and components, concurrent statements into processes, blocks and
 * generates, sequential ones into loops and branches. The descent ends where nothing further holds
 * the cursor. A region joins names placed in its own table with tables kept with the parse. The
 * unit's own declarative part is searched but gets no region here.
 */
#include "services/denotation/declarative_regions.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/editor/interface_symbols.h"
#include "services/denotation/entity_items.h"
#include "services/denotation/kept_declarations.h"
#include "services/denotation/parameter_symbols.h"
#include "services/denotation/statement_labels.h"
#include "services/symbols/declaration_symbols.h"
#include "services/symbols/item_symbols.h"
#include "syntax/declarative_items.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Whether the item's text holds the cursor: from its first character up to where the next item
// begins.
template <class T>
bool holds(const Spanned<T>& item, std::size_t cursor) {
  // The end is excluded: with items at 10 to 40 and 40 to 60, a cursor at 40 is in the second
  // alone.
  return item.start.offset <= cursor && cursor < item.end.offset;
}

// One walk for one cursor. The public members are its results, filled in the order in which scopes
// are entered. The parse is held by reference and its file name as a view, so the parse must
// outlive the walk.
class RegionWalk {
 public:
  RegionWalk(const parser::ParseResult& parse, std::size_t cursor)
      : file_(parse.fileName), parse_(parse), cursor_(cursor) {}

  std::vector<RegionNames> regions;
  std::vector<const Use*> uses;  // the regions' use clauses, outermost region first
  std::vector<FilePosition> subprograms;  // the starts of the subprograms entered, outermost first

  template <class Items>
  void declarations(const Items& items) {
    // The items stand in the order of the text: only the last that begins at or before the cursor
    // may hold it, found without visiting a part of hundreds of thousands of items.
    auto after = std::upper_bound(items.begin(), items.end(), cursor_,
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    // The list is empty or the cursor stands before its first item, so there is no item to step
    // back to.
    if (after == items.begin()) return;
    // A list of one, so that forEachDeclaration can still pick out the declaration's type. With
    // items starting at 10, 40 and 90 and the cursor at 55, `after` is the item at 90 and the
    // candidate the one at 40.
    const Items candidate{after - 1, 1};
    forEachDeclaration<FunctionDef, ProcedureDef, FunctionDecl, ProcedureDecl, TypeDecl, ComponentDecl>(
        candidate, [&](const auto& declaration, const auto& item) {
          // Still needed after the search, since the cursor may stand beyond the end of the last
          // item.
          if (holds(item, cursor_)) enter(declaration, item.start);
        });
  }

  // A generic subprogram of the unit's generic clause: its parameters, where they are declared.
  void generics(const Opt<List<Spanned<Generic>>>& items) {
    if (!items) return;
    for (const Spanned<Generic>& item : *items) {
      if (!holds(item, cursor_)) continue;
      // Generics that are not subprograms have no parameters to show and open nothing.
      if (const auto* function = std::get_if<GenericFunction>(&item.value)) enter(function->function, item.start);
      if (const auto* procedure = std::get_if<GenericProcedure>(&item.value)) enter(procedure->procedure, item.start);
    }
  }

  void concurrent(const List<Spanned<ArchConcurrentStatement>>& statements) {
    // The statements stand in the order of the text: the last that begins at or before the cursor
    // is the last that may hold it, found without visiting an architecture of thousands of them;
    // where it does not hold the cursor, every statement is asked.
    auto after = std::upper_bound(statements.begin(), statements.end(), cursor_,
                                  [](std::size_t at, const auto& statement) { return at < statement.start.offset; });
    const Spanned<ArchConcurrentStatement>* item =
        after != statements.begin() && holds(*(after - 1), cursor_) ? &*(after - 1) : nullptr;
    // The scan does not stop at a match, so the last statement that holds the cursor is taken, as
    // in the search above.
    if (!item)
      for (const auto& statement : statements)
        if (holds(statement, cursor_)) item = &statement;
    if (!item) return;
    const ArchConcurrentStatement& statement = item->value;
    if (const auto* process = std::get_if<ArchProcess>(&statement)) {
      const Process& body = process->labelled.statement;
      // The process's region is opened before the two descents, so that it stands ahead of
      // whatever regions they open within it.
      open().add(body.processDecls).addLabels(body.processStatements);
      declarations(body.processDecls);
      sequential(body.processStatements);
    } else if (const auto* block = std::get_if<ArchBlock>(&statement)) {
      const Block& body = block->labelled.statement;
      // One region for the whole block: generics and ports go to its own table, the declarative
      // part and the labels to the tables kept with the parse.
      Region region = open();
      region.add(genericSymbols(file_, *parse_.text, body.blockHeader.headerGenerics));
      region.add(portSymbols(file_, *parse_.text, body.blockHeader.headerPorts));
      region.add(body.blockDecls.value);
      region.addLabels(body.blockStatements);
      generateOrBlockBody(body.blockDecls.value, body.blockStatements.value);
    } else if (const auto* generate = std::get_if<ArchGenerate>(&statement)) {
      const ForGenerate& loop = generate->labelled.statement;
      // The parameter has a region to itself and generateBody opens another, so the body's
      // declarations stand further in than the parameter.
      Region region = open();
      loopParameter(region, loop.generateParameter, loop.generateRange, item->start);
      generateBody(loop.generateBody);
    } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement)) {
      const IfGenerate& branches = ifGenerate->labelled.statement;
      // Only the branch that holds the cursor is entered; with the cursor in a condition, no
      // region is opened.
      if (holds(branches.ifBody, cursor_)) return generateBody(branches.ifBody);
      for (const auto& elsif : branches.elsifBodies)
        if (holds(elsif, cursor_)) return generateBody(elsif);
      if (branches.elseBody && holds(*branches.elseBody, cursor_)) generateBody(*branches.elseBody);
    } else if (const auto* caseGenerate = std::get_if<ArchCaseGenerate>(&statement)) {
      for (const WhenGenerate& alternative : caseGenerate->labelled.statement.caseAlternatives)
        if (holds(alternative.whenBody, cursor_)) return generateBody(alternative.whenBody);
    }
  }

 private:
  // The region last opened, filled in place: earlier declarations of a name come first. Of its
  // declarative part, the names kept with the parse.
  class Region {
   public:
    // An index and not a reference to the region: opening an inner region can make the vector
    // reallocate, which would leave a reference dangling, while the index still finds the same
    // region.
    Region(RegionWalk& walk, std::size_t index) : walk_(walk), index_(index) {}
    void add(SymbolList pairs) {
      for (auto& [key, symbol] : pairs) walk_.regions[index_].own[key].push_back(std::move(symbol));
    }
    template <class Items>
    Region& add(const Items& items) {
      std::shared_ptr<const KeptDeclarations> kept = keptDeclarations(walk_.parse_, items);
      walk_.uses.insert(walk_.uses.end(), kept->uses.begin(), kept->uses.end());
      // This pointer shares ownership of the whole KeptDeclarations but points at its symbols, so
      // they stay alive without being copied. It is an assignment: a second declarative part added
      // to the same region would replace the first.
      walk_.regions[index_].declared = std::shared_ptr<const PackageSymbols>(kept, &kept->symbols);
      return *this;
    }
    void addLabels(const ConcurrentStatementPart& statements) {
      walk_.regions[index_].labels = keptLabels(walk_.parse_, statements);
    }
    void addLabels(const StatementList& statements) {
      walk_.regions[index_].labels = keptSequentialLabels(walk_.parse_, statements);
    }

   private:
    RegionWalk& walk_;
    std::size_t index_;
  };

  std::string_view file_;
  const parser::ParseResult& parse_;
  std::size_t cursor_;

  Region open() {
    regions.emplace_back();
    return Region(*this, regions.size() - 1);
  }

  // A parameter's or an element's symbol, at the line its name stands on, else its declaration's.
  Symbol parameterSymbol(NamePlacer& names, std::string_view name, const SourcePos& subprogram, SymbolKind kind) const {
    Symbol symbol = declaredSymbol(DeclarationSite{file_, &names, subprogram}, name, std::move(kind));
    if (symbol.namePlace.line > 0) symbol.symbolPosition.line = symbol.namePlace.line;
    return symbol;
  }

  void loopParameter(Region& region, std::string_view name, const RangeConstraint& range, const SourcePos& at) {
    NamePlacer names(*parse_.text);
    SymbolList pair;
    // The symbol keeps the address of `range`, so the range passed in must be the syntax tree's
    // own and not a temporary.
    pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at, LoopParameter{&range}));
    region.add(std::move(pair));
  }

  // The statements around the cursor: a for loop's parameter is seen inside the loop.
  void sequential(const StatementList& statements) {
    auto after = std::upper_bound(statements.begin(), statements.end(), cursor_,
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    // Ends the descent when the cursor is before the first statement or past the end of the one
    // found. Callers rely on this to pass in each branch of an if or case untested: those without
    // the cursor add nothing.
    if (after == statements.begin() || !holds(*(after - 1), cursor_)) return;
    const auto& item = *(after - 1);
    const SequentialStatement& statement = item.value.statement;
    // A loop's label, seen inside the loop, at the loop's first line.
    auto loop = [&]() {
      Region region = open();
      if (const Opt<std::string_view>& label = item.value.label.value) {
        NamePlacer names(*parse_.text);
        SymbolList pair;
        pair.emplace_back(parser::nameKey(*label), declaredSymbol(DeclarationSite{file_, &names, item.start}, *label,
                                                                  Label{labels::loopLabel}));
        region.add(std::move(pair));
      }
      return region;
    };
    if (const auto* forLoop = std::get_if<SequentialForLoop>(&statement)) {
      // A for loop needs its region even without a label, since its parameter goes there; a label,
      // if any, is already in it.
      Region region = loop();
      loopParameter(region, forLoop->loop.parameter, forLoop->loop.range, item.start);
      sequential(forLoop->loop.statements);
    } else if (const auto* whileLoop = std::get_if<SequentialWhileLoop>(&statement)) {
      // The region would hold nothing but the label, so a loop without one opens none.
      if (item.value.label.value) loop();
      sequential(whileLoop->loop.statements);
    } else if (const auto* plainLoop = std::get_if<SequentialLoop>(&statement)) {
      if (item.value.label.value) loop();
      sequential(plainLoop->loop.statements);
    } else if (const auto* ifStatement = std::get_if<SequentialIf>(&statement)) {
      const IfStatement& branches = ifStatement->ifStatement;
      sequential(branches.ifBranch.value.statements);
      for (const auto& elsif : branches.elsifBranches) sequential(elsif.value.statements);
      if (branches.elseStatements) sequential(*branches.elseStatements);
    } else if (const auto* caseStatement = std::get_if<SequentialCase>(&statement)) {
      for (const auto& alternative : caseStatement->caseStatement.alternatives)
        sequential(alternative.value.statements);
    }
  }

  void parameters(Region& region, const List<ProcedurePort>& ports, const SourcePos& at) {
    NamePlacer names(*parse_.text);
    for (const ProcedurePort& port : ports) {
      // Names declared together, as in `a, b : integer`, give one symbol each, with a place of its
      // own.
      for (std::string_view name : port.names) {
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at, parameterKind(port)));
        region.add(std::move(pair));
      }
    }
  }

  void parameters(Region& region, const List<FunctionParam>& list, const SourcePos& at) {
    NamePlacer names(*parse_.text);
    for (const FunctionParam& parameter : list) {
      for (const ParameterName& name : parameter.names) {
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name.name),
                          parameterSymbol(names, name.name, at, parameterKind(parameter, name)));
        region.add(std::move(pair));
      }
    }
  }

  // A subprogram's declaration alone: its parameters, where they are declared.
  void enter(const FunctionDecl& function, const SourcePos& at) {
    // Recorded for declarations and bodies alike, but not for the other scopes, so `subprograms`
    // and `regions` do not run in step and cannot be matched by index.
    subprograms.push_back(filePosition(file_, at));
    Region region = open();
    parameters(region, function.parameters, at);
  }
  void enter(const ProcedureDecl& procedure, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open();
    parameters(region, procedure.parameters, at);
  }

  void enter(const FunctionDef& function, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open();
    parameters(region, function.specification.parameters, at);
    // With no body, the region keeps the parameters alone and there is nothing to descend into.
    if (!function.body) return;
    // Parameters, declarations and labels share the subprogram's region, filled before going
    // deeper. A cursor in a for loop of `inner`, itself declared in `outer`, gives three regions:
    // `outer`, `inner`, the loop.
    region.add(function.body->declarations).addLabels(function.body->statements);
    declarations(function.body->declarations);
    sequential(function.body->statements);
  }

  void enter(const ProcedureDef& procedure, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open();
    parameters(region, procedure.specification.parameters, at);
    region.add(procedure.declarations).addLabels(procedure.statements);
    declarations(procedure.declarations);
    sequential(procedure.statements);
  }

  // A component's declaration: its generics and ports, where they are declared.
  void enter(const ComponentDecl& component, const SourcePos&) {
    Region region = open();
    region.add(genericSymbols(file_, *parse_.text, component.componentGenerics));
    region.add(portSymbols(file_, *parse_.text, component.componentPorts));
  }

  // A record type's declaration, whose elements are seen where they are declared: elsewhere only a
  // selected name or an aggregate's choice names them. A protected type's declaration, whose
  // methods' parameters stand there, and its body, whose items are seen by every method.
  void enter(const TypeDecl& type, const SourcePos& at) {
    // A record's own scope matters only on an element's name, so it is left to elementAtCursor and
    // opens no region otherwise.
    if (const auto* record = type.typeDefinition ? std::get_if<Record>(type.typeDefinition) : nullptr)
      return elementAtCursor(type, record->recordType, at);
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    // Also the way out for types that are not protected and so have no items.
    if (items.empty()) return;
    open().add(items);
    if (type.protectedPart == ProtectedPart::Body) {
      // This reference is good only until another region is opened, so the fields are filled
      // before `declarations` goes on.
      RegionNames& body = regions.back();
      body.protectedBodyOf = parser::nameKey(type.typeName);
      body.protectedBodyStart = filePosition(file_, at);
      body.protectedBodyName = namePlaceOf(*parse_.text, at, type.typeName);
    }
    declarations(items);
  }

  void elementAtCursor(const TypeDecl& type, const RecordType& record, const SourcePos& at) {
    // The element names are views into the parse's text, so comparing addresses tells whether the
    // cursor is on one, with no offsets kept for them.
    const char* cursor = parse_.text->data() + cursor_;
    for (const ElementDeclaration& declaration : record.elements) {
      for (std::string_view name : declaration.elementNames) {
        // Both ends count: for a name of three letters at offset 20, cursors from 20 to 23 match,
        // the last being just after the word.
        if (cursor < name.data() || cursor > name.data() + name.size()) continue;
        NamePlacer names(*parse_.text);
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at,
                                                                 ElementS{&declaration.elementSubtype, type.typeName}));
        open().add(std::move(pair));
        return;
      }
    }
  }

  void generateOrBlockBody(const List<Spanned<ArchDecl>>& items, const List<Spanned<ArchConcurrentStatement>>& statements) {
    declarations(items);
    concurrent(statements);
  }

  void generateBody(const Spanned<GenerateBody>& body) {
    // Each generate body has a region of its own, opened before the search within it.
    open().add(body.value.bodyDecls.value).addLabels(body.value.bodyStatements);
    generateOrBlockBody(body.value.bodyDecls.value, body.value.bodyStatements.value);
  }
};

}  // namespace

std::vector<RegionNames> enclosingRegions(const parser::ParseResult& parse, std::size_t cursor,
                                          const DesignUnit& unit, std::vector<const Use*>* uses,
                                          std::vector<FilePosition>* subprograms) {
  // Kinds of unit not named below open nothing and give an empty result.
  RegionWalk walk(parse, cursor);
  if (const auto* architecture = std::get_if<ArchTop>(&unit)) {
    walk.declarations(architecture->architecture.archDecls.value);
    walk.concurrent(architecture->architecture.archStatements.value);
  } else if (const auto* body = std::get_if<PackageBodyTop>(&unit)) {
    walk.declarations(body->packageBody.packageBodyDecls);
  } else if (const auto* package = std::get_if<PackageTop>(&unit)) {
    walk.generics(package->package.packageGenerics);
    walk.declarations(package->package.packageDecls);
  } else if (const auto* entity = std::get_if<EntityTop>(&unit)) {
    walk.generics(entity->entity.entityGenerics.value);
    // The pointer that entityItems returns lives to the end of this statement, so the items last
    // through the call.
    walk.declarations(entityItems(parse, entity->entity)->items);
  }
  // Either output may be null when it is not wanted; otherwise its former content is replaced, not
  // added to.
  if (uses) *uses = std::move(walk.uses);
  if (subprograms) *subprograms = std::move(walk.subprograms);
  // A member of a local is not moved by a plain return, so without std::move the regions would be
  // copied.
  return std::move(walk.regions);
}

}  // namespace corvane::services
