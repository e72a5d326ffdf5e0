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

FileEvent mergeFileEvents(FileEvent earlier, FileEvent later) {
  // A removal always stays: an "added" file may have replaced one that is
  // already indexed (a save by rename), whose removal must not be lost.
  if (later == FileEvent::FileRemoved) return FileEvent::FileRemoved;
  if (earlier == FileEvent::FileAdded) return FileEvent::FileAdded;
  return FileEvent::FileModified;
}

}  // namespace corvane::services
