/*
 * Wraps a query context so that a file's library key is computed on the first request and then
 * served from a map shared by the copies of the returned context.
 */
#include "services/denotation/scopes/known_libraries.h"

#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

#include "services/denotation/scopes/request_resolution.h"

namespace corvane::services {
namespace {

// Safe to share between threads.
class KnownLibraries {
 public:
  explicit KnownLibraries(QueryContext ide) : ide_(std::move(ide)) {}

  std::optional<std::string> of(const std::string& file) const {
    {
      std::shared_lock lock(mutex_);
      if (auto known = known_.find(file); known != known_.end()) return known->second;
    }
    std::optional<std::string> library = fileLibraryKey(ide_, file);
    // The lookup above ran with no lock held, so two threads may both compute one file; emplace
    // keeps the first result. An empty optional is remembered too.
    std::lock_guard lock(mutex_);
    known_.emplace(file, library);
    return library;
  }

 private:
  const QueryContext ide_;
  mutable std::shared_mutex mutex_;
  mutable std::unordered_map<std::string, std::optional<std::string>> known_;
};

}  // namespace

QueryContext withKnownLibraries(QueryContext ide) {
  if (ide.knownLibrary) return ide;
  // The cache copies the context before `knownLibrary` is set, so it holds no reference back to
  // itself.
  auto libraries = std::make_shared<const KnownLibraries>(ide);
  ide.knownLibrary = [libraries](const std::string& file) { return libraries->of(file); };
  return ide;
}

}  // namespace corvane::services
