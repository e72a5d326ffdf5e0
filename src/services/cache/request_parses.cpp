#include "services/cache/request_parses.h"

#include <cerrno>
#include <variant>

#include "parser/design_file.h"
#include "services/io/io_error.h"
#include "services/io/source_file.h"
#include "services/threads/malloc_tuning.h"
#include "text/utf8.h"

namespace corvane::services {
namespace {

constexpr std::size_t kBackgroundParsers = 2;

ParseResultPtr parseDesignFile(const std::string& key, const std::string& text) {
  return parser::runDesignFileParser(key, text);
}

// The bytes of a regular file of at most kRequestedFileLimit bytes. A pipe
// could hang the reading thread and a device need never end, so neither is read.
std::string readRequestedFile(const std::string& path) {
  static const std::string kOperation = "openBinaryFile";
  auto opened = openSourceFile(path, path);
  if (const auto* other = std::get_if<NotASource>(&opened)) throw IoError(path, kOperation, other->errorNumber);
  SourceFile& file = std::get<SourceFile>(opened);
  if (static_cast<std::size_t>(file.size()) > kRequestedFileLimit) throw IoError(path, kOperation, EFBIG);
  std::string bytes = file.readAll();
  if (bytes.size() > kRequestedFileLimit) throw IoError(path, kOperation, EFBIG);
  return bytes;
}

}  // namespace

RequestParses::RequestParses(SourceKeys keys, TextParser parse, std::chrono::milliseconds wait,
                             std::size_t byteBudget)
    : parsesVhdl_(!parse),
      parse_(parse ? std::move(parse) : TextParser(parseDesignFile)),
      cachedParse_([this](const std::string& key, const std::string& text) { return parseThroughCache(key, text); }),
      wait_(wait),
      cache_(std::move(keys), kParseCacheCapacity, byteBudget),
      latest_(kParseCacheCapacity, byteBudget),
      workers_(kBackgroundParsers) {}

ParseResultPtr RequestParses::parseThroughCache(const std::string& key, const std::string& text) {
  return cache_.parseCachedByKey(key, text, parse_);
}

std::shared_ptr<RequestParses::FileParses> RequestParses::fileParses(const std::string& key) {
  if (auto file = latest_.find(key)) return *file;
  auto file = std::make_shared<FileParses>();
  latest_.insert(key, file);
  return file;
}

void RequestParses::makeLatest(FileParses& file, ParseResultPtr result) {
  std::lock_guard lock(file.mutex);
  file.replaceLatest(DeferredParse::made(std::move(result)));
}

void RequestParses::remeasure(const std::string& key, const std::shared_ptr<FileParses>& file) {
  std::lock_guard lock(file->mutex);
  std::size_t bytes = sizeof(FileParses);
  if (file->latest) bytes += file->latest->heldBytes();
  if (file->pending) bytes += file->pending->heldBytes();
  latest_.reweigh(key, file, bytes);
}

ParseResultPtr RequestParses::parsedFileForRequest(std::string_view path, const std::string& text, bool* settled) {
  std::string key = keys().keyOf(path);
  if (ParseResultPtr held = heldParseOf(key, text)) {
    if (settled) *settled = true;
    return held;
  }
  auto file = fileParses(key);
  ParseResultPtr result = parseForRequest(key, file, text, settled);
  remeasure(key, file);
  if (result && result->text && *result->text == text) noteGiven(key, result);
  return result;
}

ParseResultPtr RequestParses::parsedTextForRequest(std::string_view path, const std::string& text) {
  ParseResultPtr result = parsedFileForRequest(path, text);
  if (!result || (result->text && (result->text.get() == &text || *result->text == text))) return result;
  const std::string key = keys().keyOf(path);
  // The text does not parse: its own failed parse, cached, is the answer.
  if (auto cached = cache_.findByKey(key, text)) return *cached;
  auto file = fileParses(key);
  result = pendingParse(file, key, text)->get(cachedParse_);
  remeasure(key, file);
  noteGiven(key, result);
  return result;
}

void RequestParses::noteParse(std::string_view path, const ParseResultPtr& parse) {
  if (!parse || !parse->succeeded()) return;
  std::string key = keys().keyOf(path);
  auto file = fileParses(key);
  makeLatest(*file, parse);
  remeasure(key, file);
  noteGiven(key, parse);
}

ParseResultPtr RequestParses::heldParseOf(const std::string& key, const std::string& text) {
  std::lock_guard lock(givenMutex_);
  auto given = given_.find(key);
  if (given == given_.end()) return nullptr;
  ParseResultPtr held = given->second.lock();
  if (!held) return nullptr;
  // A live parse's text is still at its address, so the address tells the text; a copy of it is
  // compared, which costs no more than the hash that the caches would take of it.
  return held->text.get() == &text || *held->text == text ? held : nullptr;
}

void RequestParses::noteGiven(const std::string& key, const ParseResultPtr& result) {
  if (!result || !result->succeeded() || !result->text) return;
  constexpr std::size_t kPruneAbove = 256;
  std::lock_guard lock(givenMutex_);
  given_[key] = result;
  if (given_.size() <= kPruneAbove) return;
  std::erase_if(given_, [](const auto& entry) { return entry.second.expired(); });
}

ParseResultPtr RequestParses::parseForRequest(const std::string& key, const std::shared_ptr<FileParses>& file,
                                              const std::string& text, bool* settled) {
  if (settled) *settled = true;
  std::shared_ptr<DeferredParse> latest;
  {
    std::lock_guard lock(file->mutex);
    latest = file->latest;
  }
  ParseResultPtr good = latest ? latest->get(cachedParse_) : nullptr;
  // The latest parse of this very text is the answer, whatever the cache kept of it.
  if (good && good->succeeded() && good->text && *good->text == text) return good;
  if (!good || !good->succeeded()) {
    ParseResultPtr result = parseThroughCache(key, text);
    makeLatest(*file, result);
    return result;
  }
  if (auto cached = cache_.findByKey(key, text)) {
    if (*cached != good) {
      std::lock_guard lock(file->mutex);
      file->dropPending();
      file->replaceLatest(DeferredParse::made(*cached));
    }
    return (*cached)->succeeded() ? *cached : good;
  }
  auto deadline = std::chrono::steady_clock::now() + wait_;
  auto fresh = pendingParse(file, key, text)->waitUntil(deadline);
  if (fresh && *fresh && (*fresh)->succeeded()) return *fresh;
  if (settled) *settled = cache_.findByKey(key, text).has_value();
  return good;
}

std::shared_ptr<DeferredParse> RequestParses::pendingParse(const std::shared_ptr<FileParses>& file,
                                                           const std::string& key, const std::string& text) {
  std::lock_guard lock(file->mutex);
  if (file->pending && file->pending->isOf(text)) return file->pending;
  file->dropPending();
  auto parse = std::make_shared<DeferredParse>(key, text);
  file->pending = parse;
  workers_.post([this, key, file, parse] {
    parse->runIfWanted(cachedParse_, [&] {
      std::lock_guard lock(file->mutex);
      if (file->pending != parse) return;
      file->pending.reset();
      file->replaceLatest(parse);
    });
    remeasure(key, file);
  });
  return parse;
}

ParseResultPtr RequestParses::parseAsLatest(std::string_view path, const std::shared_ptr<const std::string>& shared) {
  const std::string& text = *shared;
  const std::string key = keys().keyOf(path);
  {
    std::lock_guard lock(givenMutex_);
    given_.erase(key);
  }
  cache_.forgetFile(key);
  auto file = fileParses(key);
  std::shared_ptr<DeferredParse> parse;
  bool begunHere = false;  // else one begun in the background for this text, which is waited for
  bool letGo = false;      // an earlier parse of the file was let go
  {
    std::lock_guard lock(file->mutex);
    letGo = file->latest != nullptr;
    if (file->latest && file->latestText && (file->latestText == shared || *file->latestText == text)) {
      // Being parsed (or parsed) as the latest already, for a request or another lint of it.
      parse = file->latest;
    } else if (file->pending && file->pending->isOf(text)) {
      parse = std::move(file->pending);
    } else {
      parse = DeferredParse::begunHere(key);
      begunHere = true;
    }
    file->dropPending();
    file->replaceLatest(parse, shared);
  }
  // What the earlier parse held goes back to the system before the new one is made, which
  // otherwise comes from other threads' memory while that stays kept: quick edits of a large text
  // made the resident memory climb by a parse each, the workers never idle between them.
  if (letGo && begunHere) giveBackAllFreeMemory();
  remeasure(key, file);
  ParseResultPtr result;
  try {
    const TextParser sharing = [&](const std::string& fileKey, const std::string& source) {
      return cache_.parseCachedByKey(fileKey, source, [&](const std::string& k, const std::string& s) {
        return parsesVhdl_ && &s == shared.get() ? parser::runDesignFileParser(k, shared) : parse_(k, s);
      });
    };
    result = begunHere ? parse->makeHere(sharing, text) : parse->get(cachedParse_);
  } catch (...) {
    // No request is to rethrow it: the file has no latest parse until the next one.
    std::lock_guard lock(file->mutex);
    if (file->latest == parse) file->replaceLatest(nullptr);
    throw;
  }
  // Its file forgotten meanwhile (the editor closed the document while it was parsed): the caches
  // keep nothing of it, or a closed document's parse would stay for as long as their budget lets it.
  if (latest_.find(key) != std::optional<std::shared_ptr<FileParses>>(file)) cache_.forgetFile(key);
  // Found by its text before the cache of latest parses may let go of a large one.
  noteGiven(key, result);
  remeasure(key, file);
  return result;
}

ParseResultPtr RequestParses::parseOfLatest(std::string_view path, const std::shared_ptr<const std::string>& text) {
  if (ParseResultPtr held = heldParseOf(keys().keyOf(path), *text)) return held;
  return parseAsLatest(path, text);
}

void RequestParses::parseAndCache(std::string_view path) {
  std::string file(path);
  std::string text = readRequestedFile(file);
  text::repairUtf8(text);
  std::string key = keys().keyOf(path);
  auto parses = fileParses(key);
  {
    std::lock_guard lock(parses->mutex);
    parses->replaceLatest(std::make_shared<DeferredParse>(key, std::move(text)));
  }
  remeasure(key, parses);
}

void RequestParses::forgetFile(std::string_view path) {
  const std::string key = keys().keyOf(path);
  latest_.eraseIf([&](const std::string& file) { return file == key; });
  cache_.forgetFile(key);
}

void RequestParses::shrinkTo(std::size_t bytes) {
  latest_.shrinkTo(bytes);
  cache_.shrinkTo(bytes);
}

}  // namespace corvane::services
