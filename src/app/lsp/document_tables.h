#pragma once

// The tables a request is answered from: the project's, with the rows of every open document's
// file taken from the parse of its latest text (OpenTextTables). Each document's text is parsed
// once, through the parses that its diagnostics and the requests about it share; a document
// whose text has not changed since is not looked at again.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "services/queries/open_text_tables.h"
#include "services/queries/request_parses.h"

namespace corvane::app::lsp {

struct LspProject;
// The editor's texts, keyed by the URI exactly as the editor sent it.
using DocumentTexts = std::map<std::string, std::shared_ptr<const std::string>>;

// Safe to share between threads.
class DocumentTables {
 public:
  explicit DocumentTables(std::shared_ptr<const services::ProjectModel> model) : tables_(std::move(model)) {}

  // The tables with the rows of every document but the `closed` ones.
  std::shared_ptr<const services::QueryTables> of(const LspProject& project, const DocumentTexts& documents,
                                                  const std::set<std::string>& closed);

 private:
  // Where a document's file is, which its URI alone tells.
  struct Place {
    std::string key;
    std::optional<std::string> library;  // none: the file is in no library, and the tables have no rows of it
  };
  struct Document {
    Place place;
    std::shared_ptr<const std::string> text;
    services::ParseResultPtr parse;
    // Whether this text has been parsed: the parse then stays the one to use for it (a text that
    // does not parse keeps the document's latest parse that did).
    bool settled = false;
  };

  Document looked(const LspProject& project, const std::string& uri, std::shared_ptr<const std::string> text,
                  const Place* known) const;

  std::mutex mutex_;
  std::map<std::string, Document> documents_;  // by URI
  services::OpenTextTables tables_;
};

}  // namespace corvane::app::lsp
