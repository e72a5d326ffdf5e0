/*
 * Reads the dotted names of a type mark and the declared subtype of an object straight from the
 * syntax tree, without looking anything up.
 */
#include "services/denotation/types/type_marks.h"

#include <type_traits>

namespace corvane::services {

std::optional<std::vector<std::string_view>> typeMarkNames(const syntax::Name& mark) {
  if (!mark.root.isIdentifier() || mark.root.text().empty()) return std::nullopt;
  std::vector<std::string_view> names{mark.root.text()};
  for (const syntax::NameModifier& suffix : mark.suffixes) {
    // One suffix of another form rejects the whole mark: `pkg.rec_t` gives {pkg, rec_t}, but
    // `rec_t'base` gives nothing rather than {rec_t}.
    if (suffix.kind() != syntax::NameModifier::Kind::Selected) return std::nullopt;
    suffix.visit([&](const auto& selected) {
      if constexpr (std::is_same_v<std::decay_t<decltype(selected)>, syntax::NameModifierSelected>)
        names.push_back(selected.selectedRoot.text());
    });
    // The list starts with the root's name, so back() is valid here; a selection with empty text
    // also rejects the mark.
    if (names.back().empty()) return std::nullopt;
  }
  return names;
}

const syntax::Type* objectSubtype(const SymbolKind& kind) {
  if (const auto* signal = std::get_if<Signal>(&kind)) return &signal->subtype.type();
  if (const auto* constant = std::get_if<Constant>(&kind)) return constant->subtype;
  if (const auto* variable = std::get_if<Variable>(&kind)) return variable->subtype;
  if (const auto* port = std::get_if<PortS>(&kind)) return port->subtype;
  if (const auto* file = std::get_if<FileS>(&kind)) return file->subtype;
  // An object's alias whose subtype is written: only an object's alias may write one.
  if (const auto* alias = std::get_if<AliasS>(&kind); alias && alias->alias->aliasType) return alias->alias->aliasType;
  return nullptr;
}

}  // namespace corvane::services
