#include "services/denotation/types/element_after_call.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/package_names.h"
#include "services/denotation/types/type_marks.h"

namespace corvane::services {
namespace {

// Subtypes and access types followed, at most, to reach one type's definition: a chain that loops
// (invalid VHDL, but it parses) ends there.
constexpr int kTypeHops = 16;

// The key of a type mark's last identifier (`t`, `work.pkg.t`); none for other marks.
std::optional<std::string> typeMarkKey(const syntax::Type& type) {
  auto names = typeMarkNames(type.typeMark);
  if (!names || names->empty()) return std::nullopt;
  return parser::nameKey(names->back());
}

// A type named where a declaration stands: looked up among the names its package sees, or among
// the request's visible names for the editor's own declarations.
struct TypeAt {
  std::string key;
  VisibleEntry where;
};

struct TypeFound {
  const syntax::TypeDefinition* definition;
  VisibleEntry type;
};

class TypeWalk {
 public:
  TypeWalk(const Database& index, const VisibleSymbols& visible) : index_(index), visible_(visible) {}

  std::vector<VisibleEntry> lookup(const TypeAt& at) const {
    if (std::holds_alternative<PackageLoc>(at.where.location)) {
      auto found = PackageNames(index_, at.where.package).find(at.key);
      if (!found.empty()) return found;
    }
    return visible_.find(at.key);
  }

  // The definition the type resolves to, through subtypes and access types.
  std::optional<TypeFound> definition(TypeAt at) const {
    for (int hop = 0; hop < kTypeHops; ++hop) {
      std::optional<TypeAt> next;
      for (const VisibleEntry& entry : lookup(at)) {
        if (const auto* subtype = std::get_if<SubTypeS>(&entry.symbol->symbolKind)) {
          if (auto key = typeMarkKey(subtype->subtype->subtype)) next = TypeAt{*key, entry};
        } else if (const auto* type = std::get_if<TypeS>(&entry.symbol->symbolKind)) {
          if (const auto* access = std::get_if<syntax::Access>(type->definition))
            next = TypeAt{parser::nameKey(access->designatedType), entry};
          else
            return TypeFound{type->definition, entry};
        }
        if (next) break;
      }
      if (!next) return std::nullopt;
      at = std::move(*next);
    }
    return std::nullopt;
  }

  // The type of the object or function result that `root` names, and how many steps its call takes.
  std::optional<TypeAt> rootType(std::string_view root, bool called, std::size_t& callSteps) const {
    for (const VisibleEntry& entry : visible_.find(parser::nameKey(root))) {
      const SymbolKind& kind = entry.symbol->symbolKind;
      if (const syntax::Type* subtype = objectSubtype(kind)) {
        if (auto key = typeMarkKey(*subtype)) return TypeAt{*key, entry};
      } else if (const auto* function = std::get_if<Function>(&kind)) {
        // A function written with arguments takes its first index as the call.
        if (auto key = typeMarkKey(*function->returnType)) {
          callSteps = called && !function->parameters.empty() ? 1 : 0;
          return TypeAt{*key, entry};
        }
      }
    }
    return std::nullopt;
  }

 private:
  const Database& index_;
  const VisibleSymbols& visible_;
};

const syntax::ElementDeclaration* elementNamed(const syntax::TypeDefinition& definition, std::string_view name) {
  const auto* record = std::get_if<syntax::Record>(&definition);
  if (!record) return nullptr;
  const std::string key = parser::nameKey(name);
  for (const syntax::ElementDeclaration& declaration : record->recordType.elements)
    for (std::string_view element : declaration.elementNames)
      if (parser::nameKey(element) == key) return &declaration;
  return nullptr;
}

}  // namespace

namespace {

// The definition of the type that `root` and `steps` lead to.
std::optional<TypeFound> typeAfterSteps(const TypeWalk& walk, std::string_view root,
                                        const std::vector<PrefixStep>& steps) {
  std::size_t skipped = 0;
  const bool called = !steps.empty() && steps.front().index;
  auto type = walk.rootType(root, called, skipped);
  for (std::size_t step = skipped; type && step < steps.size(); ++step) {
    // `.all` designates what the access type does, which `definition` reaches anyway.
    if (!steps[step].index && parser::nameKey(steps[step].element) == "all") continue;
    auto found = walk.definition(*type);
    if (!found) return std::nullopt;
    const syntax::Type* next = nullptr;
    if (steps[step].index) {
      if (const auto* array = std::get_if<syntax::Array>(found->definition)) next = &array->arrayType.elementSubtype;
    } else if (const auto* element = elementNamed(*found->definition, steps[step].element)) {
      next = &element->elementSubtype;
    }
    auto key = next ? typeMarkKey(*next) : std::nullopt;
    if (!key) return std::nullopt;
    type = TypeAt{*key, found->type};
  }
  if (!type) return std::nullopt;
  return walk.definition(*type);
}

}  // namespace

std::optional<RecordElement> elementAfterCall(const Database& index, const ResolvedRequest& resolved,
                                              const ElementAfterCall& after) {
  auto found = typeAfterSteps(TypeWalk(index, resolved.visibleSymbols), after.root, after.steps);
  if (!found) return std::nullopt;
  const auto* declaration = elementNamed(*found->definition, after.element);
  if (!declaration) return std::nullopt;
  const std::string key = parser::nameKey(after.element);
  for (std::string_view name : declaration->elementNames)
    if (parser::nameKey(name) == key)
      return RecordElement{name, &declaration->elementSubtype, found->type.symbol, found->type.package};
  return std::nullopt;
}

std::vector<RecordElement> elementsAfterSteps(const Database& index, const ResolvedRequest& resolved,
                                              std::string_view root, const std::vector<PrefixStep>& steps) {
  std::vector<RecordElement> elements;
  auto found = typeAfterSteps(TypeWalk(index, resolved.visibleSymbols), root, steps);
  const auto* record = found ? std::get_if<syntax::Record>(found->definition) : nullptr;
  if (!record) return elements;
  for (const syntax::ElementDeclaration& declaration : record->recordType.elements)
    for (std::string_view name : declaration.elementNames)
      elements.push_back(RecordElement{name, &declaration.elementSubtype, found->type.symbol, found->type.package});
  return elements;
}

}  // namespace corvane::services
