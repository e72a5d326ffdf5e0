#pragma once

// The tables an editor's request is answered from: the project's, with the rows of every open
// document's file taken from the parse of its latest text (OpenTextTables). Each document's text is
// parsed once, through the parses that its diagnostics and the requests about it share; a document
// whose text has not changed since is not looked at again. A large text is parsed and joined to the
// tables by its lint (or its parse alone, for a change left unlinted), never for a request: until
// then, as while any tables are being made, requests are answered from the tables as they stood
// (the project's own, where none were made yet), and one about the large document itself waits
// only for its lint's parse.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "services/editor/large_document.h"
#include "services/editor/request_text.h"
#include "services/queries/open_text_tables.h"
#include "services/cache/request_parses.h"
#include "services/serving/served_project.h"
#include "services/threads/pooled_stack_thread.h"

namespace corvane::services {

// Only requests about a large document (kLargeDocumentBytes) wait for its lint's parse. A smaller
// one is parsed for any request, so that an edit of any document is seen by the next request.
// The editor's texts, keyed by the name the editor gives each document (its URI, as sent).
using DocumentTexts = std::map<std::string, std::shared_ptr<const std::string>>;
// The path of the file a document's name stands for; none for a document that is no file (an
// untitled one), which has no rows: nothing may name it as a file.
using DocumentFilePath = std::optional<std::string> (*)(const std::string& name);

// Safe to share between threads.
class DocumentTables {
 public:
  DocumentTables(std::shared_ptr<const ProjectModel> model, DocumentFilePath filePath)
      : filePath_(filePath), tables_(std::move(model)) {}

  // The tables with the rows of every document but the `closed` ones, for a request about the
  // document `requested` (empty for none). With `requestedText`, also that document's text with
  // its line index, made once for each of its texts: the string its parse holds when that parse is
  // of this very text, so that the queries find the parse by it at once (RequestParses).
  // With `requestedRows`, the tables hold the rows of the requested document's text as it stands,
  // for the answers that stand on them (references): a large one's from its lint's parse, waited
  // for, and while a large document's rows join, the request waits for them rather than being
  // answered from the tables as they stood.
  std::shared_ptr<const QueryTables> of(const ServedProject& project,
                                                  const DocumentTexts& documents, const std::set<std::string>& closed,
                                                  const std::string& requested,
                                                  std::optional<RequestText>* requestedText = nullptr,
                                                  bool requestedRows = false);

  // Parses a large text of the document, for its lint. Its previous parse leaves the tables
  // first, which answer meanwhile with its file's rows from disk, and what is being made ahead of
  // an earlier text's parse is waited for (its join then keeps nothing), so that the parses of two
  // texts of a large document are never held at once. `path` is the one its lint names the text's
  // file by.
  ParseResultPtr parseLarge(const ServedProject& project, const std::string& uri, const std::string& path,
                            const std::shared_ptr<const std::string>& text);
  // The parse of the document's large text for a request that reads the parse alone (an outline):
  // its lint's, or, when that has not begun, made as parseLarge makes it, which its lint then shares.
  ParseResultPtr parseLargeForRequest(const ServedProject& project, const std::string& uri, const std::string& path,
                                      const std::shared_ptr<const std::string>& text);
  // Begins to make what every request about the document reads of the large text's parse (its
  // units' declarations and its block comments) on the thread it hands back, while the parse
  // joins the tables beside it. A request about the document that comes meanwhile waits for what
  // it reads of them, not for its lint.
  // The thread holds `parse` meanwhile, and gives it back by the time it is joined, unless a newer
  // large text of the document was begun meanwhile: then the parse is let go at once.
  PooledStackThread prepareLarge(const std::string& uri, const std::shared_ptr<const std::string>& text,
                                 ParseResultPtr& parse);

  // Joins the tables with the rows of the document's text, once its lint has parsed it (into
  // `parse`, which is taken when it succeeded: a large parse is more than the cache keeps);
  // nothing when the tables know a newer text of it, or a newer large text of it is being parsed:
  // then nothing of `parse` is kept.
  void join(const ServedProject& project, const std::string& uri,
            const std::shared_ptr<const std::string>& text, ParseResultPtr parse = nullptr);

  // The editor has closed the document whose latest text is `text`: what the tables hold of it
  // goes, its parse with it (nothing when they know another text of it by now).
  void forget(const std::string& uri, const std::shared_ptr<const std::string>& text);

  // Whether the tables hold rows of the document: its file is in a library.
  bool holdsRowsOf(const ServedProject& project, const std::string& uri) const {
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
    ParseResultPtr parse;
    // Whether this text has been parsed: the parse then stays the one to use for it (a text that
    // does not parse keeps the document's latest parse that did).
    bool settled = false;
    // The text with its line index, once a request about the document has asked for it.
    std::optional<RequestText> indexed;
  };

  // The text with its index over the parse that parseLarge made of this very text, if it did.
  std::optional<RequestText> parsedLargeText(const std::string& uri, const std::shared_ptr<const std::string>& text);
  // The document's text with its line index, over its parse's own text when that is the same.
  static RequestText indexedText(const Document& document);

  // Whether the editor closed the document with `text` as its text; with `settle`, the record of
  // it goes. With mutex_ held.
  bool forgottenLocked(const std::string& uri, const std::shared_ptr<const std::string>& text, bool settle);
  // Whether parseLarge began a newer large text of the document than `text`. With mutex_ held.
  bool overtakenLocked(const std::string& uri, const std::shared_ptr<const std::string>& text) const;
  // One of prepareLarge's threads for the document has let go of its parse.
  void prepared(const std::string& uri);
  // Takes the document's parse out of the tables, and its text before `text`.
  void release(const std::string& uri, const std::shared_ptr<const std::string>& text);
  // Runs `change` of the tables as a document's rows leave or join them. For a large document,
  // which takes long, requests are meanwhile answered from the tables as they stood; for another
  // they wait, as the tables as they stood may hold a document the editor has closed.
  template <class Change>
  void changeLong(Change change, bool large = true);

  Place placeOf(const ServedProject& project, const std::string& uri) const;
  // `made`: the text's successful parse, when one is at hand.
  Document looked(const ServedProject& project, const std::string& uri,
                  std::shared_ptr<const std::string> text, const Place* known,
                  ParseResultPtr made = nullptr) const;
  // The same without parsing: the rows stay those of the document's parse from before, if any, or
  // of the parse held for this very text.
  Document lookedUnparsed(const ServedProject& project, const std::string& uri,
                          std::shared_ptr<const std::string> text, const Document* before);

  // What `of` makes the tables from: every open document as the tables are to know it, looked at
  // while `seen` was the count of the tables' long changes.
  // With `requestedRows`, the requested large document's text is parsed (by its lint, waited for)
  // when the tables do not hold it yet.
  std::map<std::string, Document> lookedAt(const ServedProject& project, const DocumentTexts& documents,
                                           const std::set<std::string>& closed, const std::string& requested,
                                           std::optional<RequestText>* requestedText, std::uint64_t& seen,
                                           bool requestedRows);
  // The tables made from `current`, which become the documents the tables know.
  std::shared_ptr<const QueryTables> made(std::map<std::string, Document> current);
  // `tables`, or where they do not hold the units of the requested large document's text parsed
  // by its lint (its rows still to join them), those tables with its units: a request about the
  // document reads that very parse, whose other units' names are found through them.
  std::shared_ptr<const QueryTables> withRequestedUnits(std::shared_ptr<const QueryTables> tables,
                                                        const std::string& requested, const Place& place,
                                                        const std::shared_ptr<const std::string>& text);

  const DocumentFilePath filePath_;
  std::mutex mutex_;
  std::map<std::string, Document> documents_;  // by URI: what the tables last made hold
  std::shared_ptr<const QueryTables> latest_;  // the tables last made
  // Under mutex_: the tables withRequestedUnits made last, over which tables and with which parse.
  // Let go once the parse joins the tables or the document's next text comes.
  std::shared_ptr<const QueryTables> withUnits_;
  std::weak_ptr<const QueryTables> withUnitsOver_;
  std::weak_ptr<const parser::ParseResult> withUnitsOf_;
  // What the tables keep of a large document's parse, whatever tables a request made from an older
  // view of the open documents: the parse of an open document is never let go while it stands for
  // the document's text, however large it is beside the caches' budget.
  struct LargeParse {
    std::shared_ptr<const std::string> text;  // the text that parseLarge parsed last
    // That text with its index over the parse, until the parse joins the tables; found by the
    // text's address, which no text need be compared for.
    std::optional<RequestText> indexed;
    // The parse its lint joined, held until the document is closed or its next large text is parsed.
    ParseResultPtr joined;
    // The parse of `indexed`, which holds it.
    std::weak_ptr<const parser::ParseResult> parsed;
  };
  std::map<std::string, LargeParse> large_;  // by URI
  // By URI: the text the editor closed the document with, until its lint, which may still be
  // making its tables, would join them: a closed document's parse joins no tables.
  std::map<std::string, std::weak_ptr<const std::string>> forgotten_;
  // By URI: the large text that parseLarge began to parse last, which a join of any other text
  // would make the tables hold beside it.
  std::map<std::string, std::weak_ptr<const std::string>> newest_;
  // By URI: the large text whose parse parseLarge began last once what the text before held went.
  std::map<std::string, std::weak_ptr<const std::string>> released_;
  // By URI, under mutex_: how many of prepareLarge's threads still hold a parse of the document.
  std::map<std::string, int> preparing_;
  std::condition_variable prepared_;  // one of them ended, or a text was released
  std::mutex making_;  // held while tables are made
  std::uint64_t changes_ = 0;  // under mutex_: how often a large document's rows (or parse) left or joined
  std::atomic<bool> joining_ = false;  // a large document's rows are leaving or joining them
  OpenTextTables tables_;
};

}  // namespace corvane::services
