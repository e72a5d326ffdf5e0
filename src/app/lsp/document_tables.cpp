#include "app/lsp/document_tables.h"

#include <vector>

#include "app/lsp/document_uri.h"
#include "app/lsp/lsp_state.h"

namespace corvane::app::lsp {

DocumentTables::Document DocumentTables::looked(const LspProject& project, const std::string& uri,
                                                std::shared_ptr<const std::string> text, const Place* known) const {
  Document document;
  document.place = known ? *known : Place{project.keys.keyOf(uriFilePath(uri)), std::nullopt};
  if (!known) document.place.library = services::libraryOfFile(document.place.key, project.libraryGlobs);
  document.text = std::move(text);
  if (!document.place.library) {
    document.settled = true;
    return document;
  }
  services::RequestParses& parses = *project.parses;
  bool settled = false;
  document.parse = parses.parsedFileForRequest(document.place.key, *document.text, &settled);
  // Until then the parse may be an earlier text's, given while this one is still being parsed. A
  // parse too large for the cache is known by its text.
  const std::string* parsedText = document.parse ? document.parse->text.get() : nullptr;
  document.settled = settled || (parsedText && *parsedText == *document.text);
  return document;
}

std::shared_ptr<const services::QueryTables> DocumentTables::of(const LspProject& project,
                                                                const DocumentTexts& documents,
                                                                const std::set<std::string>& closed) {
  std::map<std::string, Document> current;
  std::vector<std::pair<const std::string*, std::optional<Place>>> stale;  // the URI and where its file is, if known
  {
    std::lock_guard lock(mutex_);
    for (const auto& [uri, text] : documents) {
      if (closed.count(uri)) continue;
      auto known = documents_.find(uri);
      if (known == documents_.end())
        stale.emplace_back(&uri, std::nullopt);
      else if (known->second.text != text || !known->second.settled)
        stale.emplace_back(&uri, known->second.place);
      else
        current.emplace(uri, known->second);
    }
  }
  // Parsed without the lock: other requests meanwhile look at their own documents.
  for (const auto& [uri, place] : stale)
    current.emplace(*uri, looked(project, *uri, documents.at(*uri), place ? &*place : nullptr));
  services::OpenFileParses files;
  for (const auto& [uri, document] : current)
    if (document.place.library && document.parse) files[document.place.key] = {*document.place.library, document.parse};
  {
    std::lock_guard lock(mutex_);
    documents_ = current;  // closed documents are forgotten
  }
  return tables_.tablesWith(files);
}

}  // namespace corvane::app::lsp
