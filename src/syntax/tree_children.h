#pragma once

// The values a tree value is made of, for the walks that descend through a tree without naming
// each node's type and stop where they like (at a span, at a list).

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/tree.h"
#include "syntax/tree_fields.h"

namespace corvane::syntax {

template <class T>
struct IsSpanned : std::false_type {};
template <class T>
struct IsSpanned<Spanned<T>> : std::true_type {};

// Values that hold no node: names' roots and literals, read where their parent is, and the names
// after "end", which repeat their node's own.
template <class T>
inline constexpr bool kIsTreeLeaf =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string_view> || std::is_same_v<T, EndName> ||
    std::is_same_v<T, NameRoot> || std::is_same_v<T, IntegerValue> || std::is_same_v<T, BaseLit> ||
    std::is_same_v<T, BaseString> || std::is_same_v<T, NumLiteral>;

// Calls `visit` with each value that `v` is made of: the value a pointer points to, a list's
// items, an optional's or a spanned value's value, a variant's alternative, an aggregate's fields
// (those kept out of line as if they were in place). A leaf has none.
template <class T, class Visit>
void forEachChild(const T& v, Visit&& visit) {
  if constexpr (kIsTreeLeaf<T>) {
  } else if constexpr (std::is_pointer_v<T>) {
    if (v) visit(*v);
  } else if constexpr (IsList<T>::value) {
    for (const auto& item : v) visit(item);
  } else if constexpr (IsOpt<T>::value) {
    if (v) visit(*v);
  } else if constexpr (IsSpanned<T>::value) {
    visit(v.value);
  } else if constexpr (std::is_same_v<T, NameModifier>) {
    v.visit(visit);
  } else if constexpr (std::is_same_v<T, ElementAssociation>) {
    visit(v.choices());
    visit(v.value);
  } else if constexpr (std::is_same_v<T, AllocatorType>) {
    visit(v.subtype);
  } else if constexpr (std::is_same_v<T, QualifiedExpression> || std::is_same_v<T, AllocatorQualifiedExpression>) {
    visit(v.qualified);
  } else if constexpr (requires { asVariant(&v); }) {
    std::visit(visit, *asVariant(&v));
  } else {
    static_assert(std::is_aggregate_v<T>, "tree values are aggregates");
    forEachField(v, visit);
  }
}

}  // namespace corvane::syntax
