#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "syntax/end_name.h"
#include "syntax/expressions.h"
#include "syntax/forward.h"
#include "syntax/spanned.h"
#include "syntax/list.h"
#include "syntax/opt.h"
#include "syntax/sequential.h"
#include "syntax/types.h"

namespace corvane::syntax {

// The class word written before a function parameter name.
enum class FormalObject : uint8_t { SignalObj, ConstObj, FileObj };

// The class word of a procedure parameter declaration.
enum class ProcPortClass : uint8_t { ProcPortSignal, ProcPortVariable, ProcPortConstant, ProcPortFile };

// The mode of a port or procedure parameter.
enum class Direction : uint8_t { In, Out, InOut, Buffer };

struct StdFunction {
  std::string_view identifier;
};
struct InfixFunction {
  std::string_view operatorSymbol;  // without the quotes
};
struct FunctionName : std::variant<StdFunction, InfixFunction> {
  using variant::variant;
};

// One name of a function parameter declaration with its own class word.
struct ParameterName {
  Opt<FormalObject> objectClass;
  std::string_view name;
};

struct FunctionParam {
  List<ParameterName> names;
  Type subtype;
  const Expression* defaultValue;  // nullptr when absent
};

struct FunctionDecl {
  FunctionName name;
  List<FunctionParam> parameters;
  Type returnType;
};

struct FunctionBody {
  List<Spanned<ProcessDecl>> declarations;
  StatementList statements;
  EndName functionEndName;
};

struct FunctionDef {
  FunctionDecl specification;
  const FunctionBody* body;  // nullptr for a specification alone
};

struct ProcedurePort {
  Opt<ProcPortClass> objectClass;
  List<std::string_view> names;
  Opt<Direction> mode;  // absent when no mode word is written (not In)
  Type subtype;
  const Expression* defaultValue;  // nullptr when absent
};

struct ProcedureDecl {
  std::string_view name;
  List<ProcedurePort> parameters;
};

struct ProcedureDef {
  ProcedureDecl specification;
  List<Spanned<ProcessDecl>> declarations;
  StatementList statements;
  EndName procedureEndName;
};

// "[" type marks ["return" type mark] "]"
struct Signature {
  List<Name> parameterTypes;
  const Name* returnType;  // nullptr when absent
};

static_assert(std::is_trivially_destructible_v<FunctionDef>);
static_assert(std::is_trivially_destructible_v<ProcedureDef>);

}  // namespace corvane::syntax
