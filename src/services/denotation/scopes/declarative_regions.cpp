#include "services/denotation/scopes/declarative_regions.h"

#include <algorithm>
#include <optional>
#include <variant>

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/editor/interface_symbols.h"
#include "services/index/kept_declarations.h"
#include "services/denotation/scopes/parameter_symbols.h"
#include "services/denotation/scopes/region_children.h"
#include "services/denotation/scopes/statement_chain.h"
#include "services/denotation/scopes/statement_labels.h"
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
  return item.start.offset <= cursor && cursor < item.end.offset;
}

class RegionWalk {
 public:
  // `originsOnly`: the regions are opened with their origins alone, none of their names made.
  RegionWalk(const parser::ParseResult& parse, std::size_t cursor, bool originsOnly = false)
      : file_(parse.fileName), parse_(parse), cursor_(cursor), originsOnly_(originsOnly) {}

  std::vector<RegionNames> regions;
  std::vector<const Use*> uses;  // the regions' use clauses, outermost region first
  std::vector<FilePosition> subprograms;  // the starts of the subprograms entered, outermost first

  // Of a list in text order, only the last item that begins at or before the cursor may hold it,
  // found without visiting a part of hundreds of thousands of items.
  template <class Items>
  Items candidates(const Items& items) const {
    auto after = std::upper_bound(items.begin(), items.end(), cursor_,
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    if (after == items.begin()) return Items{};
    return Items{after - 1, 1};
  }
  // Of concurrent statements, where that one does not hold the cursor, the last that does: none in
  // a list whose statements stand one after the other, which is not searched.
  List<Spanned<ArchConcurrentStatement>> candidates(const List<Spanned<ArchConcurrentStatement>>& statements) const {
    using Statements = List<Spanned<ArchConcurrentStatement>>;
    const Statements last = candidates<Statements>(statements);
    if (!last.empty() && holds(*last.begin(), cursor_)) return last;
    if (statementsStandInTurn(parse_, statements)) return {};
    const Spanned<ArchConcurrentStatement>* item = nullptr;
    for (const auto& statement : statements)
      if (holds(statement, cursor_)) item = &statement;
    if (!item) return {};
    return {item, 1};
  }
  template <class T>
  bool enters(const Spanned<T>& item) const {
    return holds(item, cursor_);
  }

  // The unit's own part is not among the regions: only those its declarations open. Along the
  // chain, the declaration it recorded is entered without a search, and so on into its own part.
  template <class Items>
  void declarations(const Items& items) {
    if (!along_) return forEachDeclaredRegion(*this, items);
    const DeclarationAt* at = *along_;
    if (!at) return;
    along_ = at->inner.get();
    std::visit([&](const auto* node) { enter(*node, at->start); }, at->node);
  }
  // A declarative part the chain went into, with the declaration it recorded there.
  template <class Items>
  void declarationsAlong(const Items& items, const DeclarationChain& chain) {
    along_ = chain.get();
    declarations(items);
    along_.reset();
  }
  void concurrent(const ConcurrentStatementPart& part) { forEachStatementRegion(*this, part.value); }

  void process(const Process& body, const Spanned<ArchConcurrentStatement>&) {
    processRegion(body);
    declarations(body.processDecls);
    sequential(body.processStatements);
  }
  void block(const Block& body, const Spanned<ArchConcurrentStatement>&) {
    blockRegion(body);
    generateOrBlockBody(body.blockDecls.value, body.blockStatements);
  }
  void forGenerate(const ForGenerate& loop, const Spanned<ArchConcurrentStatement>& item) {
    forGenerateRegion(loop, item);
    generateBody(loop.generateBody);
  }
  void generateBody(const Spanned<GenerateBody>& body) {
    generateBodyRegion(body.value);
    generateOrBlockBody(body.value.bodyDecls.value, body.value.bodyStatements);
  }

  // Down the chain of locations that the cursor's descent found in a unit: the parts, blocks and
  // generates it passed are not searched again, and below its innermost part the walk goes on by
  // the offset (declarations, processes, subprograms, sequential statements). Where the chain
  // stops at the unit, the cursor is on none of its parts.
  void along(const DesignUnitKindLocation& unit) {
    std::visit([&](const auto& location) { along(location); },
               static_cast<const DesignUnitKindLocation::variant&>(unit));
  }

 private:
  // The region last opened, filled in place: earlier declarations of a name come first. Of its
  // declarative part, the names kept with the parse.
  class Region {
   public:
    Region(RegionWalk& walk, std::size_t index) : walk_(walk), index_(index) {}
    void add(SymbolList pairs) {
      for (auto& [key, symbol] : pairs) walk_.regions[index_].own[key].push_back(std::move(symbol));
    }
    template <class Items>
    Region& add(const Items& items) {
      std::shared_ptr<const KeptDeclarations> kept = keptDeclarations(walk_.parse_, items);
      walk_.uses.insert(walk_.uses.end(), kept->uses.begin(), kept->uses.end());
      walk_.regions[index_].declared = std::shared_ptr<const SymbolTable>(kept, &kept->symbols);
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
  const bool originsOnly_;
  // Engaged while the walk reads a declarative part off the chain: the declaration recorded there
  // (null: none opens a region around the cursor).
  std::optional<const DeclarationAt*> along_;

  Region open(const void* origin) {
    regions.emplace_back().origin = origin;
    return Region(*this, regions.size() - 1);
  }

  void blockRegion(const Block& body) {
    Region region = open(&body);
    if (originsOnly_) return;
    region.add(genericSymbols(file_, *parse_.text, body.blockHeader.headerGenerics));
    region.add(portSymbols(file_, *parse_.text, body.blockHeader.headerPorts));
    region.add(body.blockDecls.value);
    region.addLabels(body.blockStatements);
  }
  void forGenerateRegion(const ForGenerate& loop, const Spanned<ArchConcurrentStatement>& item) {
    Region region = open(&loop);
    loopParameter(region, loop.generateParameter, loop.generateRange, item.start);
  }
  void processRegion(const Process& body) {
    Region region = open(&body);
    if (!originsOnly_) region.add(body.processDecls).addLabels(body.processStatements);
  }
  void generateBodyRegion(const GenerateBody& body) {
    Region region = open(&body);
    if (!originsOnly_) region.add(body.bodyDecls.value).addLabels(body.bodyStatements);
  }

  void along(const ArchLocation& architecture) {
    const ArchPartLocation* part = architecture.context.inner.get();
    if (!part) return;
    if (const auto* head = std::get_if<ArchHeadLocation>(part)) declarationsAlong(head->declarations, head->declaration);
    if (const auto* body = std::get_if<ArchBodyLocation>(part)) along(body->context);
  }
  // An entity's name and ports open no region.
  void along(const EntityLocation& entity) {
    const EntityPartLocation* part = entity.context.inner.get();
    if (!part) return;
    if (const auto* generics = std::get_if<EntityGenericLocation>(part)) forEachGenericRegion(*this, generics->generics);
    if (const auto* items = std::get_if<EntityDeclLocation>(part))
      declarationsAlong(entityItems(parse_, *entity.context.node)->items, items->declaration);
  }
  void along(const PackageLocation& package) {
    const PackagePartLocation* part = package.context.inner.get();
    if (!part) return;
    if (const auto* generics = std::get_if<PackageGenericLocation>(part)) forEachGenericRegion(*this, generics->generics);
    if (const auto* items = std::get_if<PackageDeclLocation>(part)) declarationsAlong(items->declarations, items->declaration);
  }
  void along(const PackageBodyLocation& body) {
    const PackageBodyPartLocation* part = body.context.inner.get();
    if (!part) return;
    if (const auto* items = std::get_if<PackageBodyDeclLocation>(part))
      declarationsAlong(items->declarations, items->declaration);
  }

  // The statement the descent found in a part: a block's or a generate's part that holds the
  // cursor, and the declaration a process's part holds it in, are read off the chain; any other
  // statement (and a process's statements) is searched below it alone.
  void along(const StatementsContext& statements) {
    if (!statements.statement) return;
    const Spanned<ArchConcurrentStatement>& item = *statements.statement;
    const ArchBodyPartLocation* at = statements.inner.get();
    if (const auto* block = at ? std::get_if<ArchBodyBlockLocation>(at) : nullptr) {
      const Block& body = block->context.node->statement;
      blockRegion(body);
      const BlockPartLocation* part = block->context.inner.get();
      if (!part) return generateOrBlockBody(body.blockDecls.value, body.blockStatements);
      if (const auto* head = std::get_if<BlockHeadLocation>(part)) declarationsAlong(head->declarations, head->declaration);
      if (const auto* inner = std::get_if<BlockBodyLocation>(part)) along(inner->context);
    } else if (const auto* loop = at ? std::get_if<ArchBodyForGenerateLocation>(at) : nullptr) {
      const ForGenerate& generate = loop->context.node->statement;
      forGenerateRegion(generate, item);
      const ForGeneratePartLocation* part = loop->context.inner.get();
      const auto* body = part ? std::get_if<ForGenerateBodyLocation>(part) : nullptr;
      // On its label the body is a region around the cursor all the same.
      along(generate.generateBody.value, body ? &body->context : nullptr);
    } else if (const auto* process = at ? std::get_if<ArchBodyProcessLocation>(at) : nullptr) {
      const Process& body = *process->context.node;
      processRegion(body);
      declarationsAlong(body.processDecls, process->declaration);
      sequential(body.processStatements);
    } else if (const auto* alternatives = at ? std::get_if<ArchBodyCaseGenerateLocation>(at) : nullptr) {
      // On its label, or between its alternatives, no body holds the cursor.
      const CaseGeneratePartLocation* part = alternatives->context.inner.get();
      if (const auto* body = part ? std::get_if<CaseGenerateBodyLocation>(part) : nullptr)
        along(*body->context.node, &body->context);
    } else if (const auto* branches = at ? std::get_if<ArchBodyIfGenerateLocation>(at) : nullptr) {
      const IfGeneratePartLocation* part = branches->context.inner.get();
      if (!part) return forEachStatementRegion(*this, StatementNodes{&item, 1});
      if (const auto* body = std::get_if<IfGenerateBodyLocation>(part)) along(*body->context.node, &body->context);
    } else {
      forEachStatementRegion(*this, StatementNodes{&item, 1});
    }
  }

  // A generate's body and, where the chain tells (`at`), the part of it that holds the cursor;
  // without, both are searched.
  void along(const GenerateBody& body, const GenerateBodyContext* at) {
    generateBodyRegion(body);
    const GeneratePartLocation* part = at ? at->inner.get() : nullptr;
    if (!part) return generateOrBlockBody(body.bodyDecls.value, body.bodyStatements);
    if (const auto* items = std::get_if<GenerateDeclsLocation>(part))
      declarationsAlong(items->declarations, items->declaration);
    if (const auto* inner = std::get_if<GenerateBodyLocation>(part)) along(inner->context);
  }

  // A parameter's or an element's symbol, at the line its name stands on, else its declaration's.
  Symbol parameterSymbol(NamePlacer& names, std::string_view name, const SourcePos& subprogram, SymbolKind kind) const {
    Symbol symbol = declaredSymbol(DeclarationSite{file_, &names, subprogram}, name, std::move(kind));
    if (symbol.namePlace.line > 0) symbol.symbolPosition.line = symbol.namePlace.line;
    return symbol;
  }

  void loopParameter(Region& region, std::string_view name, const RangeConstraint& range, const SourcePos& at) {
    if (originsOnly_) return;
    NamePlacer names(*parse_.text);
    SymbolList pair;
    pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at, LoopParameter{&range}));
    region.add(std::move(pair));
  }

  // The statements around the cursor: a for loop's parameter is seen inside the loop.
  void sequential(const StatementList& statements) {
    auto after = std::upper_bound(statements.begin(), statements.end(), cursor_,
                                  [](std::size_t at, const auto& item) { return at < item.start.offset; });
    if (after == statements.begin() || !holds(*(after - 1), cursor_)) return;
    const auto& item = *(after - 1);
    const SequentialStatement& statement = item.value.statement;
    // A loop's label, seen inside the loop, at the loop's first line.
    auto loop = [&]() {
      Region region = open(&item);
      if (const Opt<std::string_view>& label = item.value.label.value; label && !originsOnly_) {
        NamePlacer names(*parse_.text);
        SymbolList pair;
        pair.emplace_back(parser::nameKey(*label), declaredSymbol(DeclarationSite{file_, &names, item.start}, *label,
                                                                  Label{labels::loopLabel}));
        region.add(std::move(pair));
      }
      return region;
    };
    if (const auto* forLoop = std::get_if<SequentialForLoop>(&statement)) {
      Region region = loop();
      loopParameter(region, forLoop->loop.parameter, forLoop->loop.range, item.start);
      sequential(forLoop->loop.statements);
    } else if (const auto* whileLoop = std::get_if<SequentialWhileLoop>(&statement)) {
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
    if (originsOnly_) return;
    NamePlacer names(*parse_.text);
    for (const ProcedurePort& port : ports) {
      for (std::string_view name : port.names) {
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at, parameterKind(port)));
        region.add(std::move(pair));
      }
    }
  }

  void parameters(Region& region, const List<FunctionParam>& list, const SourcePos& at) {
    if (originsOnly_) return;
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

 public:
  // A subprogram's declaration alone (a generic subprogram's too): its parameters, where they are
  // declared.
  void enter(const FunctionDecl& function, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open(&function);
    parameters(region, function.parameters, at);
  }
  void enter(const ProcedureDecl& procedure, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open(&procedure);
    parameters(region, procedure.parameters, at);
  }

  void enter(const FunctionDef& function, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open(&function);
    parameters(region, function.specification.parameters, at);
    if (!function.body) return;
    if (!originsOnly_) region.add(function.body->declarations).addLabels(function.body->statements);
    declarations(function.body->declarations);
    sequential(function.body->statements);
  }

  void enter(const ProcedureDef& procedure, const SourcePos& at) {
    subprograms.push_back(filePosition(file_, at));
    Region region = open(&procedure);
    parameters(region, procedure.specification.parameters, at);
    if (!originsOnly_) region.add(procedure.declarations).addLabels(procedure.statements);
    declarations(procedure.declarations);
    sequential(procedure.statements);
  }

  // A component's declaration: its generics and ports, where they are declared.
  void enter(const ComponentDecl& component, const SourcePos&) {
    Region region = open(&component);
    if (originsOnly_) return;
    region.add(genericSymbols(file_, *parse_.text, component.componentGenerics));
    region.add(portSymbols(file_, *parse_.text, component.componentPorts));
  }

  // A record type's declaration, whose elements are seen where they are declared: elsewhere only a
  // selected name or an aggregate's choice names them. A protected type's declaration, whose
  // methods' parameters stand there, and its body, whose items are seen by every method.
  void enter(const TypeDecl& type, const SourcePos& at) {
    if (const auto* record = type.typeDefinition ? std::get_if<Record>(type.typeDefinition) : nullptr)
      return elementAtCursor(type, record->recordType, at);
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    if (items.empty()) return;
    Region region = open(&type);
    if (!originsOnly_) region.add(items);
    if (type.protectedPart == ProtectedPart::Body && !originsOnly_) {
      RegionNames& body = regions.back();
      body.protectedBodyOf = parser::nameKey(type.typeName);
      body.protectedBodyStart = filePosition(file_, at);
      body.protectedBodyName = namePlaceOf(*parse_.text, at, type.typeName);
    }
    declarations(items);
  }

 private:
  void elementAtCursor(const TypeDecl& type, const RecordType& record, const SourcePos& at) {
    const char* cursor = parse_.text->data() + cursor_;
    for (const ElementDeclaration& declaration : record.elements) {
      for (std::string_view name : declaration.elementNames) {
        if (cursor < name.data() || cursor > name.data() + name.size()) continue;
        if (originsOnly_) {
          open(name.data());
          return;
        }
        NamePlacer names(*parse_.text);
        SymbolList pair;
        pair.emplace_back(parser::nameKey(name), parameterSymbol(names, name, at,
                                                                 ElementS{&declaration.elementSubtype, type.typeName}));
        open(name.data()).add(std::move(pair));
        return;
      }
    }
  }

  void generateOrBlockBody(const List<Spanned<ArchDecl>>& items, const ConcurrentStatementPart& statements) {
    declarations(items);
    concurrent(statements);
  }
};

// The `unit` on the chain of locations, where the chain goes into it.
const DesignUnitKindLocation* unitAlong(const FileContext& descent, const DesignUnit& unit) {
  const auto* located = descent.inner ? std::get_if<DesignUnitLocation>(descent.inner.get()) : nullptr;
  if (!located || located->context.node != &unit) return nullptr;
  return located->context.inner.get();
}

}  // namespace

namespace {

void walkTo(RegionWalk& walk, const parser::ParseResult& parse, const DesignUnit& unit, const FileContext* descent) {
  if (const DesignUnitKindLocation* located = descent ? unitAlong(*descent, unit) : nullptr)
    walk.along(*located);
  else
    forEachUnitPart(walk, parse, unit);
}

}  // namespace

std::vector<RegionNames> enclosingRegions(const parser::ParseResult& parse, std::size_t cursor,
                                          const DesignUnit& unit, const FileContext* descent,
                                          std::vector<const Use*>* uses, std::vector<FilePosition>* subprograms) {
  RegionWalk walk(parse, cursor);
  walkTo(walk, parse, unit, descent);
  if (uses) *uses = std::move(walk.uses);
  if (subprograms) *subprograms = std::move(walk.subprograms);
  return std::move(walk.regions);
}

std::vector<const void*> enclosingRegionOrigins(const parser::ParseResult& parse, std::size_t cursor,
                                                const DesignUnit& unit, const FileContext* descent) {
  RegionWalk walk(parse, cursor, true);
  walkTo(walk, parse, unit, descent);
  std::vector<const void*> origins;
  origins.reserve(walk.regions.size());
  for (const RegionNames& region : walk.regions) origins.push_back(region.origin);
  return origins;
}

}  // namespace corvane::services
