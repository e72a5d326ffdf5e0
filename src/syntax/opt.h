#pragma once

#include <optional>

namespace corvane::syntax {

// An optional small value (text, character, enumeration, list, pair of texts).
// Optional tree nodes are plain `const X*` arena pointers instead (nullptr =
// absent). Unlike std::optional this stays an aggregate-like POD, trivially
// destructible whenever T is.
template <class T>
struct Opt {
  bool has = false;
  T value{};

  constexpr Opt() = default;
  constexpr Opt(std::nullopt_t) {}
  constexpr Opt(const T& v) : has(true), value(v) {}

  constexpr explicit operator bool() const { return has; }
  constexpr const T& operator*() const { return value; }
  constexpr const T* operator->() const { return &value; }
  constexpr T valueOr(const T& fallback) const { return has ? value : fallback; }
};

}  // namespace corvane::syntax
