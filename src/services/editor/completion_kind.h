#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvane::services {

// The kind of a completion entry. The first nine follow the symbol kinds one
// to one, in the same order.
enum class CompletionKind : uint8_t {
  SignalKind,
  ConstantKind,
  EnumKind,
  VariableKind,
  FunctionKind,
  ProcedureKind,
  PortKind,
  TypeKind,
  SubtypeKind,
  MemberKind,
  KeywordKind,
  SnipKind,
  UnitKind,    // a design unit of a library, after the library's name
  GenericKind,  // a generic constant: no constant declared in a declarative part
  LabelKind     // a statement's label, offered where a label is named
};

// The kind's own name ("SignalKind" ... "LabelKind"), its text on the wire.
std::string_view completionKindText(CompletionKind kind);
// The kind whose name equals the text exactly (case and spaces count).
std::optional<CompletionKind> completionKindFromName(std::string_view name);

}  // namespace corvane::services
