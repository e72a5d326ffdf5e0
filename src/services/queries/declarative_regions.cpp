/*
 * Finds the regions inside a design unit that enclose a byte offset, with the symbols they declare
 * and their use clauses. enclosingRegions starts a RegionWalk on the unit's declarations and
 * statements; declarations picks the item at the cursor and enter opens its region, while
 * concurrent does the same for statements, and both go deeper from there. A region is opened and
 * filled before the walk descends, which puts the outermost first and keeps references to it
 * valid.
 */
#include "services/queries/declarative_regions.h"

#include <algorithm>

#include "parser/lexical/name_key.h"
#include "services/editor/interface_symbols.h"
#include "services/queries/parameter_symbols.h"
#include "services/queries/text_lines.h"
#include "services/symbols/item_symbols.h"
#include "syntax/declarative_items.h"

namespace corvane::services {
namespace {

using namespace syntax;

// Whether the item's text holds the cursor: from its first character up to where the next item
// begins.
template <class T>
bool holds(const Spanned<T>& item, std::size_t cursor) {
  // The end is excluded, so of two adjoining items one holds the cursor: an item from 10 to 25
  // holds 10 and 24, but not 25.
  return item.start.offset <= cursor && cursor < item.end.offset;
}

class RegionWalk {
 public:
  // The parse is kept by reference and its file name as a view, so it must outlive the walk. The
  // cursor has to be an offset into that same parse's text.
  RegionWalk(const parser::ParseResult& parse, std::size_t cursor)
      : file_(parse.fileName), parse_(parse), cursor_(cursor) {}

  std::vector<PackageSymbols> regions;
  // These point into the syntax tree and are valid as long as the parse is.
  std::vector<const Use*> uses;  // the regions' use clauses, outermost region first
  // Overwritten at each subprogram entered on the way in, so the last write is the innermost;
  // unset when the cursor is in none.
  std::optional<FilePosition> subprogram;  // the start of the innermost subprogram entered

  template <class Items>
  void declarations(const Items& items) {
    // The items stand in the order of the text: only the last that begins at or before the cursor
    // may hold it, found without visiting a part of hundreds of thousands of items.
    auto after = std::upper_bound(items.begin(), items.end(), cursor_,
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    // The list is empty or the cursor stands before its first item. Otherwise, with items starting
    // at 0, 40 and 90 and the cursor at 55, the search stops at 90 and the item before it, at 40,
    // is the candidate.
    if (after == items.begin()) return;
    // A list of that one item, which lets forEachDeclaration sort out its kind; items of kinds not
    // named below open no region.
    const Items candidate{after - 1, 1};
    forEachDeclaration<FunctionDef, ProcedureDef, FunctionDecl, ProcedureDecl, TypeDecl, ComponentDecl>(
        candidate, [&](const auto& declaration, const auto& item) {
          // The candidate may have ended before the cursor, as when the cursor stands after the
          // last declaration, so its end is checked too.
          if (holds(item, cursor_)) enter(declaration, item.start);
        });
  }

  void concurrent(const List<Spanned<ArchConcurrentStatement>>& statements) {
    const Spanned<ArchConcurrentStatement>* item = nullptr;
    for (const auto& statement : statements)
      if (holds(statement, cursor_)) item = &statement;
    // The cursor is outside these statements, for instance among the declarations before them.
    if (!item) return;
    const ArchConcurrentStatement& statement = item->value;
    if (const auto* process = std::get_if<ArchProcess>(&statement)) {
      const Process& body = process->labelled.statement;
      // The region counts for the whole process, whether the cursor is in its declarations or its
      // statements. Going deeper concerns subprograms and types among the declarations.
      open().add(body.processDecls);
      declarations(body.processDecls);
    } else if (const auto* block = std::get_if<ArchBlock>(&statement)) {
      const Block& body = block->labelled.statement;
      // Generics, ports and declarations share one region, added in this order, so under an equal
      // key a generic stands before a later declaration. The region must be complete before the
      // descent below opens further ones.
      Region region = open();
      region.add(genericSymbols(file_, body.blockHeader.headerGenerics));
      region.add(portSymbols(file_, body.blockHeader.headerPorts));
      region.add(body.blockDecls.value);
      generateOrBlockBody(body.blockDecls.value, body.blockStatements.value);
    } else if (const auto* generate = std::get_if<ArchGenerate>(&statement)) {
      generateBody(generate->labelled.statement.generateBody);
    } else if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement)) {
      const IfGenerate& branches = ifGenerate->labelled.statement;
      // A branch that does not hold the cursor adds nothing, as its names are not visible from
      // another. With the cursor in a condition, no branch holds it and no region is opened.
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
  // The region last opened, filled in place: earlier declarations of a name come first.
  class Region {
   public:
    Region(RegionWalk& walk, PackageSymbols& symbols) : walk_(walk), symbols_(symbols) {}
    void add(SymbolList pairs) {
      // Appending keeps declarations with the same key side by side, as overloaded subprograms
      // need.
      for (auto& [key, symbol] : pairs) symbols_[key].push_back(std::move(symbol));
    }
    template <class Items>
    Region& add(const Items& items) {
      add(regionSymbols(walk_.file_, items));
      // Use clauses are recorded as the region is filled, so their order follows that of the
      // regions.
      forEachUseClause(items, [&](const Spanned<Use>& clause) { walk_.uses.push_back(&clause.value); });
      return *this;
    }

   private:
    RegionWalk& walk_;
    PackageSymbols& symbols_;
  };

  std::string_view file_;
  const parser::ParseResult& parse_;
  std::size_t cursor_;

  // The returned Region refers to the last element of regions. Opening another may reallocate the
  // vector, so a Region must not be used once the walk has gone deeper.
  Region open() { return Region(*this, regions.emplace_back()); }

  // A parameter's place: the line its name stands on, else the subprogram's.
  FilePosition placeOf(std::string_view name, const SourcePos& subprogram) const {
    // Starts from the subprogram's position and replaces just the line, when lineOfView finds one
    // for the name.
    FilePosition position = filePosition(file_, subprogram);
    if (auto line = lineOfView(parse_, name)) position.line = *line;
    return position;
  }

  void parameters(Region& region, const List<ProcedurePort>& ports, const SourcePos& at) {
    for (const ProcedurePort& port : ports) {
      // A port that declares a and b gives two symbols of the same kind, each with its own line.
      for (std::string_view name : port.names) {
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name), Symbol{std::string(name), placeOf(name, at), parameterKind(port)});
        region.add(std::move(pair));
      }
    }
  }

  void parameters(Region& region, const List<FunctionParam>& list, const SourcePos& at) {
    for (const FunctionParam& parameter : list) {
      for (const ParameterName& name : parameter.names) {
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name.name),
                          Symbol{std::string(name.name), placeOf(name.name, at), parameterKind(parameter, name)});
        region.add(std::move(pair));
      }
    }
  }

  // A subprogram's declaration alone: its parameters, where they are declared.
  void enter(const FunctionDecl& function, const SourcePos& at) {
    subprogram = filePosition(file_, at);
    Region region = open();
    parameters(region, function.parameters, at);
  }
  void enter(const ProcedureDecl& procedure, const SourcePos& at) {
    subprogram = filePosition(file_, at);
    Region region = open();
    parameters(region, procedure.parameters, at);
  }

  void enter(const FunctionDef& function, const SourcePos& at) {
    subprogram = filePosition(file_, at);
    Region region = open();
    parameters(region, function.specification.parameters, at);
    // Without a body the parameters are the whole region.
    if (!function.body) return;
    // Added after the parameters, so a parameter comes first under a key that a local declaration
    // shares.
    region.add(function.body->declarations);
    declarations(function.body->declarations);
  }

  void enter(const ProcedureDef& procedure, const SourcePos& at) {
    subprogram = filePosition(file_, at);
    Region region = open();
    // The same order as for a function: parameters, local declarations, then the descent into
    // nested items.
    parameters(region, procedure.specification.parameters, at);
    region.add(procedure.declarations);
    declarations(procedure.declarations);
  }

  // A component's declaration: its generics and ports, where they are declared.
  void enter(const ComponentDecl& component, const SourcePos&) {
    Region region = open();
    region.add(genericSymbols(file_, component.componentGenerics));
    region.add(portSymbols(file_, component.componentPorts));
  }

  // A protected type's declaration, whose methods' parameters stand there, and its body, whose items
  // are seen by every method.
  void enter(const TypeDecl& type, const SourcePos&) {
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    // A type without such items opens no region, so regions gets no empty entry for it.
    if (items.empty()) return;
    open().add(items);
    declarations(items);
  }

  void generateOrBlockBody(const List<Spanned<ArchDecl>>& items, const List<Spanned<ArchConcurrentStatement>>& statements) {
    // Both lists are tried, but the cursor lies in at most one, so one of the two calls finds
    // nothing.
    declarations(items);
    concurrent(statements);
  }

  void generateBody(const Spanned<GenerateBody>& body) {
    open().add(body.value.bodyDecls.value);
    generateOrBlockBody(body.value.bodyDecls.value, body.value.bodyStatements.value);
  }
};

}  // namespace

std::vector<PackageSymbols> enclosingRegions(const parser::ParseResult& parse, std::size_t cursor,
                                             const DesignUnit& unit, std::vector<const Use*>* uses,
                                             std::optional<FilePosition>* subprogram) {
  // Units other than architectures, package bodies and packages leave the walk untouched and give
  // empty results.
  RegionWalk walk(parse, cursor);
  if (const auto* architecture = std::get_if<ArchTop>(&unit)) {
    walk.declarations(architecture->architecture.archDecls.value);
    walk.concurrent(architecture->architecture.archStatements.value);
  } else if (const auto* body = std::get_if<PackageBodyTop>(&unit)) {
    walk.declarations(body->packageBody.packageBodyDecls);
  } else if (const auto* package = std::get_if<PackageTop>(&unit)) {
    walk.declarations(package->package.packageDecls);
  }
  // The caller's vector is replaced, not extended. Either output may be null when it is not
  // wanted.
  if (uses) *uses = std::move(walk.uses);
  if (subprogram) *subprogram = walk.subprogram;
  return std::move(walk.regions);
}

}  // namespace corvane::services
