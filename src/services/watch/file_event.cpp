#include "services/watch/file_event.h"

namespace corvane::services {

std::string_view fileEventName(FileEvent event) {
  switch (event) {
    case FileEvent::FileAdded: return "FileAdded";
    case FileEvent::FileModified: return "FileModified";
    case FileEvent::FileRemoved: return "FileRemoved";
  }
  return "FileModified";
}

std::optional<FileEvent> mergeFileEvents(FileEvent earlier, FileEvent later) {
  if (later == FileEvent::FileRemoved) {
    if (earlier == FileEvent::FileAdded) return std::nullopt;
    return FileEvent::FileRemoved;
  }
  if (earlier == FileEvent::FileAdded) return FileEvent::FileAdded;
  return FileEvent::FileModified;
}

}  // namespace corvane::services
