/*
 * Converts completion kinds to their text and back through one table indexed by the enum's value.
 */
#include "services/editor/completion_kind.h"

#include <array>

namespace corvane::services {
namespace {

// The order must match the enumerators of CompletionKind, since both functions take a position for
// the value: index 2 is EnumKind.
constexpr std::array<std::string_view, 15> kKindNames = {
    "SignalKind", "ConstantKind", "EnumKind",   "VariableKind", "FunctionKind", "ProcedureKind", "PortKind",
    "TypeKind",   "SubtypeKind",  "MemberKind", "KeywordKind",  "SnipKind",     "UnitKind",     "GenericKind",
    "LabelKind"};

}  // namespace

std::string_view completionKindText(CompletionKind kind) { return kKindNames[static_cast<size_t>(kind)]; }

std::optional<CompletionKind> completionKindFromName(std::string_view name) {
  for (size_t i = 0; i < kKindNames.size(); ++i)
    if (kKindNames[i] == name) return static_cast<CompletionKind>(i);
  return std::nullopt;
}

}  // namespace corvane::services
