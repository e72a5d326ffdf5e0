#include "services/denotation/statement_labels.h"

#include "parser/lexical/name_key.h"
#include "services/cursor/location_texts.h"
#include "services/symbols/declaration_symbols.h"

namespace corvane::services {
namespace {

using namespace syntax;

// The label a statement declares and how a hover titles it; an empty label where it has none.
struct StatementLabel {
  std::string_view title;
  std::string_view label;
};

StatementLabel labelOf(const ArchConcurrentStatement& statement) {
  if (const auto* process = std::get_if<ArchProcess>(&statement))
    return {labels::processLabel, process->labelled.label.value ? *process->labelled.label.value : std::string_view()};
  if (const auto* inst = std::get_if<ArchInstantiation>(&statement))
    return {labels::instantiationLabel, inst->labelled.label.value};
  if (const auto* inst = std::get_if<ArchEntityInstantiation>(&statement))
    return {labels::instantiationLabel, inst->labelled.label.value};
  if (const auto* block = std::get_if<ArchBlock>(&statement)) return {labels::blockLabel, block->labelled.label.value};
  if (const auto* generate = std::get_if<ArchGenerate>(&statement))
    return {labels::forGenerateLabel, generate->labelled.label.value};
  if (const auto* ifGenerate = std::get_if<ArchIfGenerate>(&statement))
    return {labels::ifGenerateLabel, ifGenerate->labelled.label.value};
  return {};
}

}  // namespace

std::shared_ptr<const PackageSymbols> keptLabels(const parser::ParseResult& parse,
                                                 const List<Spanned<ArchConcurrentStatement>>& statements) {
  return std::static_pointer_cast<const PackageSymbols>(parse.derived(&statements, [&] {
    auto kept = std::make_shared<PackageSymbols>();
    NamePlacer names(*parse.text);
    for (const Spanned<ArchConcurrentStatement>& item : statements) {
      const StatementLabel declared = labelOf(item.value);
      std::string key = parser::nameKey(declared.label);
      if (key.empty()) continue;
      (*kept)[std::move(key)].push_back(
          declaredSymbol(DeclarationSite{parse.fileName, &names, item.start}, declared.label, Label{declared.title}));
    }
    return std::shared_ptr<const void>(std::shared_ptr<const PackageSymbols>(std::move(kept)));
  }));
}

}  // namespace corvane::services
