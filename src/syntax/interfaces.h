#pragma once

#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/declarations.h"
#include "syntax/expressions.h"
#include "syntax/list.h"
#include "syntax/opt.h"
#include "syntax/subprograms.h"
#include "syntax/types.h"

namespace corvane::syntax {

// One interface signal declaration of a port clause ("signal" and "bus" are
// accepted and not recorded).
struct Port {
  List<std::string_view> names;
  Opt<Direction> mode;  // absent when no mode word is written
  Type subtype;
  const Expression* defaultValue;  // nullptr when absent
};

// An interface constant of a generic clause ("constant" and a mode word are
// accepted and not recorded).
struct GenericObject {
  List<std::string_view> names;
  Type subtype;
  const Expression* defaultValue;  // nullptr when absent
};

struct GenericConstant {
  GenericObject object;
};
struct GenericPackage {
  PackageInstantiation packageInstance;
};
// An interface type: "type" name.
struct GenericType {
  std::string_view name;
};
// An interface subprogram; its default ("is <>" or "is" name) is accepted and not recorded.
struct GenericFunction {
  FunctionDecl function;
};
struct GenericProcedure {
  ProcedureDecl procedure;
};
struct Generic : std::variant<GenericConstant, GenericPackage, GenericType, GenericFunction, GenericProcedure> {
  using variant::variant;
};

static_assert(std::is_trivially_destructible_v<Port>);
static_assert(std::is_trivially_destructible_v<Generic>);

}  // namespace corvane::syntax
