#pragma once

#include <type_traits>
#include <variant>

#include "syntax/declarations.h"
#include "syntax/subprograms.h"

namespace corvane::syntax {

// The five families of declarative items. Each declarative part keeps the kinds of declaration
// allowed there: its family is a tagged union over those declaration nodes themselves, in a
// fixed order, so that a kind reads and visits alike in every part that keeps it.

// One declarative item of an architecture body, a block or a generate body.
struct ArchDecl
    : std::variant<SignalDecl, ConstantDecl, ComponentDecl, FunctionDef, ProcedureDef, TypeDecl, SubTypeDecl,
                   AliasDecl, FileDecl, AttributeDecl, AttributeSpec, VariableDecl, ConfigurationSpecification,
                   UseClauses, PackageInstantiation> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<ArchDecl>);

// One declarative item of an entity declaration.
struct EntityDecl : std::variant<SignalDecl, ConstantDecl, FunctionDef, ProcedureDef, TypeDecl, SubTypeDecl,
                                 AliasDecl, FileDecl, AttributeDecl, AttributeSpec, UseClauses, PackageInstantiation> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<EntityDecl>);

// One declarative item of a package declaration (subprogram specifications only; the variable is
// a shared one).
struct PackageDecl
    : std::variant<FunctionDecl, ProcedureDecl, ComponentDecl, ConstantDecl, TypeDecl, SubTypeDecl, AliasDecl,
                   AttributeDecl, AttributeSpec, SignalDecl, FileDecl, UseClauses, VariableDecl,
                   PackageInstantiation> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<PackageDecl>);

// One declarative item of a package body (the variable is a shared one).
struct PackageBodyDecl : std::variant<FunctionDef, ProcedureDef, TypeDecl, ConstantDecl, SubTypeDecl, AliasDecl,
                                      AttributeDecl, AttributeSpec, SignalDecl, FileDecl, VariableDecl, UseClauses,
                                      PackageInstantiation> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<PackageBodyDecl>);

// One declarative item of a process, a subprogram body or a protected type.
struct ProcessDecl : std::variant<VariableDecl, ConstantDecl, TypeDecl, SubTypeDecl, AliasDecl, FileDecl,
                                  FunctionDef, ProcedureDef, AttributeSpec, UseClauses, PackageInstantiation> {
  using variant::variant;
};
static_assert(std::is_trivially_destructible_v<ProcessDecl>);

// Whether `T` is one of the families above.
template <class T>
inline constexpr bool kIsDeclarativeItem = std::is_same_v<T, ArchDecl> || std::is_same_v<T, EntityDecl> ||
                                           std::is_same_v<T, PackageDecl> || std::is_same_v<T, PackageBodyDecl> ||
                                           std::is_same_v<T, ProcessDecl>;

namespace declarative_items_detail {
template <class Node, class... Nodes>
constexpr bool holds(const std::variant<Nodes...>*) {
  return (std::is_same_v<Node, Nodes> || ...);
}
}  // namespace declarative_items_detail

// Whether the family `Item` keeps declarations of the kind `Node`.
template <class Item, class Node>
inline constexpr bool kKeeps = declarative_items_detail::holds<Node>(static_cast<const Item*>(nullptr));

// Calls `f(declaration, item)` for each item of `items` (located items of one family) that holds
// a declaration of one of the kinds `Nodes`, in order. A kind the family never keeps has none.
template <class... Nodes, class Items, class F>
void forEachDeclaration(const Items& items, F&& f) {
  for (const auto& item : items) {
    using Item = std::decay_t<decltype(item.value)>;
    std::visit(
        [&](const auto& declaration) {
          if constexpr ((std::is_same_v<std::decay_t<decltype(declaration)>, Nodes> || ...)) f(declaration, item);
        },
        static_cast<const typename Item::variant&>(item.value));
  }
}

// Calls `f(clause)` for each located use clause (one selected name) among `items`, the items of
// one declarative part of any family, in order: what the part's own use clauses make visible.
template <class Items, class F>
void forEachUseClause(const Items& items, F&& f) {
  for (const auto& item : items) {
    const auto& declaration = [&]() -> const auto& {
      if constexpr (requires { item.value; }) {
        return item.value;
      } else {
        return item;  // the entity's items carry no span of their own
      }
    }();
    if (const auto* clauses = std::get_if<UseClauses>(&declaration)) {
      for (const Spanned<Use>& clause : *clauses) f(clause);
    }
  }
}

}  // namespace corvane::syntax
