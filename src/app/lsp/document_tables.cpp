#include "app/lsp/document_tables.h"

#include <vector>

#include "app/lsp/document_uri.h"
#include "services/queries/request_resolution.h"
#include "services/queries/scope_locations.h"

namespace corvane::app::lsp {

DocumentTables::Place DocumentTables::placeOf(const services::ServedProject& project, const std::string& uri) {
  Place place{project.keys.keyOf(uriFilePath(uri)), std::nullopt};
  // A document that is no file (an untitled one) has no rows: nothing may name it as a file.
  if (isFileUri(uri)) place.library = services::libraryOfFile(place.key, project.query.libraryPatterns);
  return place;
}

DocumentTables::Document DocumentTables::looked(const services::ServedProject& project, const std::string& uri,
                                                std::shared_ptr<const std::string> text, const Place* known,
                                                services::ParseResultPtr made) const {
  Document document;
  document.place = known ? *known : placeOf(project, uri);
  document.text = std::move(text);
  if (!document.place.library) {
    document.settled = true;
    return document;
  }
  services::RequestParses& parses = *project.query.parses;
  if (made && made->succeeded()) {
    parses.noteParse(document.place.key, made);
    document.parse = std::move(made);
    document.settled = true;
    return document;
  }
  bool settled = false;
  document.parse = parses.parsedFileForRequest(document.place.key, *document.text, &settled);
  // Until then the parse may be an earlier text's, given while this one is still being parsed. A
  // parse too large for the cache is known by its text.
  const std::string* parsedText = document.parse ? document.parse->text.get() : nullptr;
  document.settled = settled || (parsedText && *parsedText == *document.text);
  return document;
}

DocumentTables::Document DocumentTables::lookedUnparsed(const services::ServedProject& project, const std::string& uri,
                                                        std::shared_ptr<const std::string> text,
                                                        const Document* before) {
  Document document;
  document.place = before ? before->place : placeOf(project, uri);
  document.text = std::move(text);
  if (before) document.parse = before->parse;
  document.settled = !document.place.library;  // else its lint joins its parse
  return document;
}

services::RequestText DocumentTables::indexedText(const Document& document) {
  const services::ParseResultPtr& parse = document.parse;
  if (document.settled && parse && parse->succeeded() && parse->text && *parse->text == *document.text)
    return services::RequestText(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  return services::RequestText(document.text, std::make_shared<const text::LineIndex>(*document.text));
}

std::shared_ptr<const services::QueryTables> DocumentTables::of(const services::ServedProject& project,
                                                                const DocumentTexts& documents,
                                                                const std::set<std::string>& closed,
                                                                const std::string& requested,
                                                                std::optional<services::RequestText>* requestedText) {
  std::map<std::string, Document> current;
  std::vector<std::pair<const std::string*, std::optional<Document>>> stale;  // the URI and what was known of it
  {
    std::lock_guard lock(mutex_);
    for (const auto& [uri, text] : documents) {
      if (closed.count(uri)) continue;
      auto known = documents_.find(uri);
      if (known == documents_.end())
        stale.emplace_back(&uri, std::nullopt);
      else if (known->second.text != text || !known->second.settled)
        stale.emplace_back(&uri, known->second);
      else
        current.emplace(uri, known->second);
    }
  }
  // Parsed without the lock: other requests meanwhile look at their own documents.
  for (const auto& [uri, before] : stale) {
    const std::shared_ptr<const std::string>& text = documents.at(*uri);
    if (*uri == requested || text->size() <= kLargeDocumentBytes)
      current.emplace(*uri, looked(project, *uri, text, before ? &before->place : nullptr));
    else
      current.emplace(*uri, lookedUnparsed(project, *uri, text, before ? &*before : nullptr));
  }
  if (requestedText) {
    auto document = current.find(requested);
    if (document != current.end()) {
      if (!document->second.indexed) document->second.indexed = indexedText(document->second);
      *requestedText = document->second.indexed;
    }
  }
  std::unique_lock making(making_, std::try_to_lock);
  if (!making.owns_lock()) {
    // While a large document's rows join the tables, answered from the tables before; another
    // request's tables are soon made.
    if (joining_.load()) {
      std::lock_guard lock(mutex_);
      if (latest_) return latest_;
    }
    making.lock();
  }
  return made(std::move(current));
}

std::shared_ptr<const services::QueryTables> DocumentTables::made(std::map<std::string, Document> current) {
  services::OpenFileParses files;
  for (const auto& [uri, document] : current)
    if (document.place.library && document.parse) files[document.place.key] = {*document.place.library, document.parse};
  auto tables = tables_.tablesWith(files);
  std::lock_guard lock(mutex_);
  documents_ = std::move(current);  // closed documents are forgotten
  latest_ = tables;
  return tables;
}

void DocumentTables::join(const services::ServedProject& project, const std::string& uri,
                          const std::shared_ptr<const std::string>& text, services::ParseResultPtr parse) {
  services::ParseResultPtr kept = joinedParse(project, uri, text, std::move(parse));
  // What the requests about a large text read of its parse is made here as well, not by the first
  // of them; the requests meanwhile are answered from the tables just made.
  if (kept) {
    services::keepUnitPartSymbols(*kept);
    services::keepOpenTextRows(*kept);
  }
}

services::ParseResultPtr DocumentTables::joinedParse(const services::ServedProject& project, const std::string& uri,
                                                     const std::shared_ptr<const std::string>& text,
                                                     services::ParseResultPtr parse) {
  joining_.store(true);
  std::lock_guard making(making_);
  struct Joined {
    std::atomic<bool>& joining;
    ~Joined() { joining.store(false); }
  } joined{joining_};
  std::map<std::string, Document> current;
  {
    std::lock_guard lock(mutex_);
    current = documents_;
  }
  auto known = current.find(uri);
  if (known != current.end() && known->second.text == text && known->second.settled) return nullptr;
  // The parse is the lint's. Should a newer text come meanwhile, the tables keep this one's rows
  // until that one's lint joins it in turn.
  current[uri] = looked(project, uri, text, known != current.end() ? &known->second.place : nullptr, std::move(parse));
  services::ParseResultPtr kept = current[uri].parse;
  made(std::move(current));
  return kept;
}

}  // namespace corvane::app::lsp
