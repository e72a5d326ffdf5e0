#include "services/queries/alias_completion_kind.h"

#include <variant>

#include "parser/lexical/name_key.h"
#include "services/rendering/declaration_docs.h"

namespace corvane::services {
namespace {

// Aliases of aliases followed at most, so that aliases that name each other end.
constexpr int kAliasSteps = 4;

// The name the aliased name is written with: a simple name's, an indexed or sliced one's prefix.
std::string_view aliasedRoot(const syntax::AliasDecl& alias) {
  const auto* named = alias.aliasedName ? std::get_if<syntax::NameExpr>(alias.aliasedName) : nullptr;
  if (!named || !named->name.root.isIdentifier()) return {};
  for (const syntax::NameModifier& suffix : named->name.suffixes)
    if (suffix.kind() == syntax::NameModifier::Kind::Selected) return {};  // another region's name
  return named->name.root.text();
}

}  // namespace

CompletionKind aliasCompletionKind(const syntax::AliasDecl& alias, const VisibleSymbols& visible) {
  const syntax::AliasDecl* step = &alias;
  for (int steps = 0; steps < kAliasSteps; ++steps) {
    const std::string_view root = aliasedRoot(*step);
    if (root.empty()) break;
    const std::vector<VisibleEntry> found = visible.find(parser::nameKey(root));
    if (found.empty()) break;
    const SymbolKind& kind = found.front().symbol->symbolKind;
    const auto* further = std::get_if<AliasS>(&kind);
    if (!further || further->alias->aliasSignature) return completionKindOf(kind);
    if (further->alias == step) break;
    step = further->alias;
  }
  return CompletionKind::VariableKind;
}

}  // namespace corvane::services
