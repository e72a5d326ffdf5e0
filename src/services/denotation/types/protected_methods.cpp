/*
 * Finds the methods of one name in the protected type of the object that a selected name such as
 * `obj.method` starts from. The qualifiers lead to the object's declarations, an object's type
 * mark to its types, and the methods are read from the protected type's declaration. Objects and
 * their types are tried in turn until one yields a match.
 */
#include "services/denotation/types/protected_methods.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/scopes/package_declarations.h"
#include "services/denotation/scopes/package_names.h"
#include "services/denotation/types/record_members.h"
#include "services/denotation/types/type_marks.h"
#include "services/symbols/item_symbols.h"

namespace corvane::services {

std::optional<ProtectedMethods> protectedMethodsAt(const Database& index, const ResolvedRequest& resolved,
                                                   const std::vector<std::string>& qualifiers,
                                                   const std::string& word) {
  if (qualifiers.empty()) return std::nullopt;
  // Qualifiers run from the nearest outwards: for `pkg.obj.method` they are `obj`, `pkg`, so the
  // front is the object and the rest lead to it.
  const std::string objectKey = parser::nameKey(qualifiers.front());
  const std::vector<std::string> objectQualifiers(qualifiers.begin() + 1, qualifiers.end());
  const std::vector<VisibleEntry> objects = objectQualifiers.empty()
                                                ? resolved.visibleSymbols.find(objectKey)
                                                : resolved.selectedDeclarations(index, objectQualifiers, objectKey);
  const std::string key = parser::nameKey(word);
  for (const VisibleEntry& object : objects) {
    const syntax::Type* subtype = objectSubtype(object.symbol->symbolKind);
    if (!subtype) continue;
    // The type is looked up where the object is declared: among the names visible at the cursor
    // for the unit's own objects, else among its package's; a selected type mark (`pkg.t`,
    // `instance.t`) in the package it names.
    std::optional<PackageNames> packageNames;
    std::vector<VisibleEntry> types;
    if (auto typeKey = plainTypeKey(*subtype)) {
      const NameLookup* names = &resolved.visibleSymbols;
      if (std::holds_alternative<PackageLoc>(object.location)) names = &packageNames.emplace(index, object.package);
      types = names->find(*typeKey);
    } else if (auto marks = typeMarkNames(subtype->typeMark); marks && marks->size() > 1) {
      // The marks are turned round, without the type itself: `work.pkg.t` gives `pkg`, `work`.
      const std::vector<std::string> typeQualifiers(marks->rbegin() + 1, marks->rend());
      types = resolved.selectedDeclarations(index, typeQualifiers, parser::nameKey(marks->back()));
    }
    for (const VisibleEntry& type : types) {
      const auto* protectedType = std::get_if<ProtectedTypeS>(&type.symbol->symbolKind);
      if (!protectedType) continue;
      // A type found through the package's names may be marked as in this unit, which there means
      // the object's package, so the object's location replaces it.
      ProtectedMethods found{packageNames && std::holds_alternative<ThisUnit>(type.location) ? object.location
                                                                                             : type.location,
                             type.package,
                             {}};
      const std::string_view file = type.symbol->symbolPosition.file;
      const parser::ParseResult* source = declarationSourceParse(index, *resolved.parse, type.package, file);
      // Overloads share a key, so one type can give several methods. Without a source parse the
      // text passed on is empty.
      for (auto& [methodKey, method] :
           regionSymbols(file, source ? std::string_view(*source->text) : std::string_view(),
                         protectedType->declaration->protectedDecls))
        if (methodKey == key) found.methods.emplace_back(methodKey, std::move(method));
      // A type without the method does not end the search: the next type, then the next object, is
      // tried.
      if (!found.methods.empty()) return found;
    }
  }
  return std::nullopt;
}

}  // namespace corvane::services
