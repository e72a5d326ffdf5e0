#pragma once

// The fields of a tree node read from the shape of its type: an aggregate's fields, visited in
// order, for the code that walks every node of a tree without naming each node's type.

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

#include "syntax/list.h"
#include "syntax/opt.h"

namespace corvane::syntax {

namespace tree_fields_detail {

// Converts to anything: counts an aggregate's fields by how many of these it can be built from.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class T, std::size_t... I>
constexpr bool bracedFrom(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyField{})...}; };
}

}  // namespace tree_fields_detail

// The kinds of field that are not nodes of their own.
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<List<T>> : std::true_type {};
template <class T>
struct IsOpt : std::false_type {};
template <class T>
struct IsOpt<Opt<T>> : std::true_type {};

// A node derived from a variant as that variant: `requires { asVariant(&v); }` tells such nodes.
template <class... A>
const std::variant<A...>* asVariant(const std::variant<A...>* v) {
  return v;
}

template <class T, std::size_t N = 12>
constexpr std::size_t fieldCount() {
  if constexpr (N == 0) {
    return 0;
  } else if constexpr (tree_fields_detail::bracedFrom<T>(std::make_index_sequence<N>{})) {
    return N;
  } else {
    return fieldCount<T, N - 1>();
  }
}

// Calls `visit` with each field of the aggregate `v`, in declaration order.
template <class T, class Visit>
void forEachField(const T& v, Visit&& visit) {
  constexpr std::size_t n = fieldCount<T>();
  static_assert(n <= 12, "more fields than the walk reads");
  if constexpr (n == 1) {
    const auto& [a] = v;
    visit(a);
  } else if constexpr (n == 2) {
    const auto& [a, b] = v;
    (visit(a), visit(b));
  } else if constexpr (n == 3) {
    const auto& [a, b, c] = v;
    (visit(a), visit(b), visit(c));
  } else if constexpr (n == 4) {
    const auto& [a, b, c, d] = v;
    (visit(a), visit(b), visit(c), visit(d));
  } else if constexpr (n == 5) {
    const auto& [a, b, c, d, e] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e));
  } else if constexpr (n == 6) {
    const auto& [a, b, c, d, e, f] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f));
  } else if constexpr (n == 7) {
    const auto& [a, b, c, d, e, f, g] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g));
  } else if constexpr (n == 8) {
    const auto& [a, b, c, d, e, f, g, h] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h));
  } else if constexpr (n == 9) {
    const auto& [a, b, c, d, e, f, g, h, i] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i));
  } else if constexpr (n == 10) {
    const auto& [a, b, c, d, e, f, g, h, i, j] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j));
  } else if constexpr (n == 11) {
    const auto& [a, b, c, d, e, f, g, h, i, j, k] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k));
  } else if constexpr (n == 12) {
    const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = v;
    (visit(a), visit(b), visit(c), visit(d), visit(e), visit(f), visit(g), visit(h), visit(i), visit(j), visit(k),
     visit(l));
  }
}

}  // namespace corvane::syntax
