/*
 * Reduces functions, procedures and aliases with a signature to one flat parameter list and a
 * result mark, so that a call can be matched without regard to the kind declared. A profile points
 * into the syntax tree and must not outlive it.
 */
#include "services/denotation/types/subprogram_profile.h"

#include <algorithm>

namespace corvane::services {

std::size_t SubprogramProfile::required() const {
  return static_cast<std::size_t>(
      std::count_if(parameters.begin(), parameters.end(), [](const ProfileParameter& p) { return !p.defaulted; }));
}

std::optional<SubprogramProfile> subprogramProfile(const SymbolKind& kind) {
  SubprogramProfile profile;
  if (const auto* function = std::get_if<Function>(&kind)) {
    // A group such as `a, b : integer := 0` becomes two parameters that share one mark and both
    // count as defaulted.
    for (const syntax::FunctionParam& group : function->parameters)
      for (const syntax::ParameterName& name : group.names)
        profile.parameters.push_back({name.name, &group.subtype.typeMark, group.defaultValue != nullptr});
    profile.result = &function->returnType->typeMark;
    return profile;
  }
  if (const auto* procedure = std::get_if<Procedure>(&kind)) {
    for (const syntax::ProcedurePort& group : procedure->parameters)
      for (std::string_view name : group.names)
        profile.parameters.push_back({name, &group.subtype.typeMark, group.defaultValue != nullptr});
    return profile;
  }
  const auto* alias = std::get_if<AliasS>(&kind);
  const syntax::Signature* signature = alias ? alias->alias->aliasSignature : nullptr;
  if (!signature) return std::nullopt;
  // A signature lists types alone, so these parameters have empty names and required() counts them
  // all.
  for (const syntax::Name& mark : signature->parameterTypes) profile.parameters.push_back({{}, &mark, false});
  profile.result = signature->returnType;
  return profile;
}

}  // namespace corvane::services
