/*
 * Gathers from a parsed design file the items from which scope rows are made. Whole units are
 * picked by their variant type, labelled instantiations are searched for inside architectures, and
 * context items come from context clauses and context declarations. Package instantiations at any
 * depth need a recursive walk of their own, done by InstantiationGatherer. The results hold a span
 * and a pointer into the tree, not a copy, so the DesignFile must outlive them and stay unchanged.
 */
#include "services/scope/scope_collectors.h"

#include <type_traits>

namespace corvane::services {
namespace {

using namespace syntax;

// Picks the units whose variant holds UnitTop and lets `get` reach the payload inside. `get` has
// to return a reference, hence the spelled-out return types of the lambdas below: its result's
// address is stored. The span is that of the design unit, without the context clause before it.
template <class UnitTop, class Payload, class Get>
std::vector<Located<Payload>> collectUnits(const DesignFile& items, Get get) {
  std::vector<Located<Payload>> out;
  for (const auto& item : items) {
    const Spanned<DesignUnit>& unit = item.value.designUnit;
    if (const auto* top = std::get_if<UnitTop>(&unit.value)) out.push_back({unit.start, unit.end, &get(*top)});
  }
  return out;
}

// Focus is the kind of statement to look for and Item the payload gathered from it. All
// architectures append to one vector, so the results follow the order of the file.
template <class Focus, class Item>
std::vector<Located<Item>> collectInArchitectures(const DesignFile& items) {
  std::vector<Located<Item>> out;
  // The list of architectures is a temporary that lives as long as the loop; what is gathered
  // points into the tree, so it outlasts that list.
  for (const auto& architecture : collectArchitectures(items)) {
    collectLocated<Focus>(architecture.value->archStatements.value, out);
  }
  return out;
}

}  // namespace

std::vector<Located<Entity>> collectEntities(const DesignFile& items) {
  return collectUnits<EntityTop, Entity>(items, [](const EntityTop& top) -> const Entity& { return top.entity; });
}

std::vector<Located<Architecture>> collectArchitectures(const DesignFile& items) {
  return collectUnits<ArchTop, Architecture>(items, [](const ArchTop& top) -> const Architecture& { return top.architecture; });
}

std::vector<Located<PackageBody>> collectPackageBodies(const DesignFile& items) {
  return collectUnits<PackageBodyTop, PackageBody>(
      items, [](const PackageBodyTop& top) -> const PackageBody& { return top.packageBody; });
}

std::vector<Located<Package>> collectPackages(const DesignFile& items) {
  return collectUnits<PackageTop, Package>(items, [](const PackageTop& top) -> const Package& { return top.package; });
}

std::vector<Located<LabelledInstantiation>> collectInstantiations(const DesignFile& items) {
  return collectInArchitectures<ArchInstantiation, LabelledInstantiation>(items);
}

std::vector<Located<LabelledEntityInstantiation>> collectEntityInstantiations(const DesignFile& items) {
  return collectInArchitectures<ArchEntityInstantiation, LabelledEntityInstantiation>(items);
}

std::vector<Located<ContextDeclaration>> collectContexts(const DesignFile& items) {
  return collectUnits<ContextTop, ContextDeclaration>(
      items, [](const ContextTop& top) -> const ContextDeclaration& { return top.context; });
}

// Finds only instances that are design units; those nested in declarative parts, blocks or
// generics are left to collectAllPackageInstantiations.
std::vector<Located<PackageInstantiation>> collectPackageInstantiations(const DesignFile& items) {
  return collectUnits<PackageInstantiationTop, PackageInstantiation>(
      items, [](const PackageInstantiationTop& top) -> const PackageInstantiation& { return top.packageInstantiation; });
}

namespace {

// Gathers the package instantiations below a design unit in text order. A nested part is as deep
// as the parser let the text nest, which its nesting guard bounds.
class InstantiationGatherer {
 public:
  explicit InstantiationGatherer(std::vector<Located<PackageInstantiation>>& out) : out_(out) {}

  // The variant's type selects the `top` overload. `this->` is needed because the lambda's
  // parameter hides the member function of that name.
  void unit(const Spanned<DesignUnit>& unit) {
    std::visit([&](const auto& top) { this->top(unit, top); }, unit.value);
  }

 private:
  void add(const SourcePos& start, const SourcePos& end, const PackageInstantiation& instance) {
    out_.push_back({start, end, &instance});
  }
  // Generics can hold a package instance too, as a generic package; other generics are passed
  // over, and an absent clause adds nothing.
  void generics(const Opt<List<Spanned<Generic>>>& clause) {
    if (!clause) return;
    for (const Spanned<Generic>& generic : *clause)
      if (const auto* package = std::get_if<GenericPackage>(&generic.value))
        add(generic.start, generic.end, package->packageInstance);
  }
  // One declarative item of any family, spanned from `start` to `end`.
  template <class Item>
  void item(const SourcePos& start, const SourcePos& end, const Item& declaration) {
    // Branches on the node's type at compile time, so one function serves the item families of
    // packages, architectures, processes and subprograms. Subprograms and protected bodies lead
    // back into `part`, which calls `item` again; a kind not named here adds nothing.
    std::visit(
        [&](const auto& node) {
          using Node = std::remove_cvref_t<decltype(node)>;
          if constexpr (std::is_same_v<Node, PackageInstantiation>) {
            add(start, end, node);
          } else if constexpr (std::is_same_v<Node, FunctionDef>) {
            // A function definition may come without a body, so the pointer-like member is tested
            // first.
            if (node.body) part(node.body->declarations);
          } else if constexpr (std::is_same_v<Node, ProcedureDef>) {
            part(node.declarations);
          } else if constexpr (std::is_same_v<Node, TypeDecl>) {
            part(node.protectedBodyDecls);
          } else if constexpr (std::is_same_v<Node, ComponentDecl>) {
            generics(node.componentGenerics);
          }
        },
        declaration);
  }
  template <class Item>
  void part(const List<Spanned<Item>>& items) {
    for (const Spanned<Item>& each : items) item(each.start, each.end, each.value);
  }
  // An instance in a function declared by a process inside a generate is reached by statements,
  // statement, body, statements, statement, part, item and part again.
  void statements(const ConcurrentStatementPart& part) {
    for (const Spanned<ArchConcurrentStatement>& statement : part.value) this->statement(statement.value);
  }
  // Declarations come before statements, as in the source; this order keeps the results in text
  // order.
  void body(const Spanned<GenerateBody>& generated) {
    part(generated.value.bodyDecls.value);
    statements(generated.value.bodyStatements);
  }
  void statement(const ArchConcurrentStatement& statement) {
    if (const auto* process = std::get_if<ArchProcess>(&statement)) {
      part(process->labelled.statement.processDecls);
    } else if (const auto* block = std::get_if<ArchBlock>(&statement)) {
      const Block& value = block->labelled.statement;
      generics(value.blockHeader.headerGenerics);
      part(value.blockDecls.value);
      statements(value.blockStatements);
    } else {
      // A statement that is neither a process nor a block is offered to forEachGenerateBody, and
      // each body it finds goes back through `body`, so nested generates are followed too.
      forEachGenerateBody(statement, [&](const Spanned<GenerateBody>& generated) { body(generated); });
    }
  }

  void top(const Spanned<DesignUnit>& unit, const PackageInstantiationTop& top) {
    add(unit.start, unit.end, top.packageInstantiation);
  }
  void top(const Spanned<DesignUnit>&, const EntityTop& top) {
    generics(top.entity.entityGenerics.value);
    // The entity's items keep no span: the part's stands for each.
    const auto& declared = top.entity.entityDecls;
    // Two instances declared in one entity therefore carry the same start and end, and only the
    // pointer tells them apart.
    for (const EntityDecl& each : declared.value) item(declared.start, declared.end, each);
  }
  void top(const Spanned<DesignUnit>&, const ArchTop& top) {
    part(top.architecture.archDecls.value);
    statements(top.architecture.archStatements);
  }
  void top(const Spanned<DesignUnit>&, const PackageTop& top) {
    generics(top.package.packageGenerics);
    part(top.package.packageDecls);
  }
  void top(const Spanned<DesignUnit>&, const PackageBodyTop& top) { part(top.packageBody.packageBodyDecls); }
  // Catches the remaining unit kinds, which add nothing. The exact overloads above win over this
  // template; without it std::visit would not compile, as it needs a call for every alternative.
  template <class Other>
  void top(const Spanned<DesignUnit>&, const Other&) {}

  std::vector<Located<PackageInstantiation>>& out_;
};

// Calls `visit` with each context item of the file: its units' context clauses, and the items a
// context declaration holds, which stand where it is written.
template <class Visit>
void forEachContextItem(const DesignFile& items, Visit&& visit) {
  // A unit's context clause is visited before the items of a context declaration, as they are
  // written. The items are passed by reference, which lets the callers below keep pointers to
  // them.
  for (const auto& item : items) {
    for (const auto& contextItem : item.value.contextClause.value) visit(contextItem.value);
    if (const auto* context = std::get_if<ContextTop>(&item.value.designUnit.value))
      for (const auto& contextItem : context->context.contextItems) visit(contextItem.value);
  }
}

}  // namespace

std::vector<Located<PackageInstantiation>> collectAllPackageInstantiations(const DesignFile& items) {
  std::vector<Located<PackageInstantiation>> out;
  // The gatherer appends straight into `out` and keeps a reference to it, so `out` is declared
  // first.
  InstantiationGatherer gatherer(out);
  for (const auto& item : items) gatherer.unit(item.value.designUnit);
  return out;
}

std::vector<Located<Use>> collectUseClauses(const DesignFile& items) {
  std::vector<Located<Use>> out;
  forEachContextItem(items, [&](const ContextItem& contextItem) {
    // One clause can name several things: `use lib.a.all, lib.b.all;` gives two entries, each with
    // its own span.
    if (const auto* use = std::get_if<UseTop>(&contextItem))
      for (const Spanned<Use>& clause : use->useClauses) out.push_back({clause.start, clause.end, &clause.value});
  });
  return out;
}

std::vector<Located<ContextName>> collectContextReferences(const DesignFile& items) {
  std::vector<Located<ContextName>> out;
  forEachContextItem(items, [&](const ContextItem& contextItem) {
    // A context reference may list several contexts as well, and each name becomes an entry of its
    // own.
    if (const auto* reference = std::get_if<ContextRefTop>(&contextItem))
      for (const Spanned<ContextName>& name : reference->contextNames) out.push_back({name.start, name.end, &name.value});
  });
  return out;
}

}  // namespace corvane::services
