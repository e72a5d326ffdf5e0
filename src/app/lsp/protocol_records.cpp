#include "app/lsp/protocol_records.h"

#include "app/lsp/document_uri.h"
#include "app/lsp/protocol_json.h"
#include "services/queries/instantiation_snippet_text.h"

namespace corvane::app::lsp {

int toCompletionItemKind(services::CompletionKind kind) {
  using services::CompletionKind;
  switch (kind) {
    case CompletionKind::SignalKind:
    case CompletionKind::VariableKind:
    case CompletionKind::PortKind: return 6;  // Variable
    case CompletionKind::ConstantKind: return 12;  // Value
    case CompletionKind::EnumKind: return 13;
    case CompletionKind::FunctionKind: return 3;
    case CompletionKind::ProcedureKind: return 2;  // Method
    case CompletionKind::TypeKind:
    case CompletionKind::SubtypeKind: return 7;  // Class
    case CompletionKind::MemberKind: return 5;  // Field
    case CompletionKind::KeywordKind: return 14;
    case CompletionKind::SnipKind: return 15;
    case CompletionKind::UnitKind: return 9;  // Module
  }
  return 6;
}

nlohmann::json completionToItem(const services::Completion& entry) {
  // A snippet's label is one line; editors that insert the label take it, not the snippet.
  std::string_view label = entry.kindEnum == services::CompletionKind::SnipKind
                               ? services::entitySnippetLabel(entry.insertionText)
                               : std::string_view(entry.insertionText);
  nlohmann::json item = {{"label", label},
                         {"kind", toCompletionItemKind(entry.kindEnum)},
                         {"detail", entry.extra},
                         {"insertText", entry.insertionText}};
  if (entry.detailed) item["documentation"] = *entry.detailed;
  return item;
}

nlohmann::json locToLocation(const services::Loc& loc, const RequestedDocument& requested) {
  const bool atName = loc.name.line > 0;
  const std::int64_t line = atName ? loc.name.line - 1 : loc.locLine - 1;
  const std::int64_t start = atName ? loc.name.character : 0;
  const std::int64_t end = atName ? start + loc.name.units : 1;
  return locationJson(loc.locFName == requested.file ? requested.uri : fileUri(loc.locFName),
                      rangeJson({line, start}, {line, end}));
}

nlohmann::json locsToLocations(const std::vector<services::Loc>& locs, const RequestedDocument& requested) {
  nlohmann::json locations = nlohmann::json::array();
  for (const services::Loc& loc : locs) locations.push_back(locToLocation(loc, requested));
  return locations;
}

}  // namespace corvane::app::lsp
