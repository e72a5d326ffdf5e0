#pragma once

// The tables a request is answered from: the project's, with the rows of every open document's
// file taken from the parse of its latest text (OpenTextTables). Each document's text is parsed
// once, through the parses that its diagnostics and the requests about it share; a document
// whose text has not changed since is not looked at again. A large text of another document than
// the requested one is neither parsed nor joined for a request: its lint does both (or its parse
// alone, for a change left unlinted), and until then, as while any tables are being made,
// requests are answered from the tables as they stood.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "services/editor/request_text.h"
#include "services/queries/open_text_tables.h"
#include "services/queries/request_parses.h"
#include "services/serving/served_project.h"

namespace corvane::app::lsp {

// A text larger than this takes long to parse and to join the tables: only requests about its
// own document, and its lint, wait for that. A smaller one is parsed for any request, so that an
// edit of any document is seen by the next request.
inline constexpr std::size_t kLargeDocumentBytes = std::size_t{1} << 20;
// The editor's texts, keyed by the URI exactly as the editor sent it.
using DocumentTexts = std::map<std::string, std::shared_ptr<const std::string>>;

// Safe to share between threads.
class DocumentTables {
 public:
  explicit DocumentTables(std::shared_ptr<const services::ProjectModel> model) : tables_(std::move(model)) {}

  // The tables with the rows of every document but the `closed` ones, for a request about the
  // document `requested` (empty for none). With `requestedText`, also that document's text with
  // its line index, made once for each of its texts: the string its parse holds when that parse is
  // of this very text, so that the queries find the parse by it at once (RequestParses).
  std::shared_ptr<const services::QueryTables> of(const services::ServedProject& project,
                                                  const DocumentTexts& documents, const std::set<std::string>& closed,
                                                  const std::string& requested,
                                                  std::optional<services::RequestText>* requestedText = nullptr);

  // Joins the tables with the rows of the document's text, once its lint has parsed it (into
  // `parse`, which is taken when it succeeded: a large parse is more than the cache keeps);
  // nothing when the tables know a newer text of it.
  void join(const services::ServedProject& project, const std::string& uri,
            const std::shared_ptr<const std::string>& text, services::ParseResultPtr parse = nullptr);

  // Whether the tables hold rows of the document: its file is in a library.
  static bool holdsRowsOf(const services::ServedProject& project, const std::string& uri) {
    return placeOf(project, uri).library.has_value();
  }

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
    // The text with its line index, once a request about the document has asked for it.
    std::optional<services::RequestText> indexed;
  };

  // The document's text with its line index, over its parse's own text when that is the same.
  static services::RequestText indexedText(const Document& document);

  // The join itself: the parse the tables took for the document, if any.
  services::ParseResultPtr joinedParse(const services::ServedProject& project, const std::string& uri,
                                       const std::shared_ptr<const std::string>& text, services::ParseResultPtr parse);

  static Place placeOf(const services::ServedProject& project, const std::string& uri);
  // `made`: the text's successful parse, when one is at hand.
  Document looked(const services::ServedProject& project, const std::string& uri,
                  std::shared_ptr<const std::string> text, const Place* known,
                  services::ParseResultPtr made = nullptr) const;
  // The same without parsing: the rows stay those of the document's parse from before, if any.
  static Document lookedUnparsed(const services::ServedProject& project, const std::string& uri,
                                 std::shared_ptr<const std::string> text, const Document* before);

  // The tables made from `current`, which become the documents the tables know.
  std::shared_ptr<const services::QueryTables> made(std::map<std::string, Document> current);

  std::mutex mutex_;
  std::map<std::string, Document> documents_;  // by URI: what the tables last made hold
  std::shared_ptr<const services::QueryTables> latest_;  // the tables last made
  std::mutex making_;  // held while tables are made
  std::atomic<bool> joining_ = false;  // a large document's rows are joining them, which takes long
  services::OpenTextTables tables_;
};

}  // namespace corvane::app::lsp
