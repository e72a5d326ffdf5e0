/*
 * Gives a type mark's name key only where its root is an identifier without suffixes, and nothing
 * for other marks.
 */
#include "services/denotation/tree/plain_type_key.h"

#include "parser/lexical/name_key.h"

namespace corvane::services {

std::optional<std::string> plainTypeKey(const syntax::Type& type) {
  const syntax::NameRoot& root = type.typeMark.root;
  if (!root.isIdentifier() || !type.typeMark.suffixes.empty()) return std::nullopt;
  return parser::nameKey(root.text());
}

}  // namespace corvane::services
