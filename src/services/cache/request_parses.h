#pragma once

// The parses behind editor requests. A request parses the editor's text of its
// file through the parse cache. When the file's latest parse succeeded and the
// new text is not cached, the new text is parsed in the background and the
// request waits for it at most a fixed time (0.2 s), then answers from that
// latest parse. Each file has at most one pending background parse: a newer
// text takes the place of one that has not begun. No thread is started per
// request; a few shared workers make the background parses.

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "services/cache/lru_cache.h"
#include "services/cache/parse_cache.h"
#include "services/project/source_key.h"
#include "services/cache/deferred_parse.h"
#include "services/threads/background_workers.h"

namespace corvane::services {

// Requested files larger than this are refused.
inline constexpr std::size_t kRequestedFileLimit = 64u << 20;

class RequestParses {
 public:
  // `parse` makes the parse of a text (the design-file parser by default).
  // Each of the two caches, of (file, text) parses and of each file's latest
  // parse, holds at most `byteBudget` bytes; as a file's latest parse is most
  // often in the first cache as well, the two together seldom hold much more.
  explicit RequestParses(SourceKeys keys, TextParser parse = {},
                         std::chrono::milliseconds wait = std::chrono::milliseconds(200),
                         std::size_t byteBudget = kParseCacheBudget);

  // The parse of `text`, the editor's text of the file at `path`: a
  // successful parse whenever the file's latest parse succeeded. With
  // `settled`, also whether `text` is parsed for good: the result is its
  // parse, or its parse failed and is cached (the latest successful parse
  // then stands for it); not while it is still being parsed.
  // When `text` is the text of the successful parse of the file given last,
  // and someone still holds that parse (an open document's tables do), that
  // parse is the answer, however large the cache budgets found it: at once
  // when `text` is the very string the parse holds (neither hashed nor
  // compared), else after one comparison.
  ParseResultPtr parsedFileForRequest(std::string_view path, const std::string& text, bool* settled = nullptr);

  // The successful parse given last for the file, when its text is `text` and someone still holds
  // it (see parsedFileForRequest); else nothing, and nothing is parsed.
  ParseResultPtr heldParseFor(std::string_view path, const std::string& text) { return heldParseOf(keys().keyOf(path), text); }

  // The parse of this very text, waited for as long as it takes, failed or not: for the answers
  // that stand on the text's own places (references), which the latest parse of an earlier text
  // would misplace. A parse of it already begun is waited for, not made twice.
  ParseResultPtr parsedTextForRequest(std::string_view path, const std::string& text);

  // Makes `parse`, a successful parse of the file's text made elsewhere (by its lint), the file's
  // latest parse and the one found at once by a request whose text is the parse's own (see
  // parsedFileForRequest); nothing for a failed one.
  void noteParse(std::string_view path, const ParseResultPtr& parse);

  // Parses `text`, the editor's newest text of the file at `path`, on this thread as the file's
  // latest parse (its lint's: a large text is parsed once, not again for a request). Every earlier
  // parse of the file is let go first, so that the parses of two texts of a large file are never
  // held at once; a request for this text meanwhile waits for this parse, and one begun for it in
  // the background is waited for instead. The parse shares `text` rather than copying it.
  ParseResultPtr parseAsLatest(std::string_view path, const std::shared_ptr<const std::string>& text);
  // The parse of `text`, the editor's newest text of the file: the one held (by an open document's
  // tables) or being made (by its lint) when there is one, else made here as parseAsLatest makes
  // it. For a large text, which one parse of is all the memory should hold.
  ParseResultPtr parseOfLatest(std::string_view path, const std::shared_ptr<const std::string>& text);

  // Reads the file at `path` and makes its parse, to be made when first
  // needed, the file's latest parse. Only a regular file of at most 64 MiB is
  // read; anything else, or a failed read, throws IoError and changes nothing.
  void parseAndCache(std::string_view path);

  // Drops every parse of the file at `path`: its editor's text is gone.
  void forgetFile(std::string_view path);

  // Drops least recently used parses until each of the two caches holds at most `bytes` bytes.
  void shrinkTo(std::size_t bytes);

  // The cache of (file, text) parses, shared with other users of these parses.
  ParseCache& parseCache() { return cache_; }
  const SourceKeys& keys() const { return cache_.keys(); }

 private:
  struct FileParses {
    std::mutex mutex;
    std::shared_ptr<DeferredParse> latest;   // the file's latest parse, made or to be made
    std::shared_ptr<DeferredParse> pending;  // the background parse of its newest text
    // The text of `latest` when parseAsLatest made it (which keeps no copy of its own).
    std::shared_ptr<const std::string> latestText;

    // With `mutex` held: `parse` becomes the latest parse, `text` its text when parseAsLatest makes it.
    void replaceLatest(std::shared_ptr<DeferredParse> parse, std::shared_ptr<const std::string> text = nullptr) {
      latest = std::move(parse);
      latestText = std::move(text);
    }
    // With `mutex` held: the pending parse, unless begun, is not made, and is no longer pending.
    void dropPending() {
      if (pending) pending->drop();
      pending.reset();
    }
  };

  ParseResultPtr parseForRequest(const std::string& key, const std::shared_ptr<FileParses>& file,
                                 const std::string& text, bool* settled);
  // The successful parse given last for the file, when its text is `text` and it is held.
  ParseResultPtr heldParseOf(const std::string& key, const std::string& text);
  void noteGiven(const std::string& key, const ParseResultPtr& result);
  // Records what the file's parses hold now in the cache of latest parses.
  void remeasure(const std::string& key, const std::shared_ptr<FileParses>& file);
  ParseResultPtr parseThroughCache(const std::string& key, const std::string& text);
  std::shared_ptr<FileParses> fileParses(const std::string& key);
  void makeLatest(FileParses& file, ParseResultPtr result);
  std::shared_ptr<DeferredParse> pendingParse(const std::shared_ptr<FileParses>& file, const std::string& key,
                                              const std::string& text);

  bool parsesVhdl_;  // parse_ is the design file parser, which can share a text it is given
  TextParser parse_;
  TextParser cachedParse_;
  std::chrono::milliseconds wait_;
  ParseCache cache_;
  LruCache<std::string, std::shared_ptr<FileParses>> latest_;
  // The last successful parse given for each file whose text was the requested one, not kept
  // alive by this: found again by its text, whatever the cache budgets let stay.
  std::mutex givenMutex_;
  std::map<std::string, std::weak_ptr<const parser::ParseResult>> given_;
  BackgroundWorkers workers_;  // last: joined before the rest goes
};

}  // namespace corvane::services
