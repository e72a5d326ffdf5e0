#include "services/denotation/overloads/generic_actuals.h"

#include <algorithm>
#include <optional>
#include <string>

#include "parser/lexical/name_key.h"
#include "services/denotation/types/argument_types.h"
#include "services/denotation/types/subprogram_profile.h"
#include "services/denotation/scopes/package_generics.h"

namespace corvane::services {
namespace {

// A subprogram's parameter types and result type (empty for a procedure), as simple names' keys;
// an empty key where a type mark is no name.
struct Profile {
  std::vector<std::string> parameters;
  std::optional<std::string> result;
};

std::string markKey(const syntax::Name& mark) { return typeMarkKey(mark).value_or(std::string()); }

// Of a function or a procedure, as declared; an alias keeps its place.
std::optional<Profile> profileOf(const SymbolKind& kind) {
  if (std::holds_alternative<AliasS>(kind)) return std::nullopt;
  const std::optional<SubprogramProfile> declared = subprogramProfile(kind);
  if (!declared) return std::nullopt;
  Profile profile;
  for (const ProfileParameter& parameter : declared->parameters) profile.parameters.push_back(markKey(*parameter.mark));
  if (declared->result) profile.result = markKey(*declared->result);
  return profile;
}

// The type mark that the generic map associates with the generic type `key`, as its simple
// name's key; `key` itself where the map names none.
std::string actualOf(const syntax::PortMap* map, const std::string& key) {
  if (!map || key.empty()) return key;
  for (const syntax::NamedAssociation& association : map->namedAssociations) {
    if (parser::nameKey(association.formal.value.objectName) != key) continue;
    const auto* named = association.actual ? std::get_if<syntax::NameExpr>(association.actual) : nullptr;
    if (!named) return key;
    std::string actual = markKey(named->name);
    return actual.empty() ? key : actual;
  }
  return key;
}

}  // namespace

void orderByFormalProfile(const SymbolKind& formal, const syntax::PortMap* map, std::vector<VisibleEntry>& entries) {
  if (entries.size() < 2) return;
  std::optional<Profile> wanted = profileOf(formal);
  if (!wanted) return;
  for (std::string& parameter : wanted->parameters) parameter = actualOf(map, parameter);
  if (wanted->result) wanted->result = actualOf(map, *wanted->result);
  std::stable_partition(entries.begin(), entries.end(), [&](const VisibleEntry& entry) {
    const std::optional<Profile> profile = profileOf(entry.symbol->symbolKind);
    return profile && profile->parameters == wanted->parameters && profile->result == wanted->result;
  });
}

void orderByGenericProfile(const Database& index, const ResolvedRequest& resolved,
                           const syntax::PackageInstantiation& instance, std::string_view formal,
                           std::vector<VisibleEntry>& entries) {
  if (entries.size() < 2) return;
  const std::optional<PackageGeneric> generic =
      instantiatedPackageGenericAt(index, resolved, instance, std::string(formal));
  if (generic) orderByFormalProfile(generic->symbol.symbolKind, instance.genericMap, entries);
}

}  // namespace corvane::services
