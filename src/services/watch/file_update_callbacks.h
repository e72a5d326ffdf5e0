#pragma once

// The update operations a re-parsed file is handed to, and the worker
// handler that re-parses watched files for them.

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "services/io/source_file.h"
#include "services/project/source_key.h"
#include "services/watch/file_watcher.h"

namespace corvane::services {

// `Items` is what a successful parse of a design file yields.
template <class Items>
struct FileUpdateCallbacks {
  std::function<void(const std::string& library, const std::string& key, const Items& items)> onFileAdded;
  std::function<void(const std::string& library, const std::string& key, const Items& items)> onFileModified;
  std::function<void(const std::string& library, const std::string& key)> onFileRemoved;
};

// Runs the first record's operation, then the second's, for each kind; when
// the first throws, the second does not run.
template <class Items>
FileUpdateCallbacks<Items> combinedCallbacks(FileUpdateCallbacks<Items> first, FileUpdateCallbacks<Items> second) {
  FileUpdateCallbacks<Items> both;
  both.onFileAdded = [first, second](const std::string& library, const std::string& key, const Items& items) {
    first.onFileAdded(library, key, items);
    second.onFileAdded(library, key, items);
  };
  both.onFileModified = [first, second](const std::string& library, const std::string& key, const Items& items) {
    first.onFileModified(library, key, items);
    second.onFileModified(library, key, items);
  };
  both.onFileRemoved = [first, second](const std::string& library, const std::string& key) {
    first.onFileRemoved(library, key);
    second.onFileRemoved(library, key);
  };
  return both;
}

// Reads the bytes of the file of a key and parses them with `parse(key,
// bytes)`, which decodes them (one U+FFFD per invalid byte) and gives the
// items or nothing for a fatal error; the callback runs only with items.
// Read failures throw IoError. A path that is no regular file is not read:
// false, with its skip line on standard error.
template <class Items, class Parse, class Callback>
bool reparseWatchedFile(const SourceKeys& keys, const std::string& key, Parse& parse, Callback&& callback) {
  auto read = readSourceFile(keys.fileSystemPath(key), key);
  if (const auto* other = std::get_if<NotASource>(&read)) {
    std::cerr << skippedEntryText(key, other->kind) + "\n";
    return false;
  }
  std::optional<Items> items = parse(key, std::get<std::string>(std::move(read)));
  if (items) callback(*items);
  return true;
}

// The worker handler of a FileWatcher: a removal goes straight to
// onFileRemoved; an addition or a change is re-parsed first. A path that has
// become something other than a regular file leaves the tables as a removal.
template <class Items, class Parse>
FileTaskHandler reparsingHandler(SourceKeys keys, FileUpdateCallbacks<Items> callbacks, Parse parse) {
  return [keys = std::move(keys), callbacks = std::move(callbacks), parse = std::move(parse)](
             const std::string& library, const std::string& key, FileEvent event) mutable {
    if (event == FileEvent::FileRemoved) {
      callbacks.onFileRemoved(library, key);
      return;
    }
    auto& update = event == FileEvent::FileAdded ? callbacks.onFileAdded : callbacks.onFileModified;
    if (!reparseWatchedFile<Items>(keys, key, parse, [&](const Items& items) { update(library, key, items); }))
      callbacks.onFileRemoved(library, key);
  };
}

}  // namespace corvane::services
