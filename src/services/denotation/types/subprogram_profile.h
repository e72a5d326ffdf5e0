#pragma once

// What a call of a subprogram is matched against: its parameters in order (a name, a type mark,
// whether a default stands for it) and a function's result type mark, read alike from a function,
// a procedure and an alias whose signature names one.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "services/symbols/symbol.h"

namespace corvane::services {

struct ProfileParameter {
  std::string_view name;  // as written; empty where the formal's name is not written (an alias's signature)
  const syntax::Name* mark;
  bool defaulted;
};

struct SubprogramProfile {
  std::vector<ProfileParameter> parameters;
  const syntax::Name* result = nullptr;  // a function's; null for a procedure

  // The number of parameters without a default.
  std::size_t required() const;
};

// The profile of a function, a procedure or an alias with a signature; none for another kind.
std::optional<SubprogramProfile> subprogramProfile(const SymbolKind& kind);

}  // namespace corvane::services
