/*
 * Finds what stands at a text offset by walking the parse tree from file to unit, unit part,
 * statement and declaration, and returns the chain of nested locations. Each step tests the source
 * spans of a node's parts and hands the part that holds the cursor to the next function. One
 * Cursor is passed by reference through the whole walk and records, as a side effect, the range of
 * offsets that would give the same answers. Blocks and generates lead back to statementsAt, so
 * nested statements are followed to any depth. The resulting locations point into the parse
 * result, which must outlive them.
 */
#include "services/cursor/cursor_context.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <optional>

#include "services/cursor/entity_items.h"
#include "services/index/source_spans.h"
#include "syntax/region_openers.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The offset looked for together with notes taken during the walk. The notes are mutable so that
// const tests can update them; position tests must go through before, or the noted range would
// claim offsets that were not checked.
struct Cursor {
  std::size_t offset;
  const parser::ParseResult& parse;
  // The start of the last item of a list begun at or before the cursor, as far as the walk went:
  // an item begins with a token, so no comment or literal is open there.
  mutable std::size_t codeFrom = 0;
  // The offsets around `offset`, from `from` up to `to`, that every test of the walk so far answers
  // alike: the walk finds the same chain for each of them.
  mutable std::size_t from = 0;
  // No upper limit until a test finds a position after the cursor. From then on, from <= offset <
  // to holds after each test.
  mutable std::size_t to = SIZE_MAX;

  // Whether `offset` stands before `at`, noted among the tests.
  bool before(std::size_t at) const {
    // With offset 12, a test against 20 lowers to to 20 and a test against 10 raises from to 10,
    // so 10 up to 19 answer both tests alike.
    if (offset < at) {
      to = std::min(to, at);
      return true;
    }
    from = std::max(from, at);
    return false;
  }
  // The start belongs to the span and the end does not. If the cursor stands before the start, the
  // end is not tested and leaves no mark on the range.
  bool in(const SourceSpan& span) const { return !before(span.start.offset) && before(span.end.offset); }

  template <class T>
  bool in(const Spanned<T>& info) const {
    return in(spanOf(info));
  }

  // The index of the first span that holds the cursor.
  template <size_t N>
  std::optional<size_t> firstOf(const std::array<SourceSpan, N>& spans) const {
    // Where spans overlap, the earlier one wins, so the order in the array matters to the callers.
    // Their switch cases rely on these indexes as well.
    for (size_t i = 0; i < N; ++i)
      if (in(spans[i])) return i;
    return std::nullopt;
  }

  // Of a located list in text order, the item that holds the cursor: only the last that begins at
  // or before it may, found without visiting a part of thousands of items.
  template <class T>
  const Spanned<T>* holderOf(List<Spanned<T>> items) const {
    // The last item begun may already have ended before the cursor, as in a gap between two items;
    // then there is no holder.
    const Spanned<T>* item = lastBegunOf(items);
    return item && in(*item) ? item : nullptr;
  }
  template <class T>
  const Spanned<T>* lastBegunOf(List<Spanned<T>> items) const {
    // The search of `std::upper_bound`, each comparison noted among the tests.
    auto after = items.begin();
    // Needs items sorted by start. For starts 0, 10, 20 and offset 12, the first comparison with
    // 10 skips two items, the next with 20 ends the search, and the item at 10 is returned. The
    // noted range becomes 10 up to 20.
    for (auto count = items.end() - items.begin(); count > 0;) {
      const auto half = count / 2;
      if (before((after + half)->start.offset)) {
        count = half;
      } else {
        after += half + 1;
        count -= half + 1;
      }
    }
    // Covers an empty list and a cursor before the first item.
    if (after == items.begin()) return nullptr;
    // Raised even if the cursor is past the item's end, since the item's start still lies outside
    // comments and literals.
    codeFrom = std::max<std::size_t>(codeFrom, (after - 1)->start.offset);
    return &*(after - 1);
  }

  // The first element of a located list that holds the cursor.
  template <class T>
  const Spanned<T>* firstOf(List<Spanned<T>> items) const {
    // Visits the items in turn, so unlike holderOf it does not depend on their order. Each item
    // passed over also narrows the noted range.
    for (const Spanned<T>& item : items)
      if (in(item)) {
        codeFrom = std::max<std::size_t>(codeFrom, item.start.offset);
        return &item;
      }
    return nullptr;
  }
};

// Wraps one alternative in its location variant on the heap; the first template argument names the
// variant and the second is deduced.
template <class Location, class Alternative>
std::shared_ptr<const Location> make(Alternative alternative) {
  return std::make_shared<const Location>(std::move(alternative));
}

// Declared ahead because statements contain blocks and generates, whose bodies lead back here.
StatementsContext statementsAt(const Cursor& c, StatementNodes statements);

// Declared ahead because the recorder calls it for the declarations inside a subprogram or
// protected type.
template <class Items>
DeclarationChain declarationAt(const Cursor& c, const Items& items);

// Records the declaration that the region rules enter at the cursor, and on into its own part.
struct DeclarationRecorder {
  // Serves as the visitor of forEachDeclaredRegion: candidates narrows a list, enters tests an
  // item, and enter records the one found. The chain in found runs from the outer declaration
  // inwards and stays null when no region is entered.
  const Cursor& c;
  DeclarationChain found;

  template <class Items>
  Items candidates(const Items& items) const {
    // Cuts the list down to the last item begun, the only one of a sorted list that can hold the
    // cursor, so long declaration parts are not scanned.
    const auto* item = c.lastBegunOf(items);
    return item ? Items{item, 1} : Items{};
  }
  template <class T>
  bool enters(const Spanned<T>& item) const {
    return c.in(item);
  }
  void enter(const FunctionDef& function, const SourcePos& at) {
    // A function without a body has no declarations of its own, so its chain ends here.
    record(&function, at, function.body ? declarationAt(c, function.body->declarations) : nullptr);
  }
  void enter(const ProcedureDef& procedure, const SourcePos& at) {
    record(&procedure, at, declarationAt(c, procedure.declarations));
  }
  void enter(const TypeDecl& type, const SourcePos& at) {
    // The declarations of a protected type sit in different lists for its body and its
    // declaration, and only the matching one is searched.
    const auto& items = type.protectedPart == ProtectedPart::Body ? type.protectedBodyDecls : type.protectedDecls;
    record(&type, at, declarationAt(c, items));
  }
  template <class Declaration>
  void enter(const Declaration& declaration, const SourcePos& at) {
    // The remaining kinds end the chain. Functions, procedures and types do not come here, because
    // an exact non-template overload is preferred.
    record(&declaration, at, nullptr);
  }

 private:
  template <class Declaration>
  void record(const Declaration* node, const SourcePos& at, DeclarationChain inner) {
    // The inner chain is already complete when it is passed in, so the finished node can be const.
    found = std::make_shared<const DeclarationAt>(DeclarationAt{node, at, std::move(inner)});
  }
};

template <class Items>
DeclarationChain declarationAt(const Cursor& c, const Items& items) {
  DeclarationRecorder recorder{c, nullptr};
  syntax::forEachDeclaredRegion(recorder, items);
  // Moves the chain out, since a member of a local object is not moved implicitly on return.
  return std::move(recorder.found);
}

MapContext mapAt(const Cursor& c, const PortMap* map) {
  // A statement may lack the map; the result is then an empty context.
  if (map == nullptr) return MapContext{};
  MapContext context{map, nullptr};
  for (const NamedAssociation& association : map->namedAssociations) {
    // Only the formal side is tested. On an actual, the context names the map and inner stays
    // null.
    if (c.in(association.formal)) {
      context.inner = std::make_shared<const StorageObject>(association.formal.value);
      break;
    }
  }
  return context;
}

CursorContext<std::vector<Use>, UseClauseLocation> useClausePartsAt(const Cursor& c, const UseClauses& clauses) {
  CursorContext<std::vector<Use>, UseClauseLocation> context;
  context.node.reserve(clauses.size());
  // The node carries copies of the whole list of clauses, whichever of them holds the cursor.
  for (const Spanned<Use>& clause : clauses) context.node.push_back(clause.value);
  if (const Spanned<Use>* clause = c.firstOf(clauses)) {
    const Use& use = clause->value;
    // The value 3 stands for a cursor inside the clause but on none of its three names; the
    // default case then leaves inner null.
    switch (c.firstOf(std::array{spanOf(use.useLibrary), spanOf(use.usePackage), spanOf(use.useItem)}).value_or(3)) {
      case 0: context.inner = make<UseClauseLocation>(UseLibLocation{use.useLibrary.value}); break;
      case 1: context.inner = make<UseClauseLocation>(Use2Location{use.usePackage.value}); break;
      case 2: context.inner = make<UseClauseLocation>(Use3Location{use.useItem.value}); break;
      default: break;
    }
  }
  return context;
}

std::shared_ptr<const ContextItemLocation> contextItemAt(const Cursor& c, const ContextItem& item) {
  if (const auto* library = std::get_if<LibTop>(&item)) {
    // The library clause is reported even when the cursor is on none of its names; only the inner
    // part is then missing.
    LibLocation location{{&library->library, nullptr}};
    if (const auto* name = c.firstOf(library->library.libraryNames))
      location.context.inner = std::make_shared<const std::string_view>(name->value);
    return make<ContextItemLocation>(std::move(location));
  }
  if (const auto* use = std::get_if<UseTop>(&item))
    return make<ContextItemLocation>(UseLocation{useClausePartsAt(c, use->useClauses)});
  return nullptr;  // a context reference has no fixed text of its own
}

std::shared_ptr<const EntityPartLocation> entityPartAt(const Cursor& c, const Entity& entity) {
  // The order of this array fixes the case numbers below, with the declarations falling to
  // default. A part added here needs its case at the same position.
  const auto part = c.firstOf(std::array{spanOf(entity.entityName), spanOf(entity.entityGenerics),
                                         spanOf(entity.entityPorts), spanOf(entity.entityDecls)});
  if (!part) return nullptr;
  switch (*part) {
    case 0: return make<EntityPartLocation>(EntityNameLocation{entity.entityName.value});
    case 1: return make<EntityPartLocation>(EntityGenericLocation{entity.entityGenerics.value});
    case 2: return make<EntityPartLocation>(EntityPortLocation{entity.entityPorts.value});
    default:
      // The location carries entityDecls, while the chain is searched in the items that
      // entityItems gives for this entity.
      return make<EntityPartLocation>(
          EntityDeclLocation{entity.entityDecls.value, declarationAt(c, entityItems(c.parse, entity)->items)});
  }
}

std::shared_ptr<const ArchPartLocation> architecturePartAt(const Cursor& c, const Architecture& arch) {
  const auto part = c.firstOf(std::array{spanOf(arch.archName), spanOf(arch.archEntityName),
                                         spanOf(arch.archDecls), spanOf(arch.archStatements)});
  // The cursor is on none of the four parts, for instance on a keyword between them. The caller
  // still reports the architecture, with a null inner part.
  if (!part) return nullptr;
  switch (*part) {
    case 0: return make<ArchPartLocation>(ArchNameLocation{arch.archName.value});
    case 1: return make<ArchPartLocation>(ArchEntityLocation{arch.archEntityName.value});
    // The span of the whole declaration part decides, so a cursor between two declarations still
    // gives this location, though the chain may be null.
    case 2: return make<ArchPartLocation>(ArchHeadLocation{arch.archDecls.value, declarationAt(c, arch.archDecls.value)});
    default: return make<ArchPartLocation>(ArchBodyLocation{statementsAt(c, arch.archStatements.value)});
  }
}

std::shared_ptr<const PackagePartLocation> packagePartAt(const Cursor& c, const Package& package) {
  if (c.in(package.packageName)) return make<PackagePartLocation>(PackageNameLocation{package.packageName.value});
  // The generics are optional, so their presence is tested before the list is searched.
  if (package.packageGenerics && c.firstOf(*package.packageGenerics))
    return make<PackagePartLocation>(PackageGenericLocation{package.packageGenerics});
  // Here a single declaration must hold the cursor. Between two declarations the result is null,
  // unlike in an architecture, where the part as a whole has a span.
  if (c.holderOf(package.packageDecls)) return make<PackagePartLocation>(PackageDeclLocation{package.packageDecls, declarationAt(c, package.packageDecls)});
  return nullptr;
}

std::shared_ptr<const PackageBodyPartLocation> packageBodyPartAt(const Cursor& c, const PackageBody& body) {
  if (c.in(body.packageBodyName))
    return make<PackageBodyPartLocation>(PackageBodyNameLocation{body.packageBodyName.value});
  // Follows the rule of packages: the declaration list counts as hit only if one of its items
  // holds the cursor.
  if (c.holderOf(body.packageBodyDecls))
    return make<PackageBodyPartLocation>(PackageBodyDeclLocation{body.packageBodyDecls, declarationAt(c, body.packageBodyDecls)});
  return nullptr;
}

// Picks the step for the unit's kind. A null result means a kind without parts to descend into;
// the caller still records the unit itself.
std::shared_ptr<const DesignUnitKindLocation> designUnitKindAt(const Cursor& c, const DesignUnit& unit) {
  if (const auto* entity = std::get_if<EntityTop>(&unit))
    return make<DesignUnitKindLocation>(EntityLocation{{&entity->entity, entityPartAt(c, entity->entity)}});
  if (const auto* arch = std::get_if<ArchTop>(&unit))
    return make<DesignUnitKindLocation>(
        ArchLocation{{&arch->architecture, architecturePartAt(c, arch->architecture)}});
  if (const auto* body = std::get_if<PackageBodyTop>(&unit))
    return make<DesignUnitKindLocation>(
        PackageBodyLocation{{&body->packageBody, packageBodyPartAt(c, body->packageBody)}});
  if (const auto* package = std::get_if<PackageTop>(&unit))
    return make<DesignUnitKindLocation>(PackageLocation{{&package->package, packagePartAt(c, package->package)}});
  return nullptr;
}

std::shared_ptr<const InstPartLocation> instantiationPartAt(const Cursor& c,
                                                             const RequiredLabelled<Instantiation>& labelled) {
  const Instantiation& inst = labelled.statement;
  // The label belongs to the labelled wrapper and the other parts to the statement, but they are
  // tested together so that one index covers them.
  const auto part = c.firstOf(std::array{spanOf(labelled.label), spanOf(inst.instComponent),
                                         spanOf(inst.instGenericMap), spanOf(inst.instPortMap)});
  if (!part) return nullptr;
  switch (*part) {
    case 0: return make<InstPartLocation>(InstLabelLocation{labelled.label.value});
    case 1: return make<InstPartLocation>(InstComponentLocation{inst.instComponent.value});
    // The map's value may be null, which mapAt turns into an empty context.
    case 2: return make<InstPartLocation>(InstGenericMapLocation{mapAt(c, inst.instGenericMap.value)});
    default: return make<InstPartLocation>(InstPortMapLocation{mapAt(c, inst.instPortMap.value)});
  }
}

std::shared_ptr<const EntityInstPartLocation> entityInstantiationPartAt(
    const Cursor& c, const RequiredLabelled<EntityInstantiation>& labelled) {
  const EntityInstantiation& inst = labelled.statement;
  // Library, entity and architecture are tested apart, so a cursor on the architecture name gives
  // index 3 and EntityInstArchLocation.
  const auto part = c.firstOf(std::array{spanOf(labelled.label), spanOf(inst.entityInstLibrary),
                                         spanOf(inst.entityInstEntity), spanOf(inst.entityInstArchitecture),
                                         spanOf(inst.entityInstGenericMap), spanOf(inst.entityInstPortMap)});
  if (!part) return nullptr;
  switch (*part) {
    case 0: return make<EntityInstPartLocation>(EntityInstLabelLocation{labelled.label.value});
    case 1: return make<EntityInstPartLocation>(EntityInstLibLocation{inst.entityInstLibrary.value});
    case 2: return make<EntityInstPartLocation>(EntityInstEntityLocation{inst.entityInstEntity.value});
    case 3: return make<EntityInstPartLocation>(EntityInstArchLocation{inst.entityInstArchitecture.value});
    case 4:
      return make<EntityInstPartLocation>(EntityInstGenericMapLocation{mapAt(c, inst.entityInstGenericMap.value)});
    default:
      return make<EntityInstPartLocation>(EntityInstPortMapLocation{mapAt(c, inst.entityInstPortMap.value)});
  }
}

std::shared_ptr<const ConfigurationInstPartLocation> configurationInstantiationPartAt(
    const Cursor& c, const ConfigurationInstantiation& inst) {
  // Only the two maps are told apart. On the label or the configuration's name the result is null,
  // and the caller reports the statement without an inner part.
  if (c.in(inst.configurationInstGenericMap))
    return make<ConfigurationInstPartLocation>(
        ConfigurationInstGenericMapLocation{mapAt(c, inst.configurationInstGenericMap.value)});
  if (c.in(inst.configurationInstPortMap))
    return make<ConfigurationInstPartLocation>(
        ConfigurationInstPortMapLocation{mapAt(c, inst.configurationInstPortMap.value)});
  return nullptr;
}

GenerateBodyContext generateBodyAt(const Cursor& c, const GenerateBody& body) {
  GenerateBodyContext context{&body, nullptr};
  const auto part = c.firstOf(std::array{spanOf(body.bodyDecls), spanOf(body.bodyStatements)});
  // An empty optional equals neither 0 nor 1, so a cursor outside both parts leaves inner null
  // while the body is still reported.
  if (part == 0u) context.inner = make<GeneratePartLocation>(GenerateDeclsLocation{body.bodyDecls.value, declarationAt(c, body.bodyDecls.value)});
  if (part == 1u)
    context.inner = make<GeneratePartLocation>(GenerateBodyLocation{statementsAt(c, body.bodyStatements.value)});
  return context;
}

std::shared_ptr<const BlockPartLocation> blockPartAt(const Cursor& c, const RequiredLabelled<Block>& labelled) {
  const Block& block = labelled.statement;
  const auto part =
      c.firstOf(std::array{spanOf(labelled.label), spanOf(block.blockDecls), spanOf(block.blockStatements)});
  if (!part) return nullptr;
  switch (*part) {
    case 0: return make<BlockPartLocation>(BlockLabelLocation{labelled.label.value});
    case 1: return make<BlockPartLocation>(BlockHeadLocation{block.blockDecls.value, declarationAt(c, block.blockDecls.value)});
    // Goes back into statementsAt, which is how statements nested in blocks are reached.
    default: return make<BlockPartLocation>(BlockBodyLocation{statementsAt(c, block.blockStatements.value)});
  }
}

// Shared by for-generate and if-generate, which differ only in their location types. The body is
// passed in separately because an if-generate has several and its caller chooses one.
template <class Part, class LabelLocation, class BodyLocation, class Statement>
std::shared_ptr<const Part> generatePartAt(const Cursor& c, const RequiredLabelled<Statement>& labelled,
                                            const Spanned<GenerateBody>& body) {
  const auto part = c.firstOf(std::array{spanOf(labelled.label), spanOf(body)});
  if (!part) return nullptr;
  if (*part == 0) return make<Part>(LabelLocation{labelled.label.value});
  return make<Part>(BodyLocation{generateBodyAt(c, body.value)});
}

// The location of the statement under the cursor, by the statement's kind alone.
struct StatementVisitor {
  using Result = std::shared_ptr<const ArchBodyPartLocation>;
  const Cursor& c;
  Result operator()(const ArchProcess& s) const {
    const auto& labelled = s.labelled;
    // The declaration chain is searched whatever part holds the cursor. The walk does not enter
    // the sequential statements of the process.
    ArchBodyProcessLocation location{{&labelled.statement, nullptr},
                                     declarationAt(c, labelled.statement.processDecls)};
    if (c.in(labelled.label))
      location.context.inner = make<ProcessPartLocation>(ProcessLabelLocation{labelled.label.value});
    return make<ArchBodyPartLocation>(std::move(location));
  }
  Result operator()(const ArchProcedureCall& s) const {
    // A procedure call is reported as a whole, with no parts told apart.
    return make<ArchBodyPartLocation>(ArchBodyProcedureCallLocation{&s.labelled.statement});
  }
  Result operator()(const ArchInstantiation& s) const {
    return make<ArchBodyPartLocation>(
        ArchBodyInstantiationLocation{{&s.labelled.statement, instantiationPartAt(c, s.labelled)}});
  }
  Result operator()(const ArchEntityInstantiation& s) const {
    return make<ArchBodyPartLocation>(
        ArchBodyEntityInstantiationLocation{{&s.labelled.statement, entityInstantiationPartAt(c, s.labelled)}});
  }
  Result operator()(const ArchConfigurationInstantiation& s) const {
    const ConfigurationInstantiation& inst = s.labelled.statement;
    return make<ArchBodyPartLocation>(
        ArchBodyConfigurationInstantiationLocation{{&inst, configurationInstantiationPartAt(c, inst)}});
  }
  Result operator()(const ArchGenerate& s) const {
    // The node is the labelled statement, so the label remains reachable from the location.
    return make<ArchBodyPartLocation>(ArchBodyForGenerateLocation{
        {&s.labelled,
         generatePartAt<ForGeneratePartLocation, ForGenerateLabelLocation, ForGenerateBodyLocation>(
             c, s.labelled, s.labelled.statement.generateBody)}});
  }
  Result operator()(const ArchIfGenerate& s) const {
    // The cursor stands in the first branch, an `elsif` branch or the `else` branch.
    const IfGenerate& generate = s.labelled.statement;
    // The first branch is also the fallback. If the cursor is in no branch, generatePartAt finds
    // it outside this body too and reports the label or nothing.
    const Spanned<GenerateBody>* body = &generate.ifBody;
    if (!c.in(*body)) {
      if (const auto* branch = c.firstOf(generate.elsifBodies)) body = branch;
      else if (generate.elseBody && c.in(*generate.elseBody)) body = generate.elseBody;
    }
    return make<ArchBodyPartLocation>(ArchBodyIfGenerateLocation{
        {&s.labelled, generatePartAt<IfGeneratePartLocation, IfGenerateLabelLocation, IfGenerateBodyLocation>(
                          c, s.labelled, *body)}});
  }
  Result operator()(const ArchCaseGenerate& s) const {
    const auto& labelled = s.labelled;
    ArchBodyCaseGenerateLocation location{{&labelled, nullptr}};
    // The label is tested first, so a hit there skips the alternatives altogether.
    if (c.in(labelled.label)) {
      location.context.inner = make<CaseGeneratePartLocation>(CaseGenerateLabelLocation{labelled.label.value});
    } else {
      for (const WhenGenerate& alternative : labelled.statement.caseAlternatives) {
        // Only the alternative's body counts. On its choices no body holds the cursor and inner
        // stays null.
        if (!c.in(alternative.whenBody)) continue;
        location.context.inner =
            make<CaseGeneratePartLocation>(CaseGenerateBodyLocation{generateBodyAt(c, alternative.whenBody.value)});
        break;
      }
    }
    return make<ArchBodyPartLocation>(std::move(location));
  }
  Result operator()(const ArchBlock& s) const {
    return make<ArchBodyPartLocation>(ArchBodyBlockLocation{{&s.labelled, blockPartAt(c, s.labelled)}});
  }
  // Assignments, selected assignments and assertions.
  Result operator()(const auto&) const { return nullptr; }
};

std::shared_ptr<const ArchBodyPartLocation> statementAt(const Cursor& c, const ArchConcurrentStatement& statement) {
  // Casts to the std::variant base, so that visit works on the variant itself and not on the
  // derived statement type.
  return std::visit(StatementVisitor{c}, static_cast<const ArchConcurrentStatement::variant&>(statement));
}

StatementsContext statementsAt(const Cursor& c, StatementNodes statements) {
  StatementsContext context{statements, nullptr};
  // Statements stand in the order of the text, one after the other: the last that begins at or
  // before the cursor is the one that may hold it, found without visiting thousands of them; where
  // it does not, every statement is asked.
  const auto* last = c.lastBegunOf(statements);
  // The second search runs only when the last statement begun does not hold the cursor. In a gap
  // between statements it visits the whole list and finds none.
  const auto* statement = last && c.in(*last) ? last : c.firstOf(statements);
  // Set apart from inner, because an assignment or assertion has no inner location but is still
  // the statement at the cursor.
  context.statement = statement;
  if (statement) context.inner = statementAt(c, statement->value);
  return context;
}

std::shared_ptr<const UnitPartLocation> unitPartAt(const Cursor& c, const Top& top) {
  // The context clause is tested before the unit, so it wins if the two spans should overlap.
  if (c.in(top.contextClause)) {
    const auto& items = top.contextClause.value;
    ContextLocation location{{items, nullptr}};
    // Between two items of the clause the location still carries the whole list, with a null inner
    // part.
    if (const auto* item = c.firstOf(items)) location.context.inner = contextItemAt(c, item->value);
    return make<UnitPartLocation>(std::move(location));
  }
  if (c.in(top.designUnit)) {
    const DesignUnit& unit = top.designUnit.value;
    // The clauses of a context declaration are told apart as those of a context clause are.
    if (const auto* context = std::get_if<ContextTop>(&unit)) {
      const auto& items = context->context.contextItems;
      // If no item holds the cursor, as on the name of the declaration, control falls through to
      // the plain unit location below.
      if (const auto* item = c.firstOf(items))
        return make<UnitPartLocation>(ContextLocation{{items, contextItemAt(c, item->value)}});
    }
    return make<UnitPartLocation>(DesignUnitLocation{{&unit, designUnitKindAt(c, unit)}});
  }
  return nullptr;
}

}  // namespace

FileContext contextAt(std::size_t offset, const parser::ParseResult& parse, const Spanned<Top>** item,
                      std::size_t* codeFrom, std::pair<std::size_t, std::size_t>* holdsFor) {
  const DesignFile& file = parse.designFile;
  // The Cursor is const, yet its notes grow during the walk, so codeFrom, from and to may be read
  // only after unitPartAt has returned.
  const Cursor c{offset, parse};
  FileContext context{file, nullptr};
  // Between two items as well, so that a comment after the last unit is not read from the text's start.
  if (codeFrom) c.lastBegunOf(file);
  const Spanned<Top>* found = c.firstOf(file);
  if (found) context.inner = unitPartAt(c, found->value);
  // The three output pointers are optional. This one receives null when the cursor is in no unit,
  // and then the context has a null inner part as well.
  if (item) *item = found;
  if (codeFrom) *codeFrom = c.codeFrom;
  // The range is half open. After a walk with offset 12 that noted 10 and 20, the offsets 10 to 19
  // lead to the same chain, so a caller can keep the result for them as long as the parse is
  // unchanged.
  if (holdsFor) *holdsFor = {c.from, c.to};
  return context;
}

}  // namespace corvane::services
