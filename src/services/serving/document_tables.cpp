#include "services/serving/document_tables.h"

#include <vector>

#include "services/queries/request_cursor_text.h"
#include "services/denotation/scopes/request_resolution.h"
#include "services/denotation/scopes/scope_locations.h"
#include "services/index/held_parse.h"
#include "services/index/spelled_blocks.h"
#include "services/threads/pooled_stack_thread.h"

namespace corvane::services {

DocumentTables::Place DocumentTables::placeOf(const ServedProject& project, const std::string& uri) const {
  Place place;
  if (std::optional<std::string> path = filePath_(uri)) {
    place.key = project.keys.keyOf(*path);
    place.library = libraryOfFile(place.key, project.query.libraryPatterns);
  }
  return place;
}

DocumentTables::Document DocumentTables::looked(const ServedProject& project, const std::string& uri,
                                                std::shared_ptr<const std::string> text, const Place* known,
                                                ParseResultPtr made) const {
  Document document;
  document.place = known ? *known : placeOf(project, uri);
  document.text = std::move(text);
  if (!document.place.library) {
    // No rows of it, but its lint's parse is kept for the requests about it while it is open: a
    // large one is more than the caches keep, and would be parsed again for each.
    if (made && made->succeeded()) document.parse = std::move(made);
    document.settled = true;
    return document;
  }
  RequestParses& parses = *project.query.parses;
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

DocumentTables::Document DocumentTables::lookedUnparsed(const ServedProject& project, const std::string& uri,
                                                        std::shared_ptr<const std::string> text,
                                                        const Document* before) {
  Document document;
  document.place = before ? before->place : placeOf(project, uri);
  document.text = std::move(text);
  if (before) document.parse = before->parse;
  document.settled = !document.place.library;  // else its lint joins its parse
  std::lock_guard lock(mutex_);
  auto held = large_.find(uri);
  if (held != large_.end() && held->second.joined && held->second.text == document.text) {
    document.parse = held->second.joined;
    document.settled = true;
  }
  return document;
}

std::optional<RequestText> DocumentTables::parsedLargeText(const std::string& uri,
                                                           const std::shared_ptr<const std::string>& text) {
  std::lock_guard lock(mutex_);
  auto parsed = large_.find(uri);
  if (parsed == large_.end() || parsed->second.text != text) return std::nullopt;
  return parsed->second.indexed;
}

RequestText DocumentTables::indexedText(const Document& document) {
  const ParseResultPtr& parse = document.parse;
  if (document.settled && parse && parse->succeeded() && parse->text && *parse->text == *document.text)
    return RequestText(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  return RequestText(document.text, std::make_shared<const text::LineIndex>(*document.text));
}

std::map<std::string, DocumentTables::Document> DocumentTables::lookedAt(const ServedProject& project,
                                                                        const DocumentTexts& documents,
                                                                        const std::set<std::string>& closed,
                                                                        const std::string& requested,
                                                                        std::optional<RequestText>* requestedText,
                                                                        std::uint64_t& seen, bool requestedRows) {
  std::map<std::string, Document> current;
  std::vector<std::pair<const std::string*, std::optional<Document>>> stale;  // the URI and what was known of it
  {
    std::lock_guard lock(mutex_);
    seen = changes_;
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
  // Parsed without the lock: other requests meanwhile look at their own documents. A large text's
  // rows wait for its lint.
  for (auto& [uri, before] : stale) {
    const std::shared_ptr<const std::string>& text = documents.at(*uri);
    if (text->size() <= kLargeDocumentBytes) {
      current.emplace(*uri, looked(project, *uri, text, before ? &before->place : nullptr));
      continue;
    }
    Document unparsed = lookedUnparsed(project, *uri, text, before ? &*before : nullptr);
    if (requestedRows && *uri == requested && !unparsed.settled) {
      // Parsed as its lint parses it, once the parse of the text before has left the tables: this
      // request holds none of it meanwhile, so that two parses of the large text are never held.
      unparsed.parse.reset();
      before.reset();
      // Its lint shares that parse, which is the file's latest already.
      if (ParseResultPtr parse = parseLargeForRequest(project, *uri, unparsed.place.key, text);
          parse && parse->succeeded() && parse->text && (parse->text == text || *parse->text == *text)) {
        current.emplace(*uri, Document{unparsed.place, text, std::move(parse), true, std::nullopt});
        continue;
      }
      Document parsed = looked(project, *uri, text, &unparsed.place);
      if (parsed.settled) {
        current.emplace(*uri, std::move(parsed));
        continue;
      }
    }
    current.emplace(*uri, std::move(unparsed));
  }
  if (requestedText) {
    auto document = current.find(requested);
    if (document != current.end()) {
      Document& known = document->second;
      if (known.indexed) {
        *requestedText = known.indexed;
      } else {
        // A large text's lint's parse, once made; else the parse of the text, which for a large one
        // not yet joined is the one its lint makes (waited for).
        std::optional<RequestText> indexed = parsedLargeText(requested, known.text);
        // A large text not parsed yet is its lint's to parse, once the parse of the text before
        // it has gone, never a request's beside that one.
        if (!indexed && !known.settled && known.place.library && known.text->size() > kLargeDocumentBytes) {
          if (ParseResultPtr parse = parseLargeForRequest(project, requested, known.place.key, known.text);
              parse && parse->succeeded() && parse->text && *parse->text == *known.text)
            indexed = RequestText(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
        }
        if (!indexed) indexed = indexedText(known.settled ? known : looked(project, requested, known.text, &known.place));
        if (known.settled) known.indexed = indexed;  // for the requests after this one
        *requestedText = std::move(indexed);
      }
    }
  }
  return current;
}

std::shared_ptr<const QueryTables> DocumentTables::of(const ServedProject& project, const DocumentTexts& documents,
                                                      const std::set<std::string>& closed, const std::string& requested,
                                                      std::optional<RequestText>* requestedText, bool requestedRows) {
  while (true) {
    std::uint64_t seen = 0;
    std::map<std::string, Document> current =
        lookedAt(project, documents, closed, requested, requestedText, seen, requestedRows);
    Place requestedPlace;
    std::shared_ptr<const std::string> requestedString;
    if (auto document = current.find(requested); document != current.end()) {
      requestedPlace = document->second.place;
      requestedString = document->second.text;
    }
    std::unique_lock making(making_, std::try_to_lock);
    if (!making.owns_lock()) {
      // While a large document's rows join the tables, answered from the tables before, or from
      // the project's own where none were made yet; another request's tables are soon made.
      if (joining_.load() && !requestedRows) {
        std::shared_ptr<const QueryTables> stood;
        {
          std::lock_guard lock(mutex_);
          stood = latest_ ? latest_ : tables_.modelTables();
        }
        return withRequestedUnits(std::move(stood), requested, requestedPlace, requestedString);
      }
      making.lock();
    }
    {
      std::lock_guard lock(mutex_);
      // A large document's rows left or joined the tables meanwhile: what was looked at is older.
      if (changes_ != seen) continue;
    }
    std::shared_ptr<const QueryTables> tables = made(std::move(current));
    making.unlock();
    return requestedRows ? tables : withRequestedUnits(std::move(tables), requested, requestedPlace, requestedString);
  }
}

std::shared_ptr<const QueryTables> DocumentTables::withRequestedUnits(std::shared_ptr<const QueryTables> tables,
                                                                      const std::string& requested, const Place& place,
                                                                      const std::shared_ptr<const std::string>& text) {
  if (!place.library || !text || text->size() <= kLargeDocumentBytes) return tables;
  ParseResultPtr parse;
  {
    std::lock_guard lock(mutex_);
    auto held = large_.find(requested);
    if (held == large_.end() || held->second.text != text || !held->second.indexed) return tables;
    parse = held->second.parsed.lock();
    if (!parse || !parse->succeeded()) return tables;
    if (withUnits_ && withUnitsOver_.lock() == tables && withUnitsOf_.lock() == parse) return withUnits_;
  }
  if (heldParseOf(*tables->index, place.key) == parse) return tables;
  std::shared_ptr<const QueryTables> made = tables_.withUnitsOf(*tables, {*place.library, parse}, place.key);
  std::lock_guard lock(mutex_);
  // Kept unless the document's next text came meanwhile, whose parse is to be made without this one.
  auto held = large_.find(requested);
  if (held != large_.end() && held->second.text == text && held->second.indexed) {
    withUnits_ = made;
    withUnitsOver_ = tables;
    withUnitsOf_ = parse;
  }
  return made;
}

std::shared_ptr<const QueryTables> DocumentTables::made(std::map<std::string, Document> current) {
  OpenFileParses files;
  for (const auto& [uri, document] : current)
    if (document.place.library && document.parse) files[document.place.key] = {*document.place.library, document.parse};
  auto tables = tables_.tablesWith(files);
  std::lock_guard lock(mutex_);
  documents_ = std::move(current);  // closed documents are forgotten
  // A parse that joined the tables (or whose document they no longer know) is read through them.
  for (auto parsed = large_.begin(); parsed != large_.end();) {
    auto known = documents_.find(parsed->first);
    if (known == documents_.end() || known->second.settled) parsed->second.indexed.reset();
    parsed = parsed->second.indexed || parsed->second.joined ? std::next(parsed) : large_.erase(parsed);
  }
  latest_ = tables;
  withUnits_.reset();
  return tables;
}

template <class Change>
void DocumentTables::changeLong(Change change, bool large) {
  if (large) joining_.store(true);
  std::lock_guard making(making_);
  struct Joined {
    std::atomic<bool>& joining;
    bool large;
    ~Joined() {
      if (large) joining.store(false);
    }
  } joined{joining_, large};
  std::map<std::string, Document> current;
  {
    std::lock_guard lock(mutex_);
    current = documents_;
  }
  if (!change(current)) return;
  made(std::move(current));
  std::lock_guard lock(mutex_);
  ++changes_;
}

void DocumentTables::release(const std::string& uri, const std::shared_ptr<const std::string>& text) {
  {
    std::lock_guard lock(mutex_);
    large_.erase(uri);
    withUnits_.reset();
    auto known = documents_.find(uri);
    if (known != documents_.end()) {
      // The text before goes too, and what is indexed over the parse, even of a document without rows.
      if (known->second.text != text) known->second = Document{known->second.place, text, known->second.parse, false, std::nullopt};
      known->second.indexed.reset();
      ++changes_;
    }
  }
  // Also once a join of an earlier text that is under way is done: it may have joined its parse.
  changeLong([&](std::map<std::string, Document>& current) {
    {
      std::lock_guard lock(mutex_);
      auto held = large_.find(uri);
      if (held != large_.end() && held->second.text != text) large_.erase(held);
    }
    auto known = current.find(uri);
    if (known == current.end() || !known->second.parse) return false;
    known->second.parse = nullptr;
    known->second.settled = false;
    known->second.indexed.reset();
    return true;
  });
}

bool DocumentTables::forgottenLocked(const std::string& uri, const std::shared_ptr<const std::string>& text,
                                     bool settle) {
  auto found = forgotten_.find(uri);
  if (found == forgotten_.end()) return false;
  const bool forgotten = found->second.lock() == text;
  if (settle || !forgotten) forgotten_.erase(found);
  return forgotten;
}

void DocumentTables::forget(const std::string& uri, const std::shared_ptr<const std::string>& text) {
  {
    std::lock_guard lock(mutex_);
    std::erase_if(forgotten_, [](const auto& closed) { return closed.second.expired(); });
    forgotten_[uri] = text;
    auto kept = large_.find(uri);
    if (kept != large_.end() && kept->second.text == text) large_.erase(kept);
    withUnits_.reset();
    auto known = documents_.find(uri);
    if (known == documents_.end() || known->second.text != text) return;
    if (!known->second.parse) {
      documents_.erase(known);
      ++changes_;
      return;
    }
  }
  changeLong(
      [&](std::map<std::string, Document>& current) {
        auto known = current.find(uri);
        if (known == current.end() || known->second.text != text) return false;
        current.erase(known);
        return true;
      },
      text->size() > kLargeDocumentBytes);
}

ParseResultPtr DocumentTables::parseLarge(const ServedProject& project, const std::string& uri,
                                          const std::string& path, const std::shared_ptr<const std::string>& text) {
  bool begun;  // by a request about the document, which let go of the parse before
  {
    std::lock_guard lock(mutex_);
    std::erase_if(newest_, [](const auto& parsed) { return parsed.second.expired(); });
    std::weak_ptr<const std::string>& newest = newest_[uri];
    begun = newest.lock() == text;
    newest = text;
  }
  if (!begun) {
    // Then a request about the text may parse it too (its lint shares that parse), however this ends.
    struct Released {
      DocumentTables& tables;
      const std::string& uri;
      const std::shared_ptr<const std::string>& text;
      ~Released() {
        std::lock_guard lock(tables.mutex_);
        std::erase_if(tables.released_, [](const auto& parsed) { return parsed.second.expired(); });
        tables.released_[uri] = text;
        tables.prepared_.notify_all();
      }
    } released{*this, uri, text};
    release(uri, text);
    // Short: what is made ahead of a parse takes about as long as the parse.
    std::unique_lock lock(mutex_);
    prepared_.wait(lock, [&] { return !preparing_.count(uri); });
  }
  // What a lookup of one name reads instead of the whole text, read beside the parse, which takes
  // far longer: the first requests after the findings then wait for no reading of the text.
  std::shared_ptr<SpelledBlocks> blocks;
  bool read = false;
  PooledStackThread reading;
  if (text->size() >= SpelledBlocks::kWorthFrom) {
    try {
      blocks = std::make_shared<SpelledBlocks>(text->size());
      reading = PooledStackThread([&blocks, &text, &read] {
        try {
          blocks->read(*text);
          read = true;
        } catch (...) {
          // Then a lookup reads the whole text.
        }
      });
    } catch (...) {
      // Likewise.
    }
  }
  ParseResultPtr parse = project.query.parses->parseAsLatest(path, text);
  reading.join();
  // Of the parse's own text only: one repaired from invalid UTF-8 holds other bytes.
  if (read && parse && parse->text == text) keepSpelledBlocks(*parse, std::move(blocks));
  return parse;
}

ParseResultPtr DocumentTables::parseLargeForRequest(const ServedProject& project, const std::string& uri,
                                                    const std::string& path,
                                                    const std::shared_ptr<const std::string>& text) {
  {
    std::unique_lock lock(mutex_);
    auto newest = newest_.find(uri);
    if (newest != newest_.end() && newest->second.lock() == text) {
      // Its lint began it: once the text before has let go of its parse.
      prepared_.wait(lock, [&] {
        auto released = released_.find(uri);
        return overtakenLocked(uri, text) || (released != released_.end() && released->second.lock() == text);
      });
      lock.unlock();
      return project.query.parses->parseOfLatest(path, text);
    }
  }
  return parseLarge(project, uri, path, text);
}

PooledStackThread DocumentTables::prepareLarge(const std::string& uri, const std::shared_ptr<const std::string>& text,
                                               ParseResultPtr& parse) {
  if (!parse->succeeded()) return {};
  // Known to the requests before its tables are made, so that one that comes meanwhile waits for
  // them rather than making them again for a text of its own.
  const RequestText indexed(parse->text, std::shared_ptr<const text::LineIndex>(parse, &parse->lines()));
  {
    std::lock_guard lock(mutex_);
    if (forgottenLocked(uri, text, false) || overtakenLocked(uri, text)) return {};
    LargeParse& parsed = large_[uri];
    if (parsed.text != text) parsed = LargeParse{text, std::nullopt, nullptr, {}};
    parsed.indexed = indexed;
    parsed.parsed = parse;
    ++preparing_[uri];
  }
  // Off the lint's thread, so that its findings go out at once: a request that comes meanwhile
  // waits for what it reads (each table is made once), rather than making it again. Its scope
  // rows are made once, by its join: the references wait for that, and read them from the tables.
  // Counted until it lets go of the parse, which the document's next large text is parsed after:
  // the thread holds the lint's own hold of it, and gives it back unless a newer text overtook this
  // one, so that an overtaken parse is gone before the next one begins.
  auto given = std::make_shared<ParseResultPtr>(std::move(parse));
  try {
    // Claimed before the findings go out: a request that comes at once reads a name at a time
    // around the units' declarations rather than make them again.
    auto claimed = std::make_shared<UnitPartSymbols>(**given);
    PooledStackThread preparing([this, uri, ofText = text, &parse, given, claimed = std::move(claimed),
                                 held = std::optional<RequestText>(indexed)]() mutable {
      ParseResultPtr parsed = std::move(*given);
      try {
        // First and alone, as every request reads them first: the rest would slow them down.
        keptBlockComments(*held);
        claimed->makeUses();
        claimed->make();
      } catch (...) {
        // Likewise.
      }
      claimed.reset();  // before the parse it claimed from may go
      held.reset();
      {
        std::lock_guard lock(mutex_);
        if (!overtakenLocked(uri, ofText)) parse = std::move(parsed);
      }
      parsed.reset();
      ofText.reset();
      prepared(uri);
    });
    return preparing;
  } catch (...) {
    // Not begun: the parse stays the caller's.
    prepared(uri);
    if (*given) parse = std::move(*given);
    throw;
  }
}

bool DocumentTables::overtakenLocked(const std::string& uri, const std::shared_ptr<const std::string>& text) const {
  auto newest = newest_.find(uri);
  return newest != newest_.end() && newest->second.lock() != text;
}

void DocumentTables::prepared(const std::string& uri) {
  std::lock_guard lock(mutex_);
  auto counted = preparing_.find(uri);
  if (--counted->second == 0) preparing_.erase(counted);
  prepared_.notify_all();
}

void DocumentTables::join(const ServedProject& project, const std::string& uri,
                          const std::shared_ptr<const std::string>& text, ParseResultPtr parse) {
  {
    std::lock_guard lock(mutex_);
    if (forgottenLocked(uri, text, true)) return;
    // The tables wait for the newer text's parse, and this one goes at once.
    if (overtakenLocked(uri, text)) return;
  }
  changeLong([&](std::map<std::string, Document>& current) {
    {
      std::lock_guard lock(mutex_);
      // Overtaken meanwhile: nothing of this text is joined.
      if (overtakenLocked(uri, text)) return false;
      // Not over a newer text that parseLarge parsed meanwhile, which supersedes this one.
      if (parse && parse->succeeded() && !forgottenLocked(uri, text, false)) {
        LargeParse& parsed = large_.try_emplace(uri, LargeParse{text, std::nullopt, nullptr, {}}).first->second;
        if (parsed.text == text) parsed.joined = parse;
      }
    }
    auto known = current.find(uri);
    if (known != current.end() && known->second.text == text && known->second.settled) return false;
    // The parse is the lint's. Should a newer text come meanwhile, the tables keep this one's rows
    // until that one's lint joins it in turn.
    Document& joined = current[uri] =
        looked(project, uri, text, known != current.end() ? &known->second.place : nullptr, std::move(parse));
    // The lint's parse is of this very text: its own string stands for it, compared with nothing.
    if (auto parsed = parsedLargeText(uri, text)) joined.indexed = std::move(*parsed);
    return true;
  });
}

}  // namespace corvane::services
