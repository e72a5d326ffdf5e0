/*
 * Rules a type out for an aggregate by shape alone: scalar, access and file types take none, and a
 * record must have each element that a choice names. What cannot be decided counts as possible, so
 * only a definite mismatch answers false.
 */
#include "services/denotation/types/aggregate_fit.h"

#include "parser/lexical/name_key.h"
#include "services/denotation/tree/choice_names.h"

namespace corvane::services {

namespace {

bool hasElement(const syntax::Record& record, std::string_view choice) {
  const std::string key = parser::nameKey(choice);
  for (const syntax::ElementDeclaration& declaration : record.recordType.elements)
    for (std::string_view name : declaration.elementNames)
      if (parser::nameKey(name) == key) return true;
  return false;
}

}  // namespace

bool aggregateMayBe(const syntax::Expression* expression, const BaseType& type) {
  const auto* aggregate = expression ? std::get_if<syntax::Aggregate>(expression) : nullptr;
  if (!aggregate || !type.definition) return true;
  const auto& associations = aggregate->associations;
  if (associations.size() == 1 && !associations[0].choiceList) return true;  // `(x)`
  const auto* record = std::get_if<syntax::Record>(type.definition);
  if (!record) {
    // Arrays and the remaining kinds of definition stay possible, and their choices are not looked
    // at.
    const bool noComposite = std::holds_alternative<syntax::RangePrimType>(*type.definition) ||
                             std::holds_alternative<syntax::Enum>(*type.definition) ||
                             std::holds_alternative<syntax::Access>(*type.definition) ||
                             std::holds_alternative<syntax::File>(*type.definition);
    return !noComposite;
  }
  for (const syntax::ElementAssociation& association : associations)
    for (const syntax::Choice& choice : association.choices()) {
      const std::string_view name = choiceSimpleName(choice);
      // A choice without a simple name rules nothing out. For `(lo => 1, mid => 2)` and a record
      // of `lo` and `hi`, `mid` answers false.
      if (!name.empty() && !hasElement(*record, name)) return false;
    }
  return true;
}

}  // namespace corvane::services
