/*
 * Follows a directory tree with one inotify watch per real directory and reports what happens
 * there through the filter to the action. The constructor watches and scans the tree and hands the
 * scan over before it starts the reader thread; from then on only that thread touches the watch
 * table and the sequence number, without a lock. There `readLoop` decodes events, `handle` turns
 * them into reports and watch changes, `watchTree` walks directories that appear, and `rescan`
 * walks everything again when the kernel dropped events or a watch failed.
 */
#include "services/watch/recursive_watch.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "services/io/enclosing_directories.h"
#include "services/io/io_error.h"
#include "services/io/pseudo_file_system.h"
#include "services/log/fs_log.h"

namespace corvane::services {
namespace {

// `IN_ONLYDIR` and `IN_DONT_FOLLOW` make the kernel refuse a path that has turned into a file or a
// link since it was listed. `IN_EXCL_UNLINK` ends the events of files that were removed but are
// still open.
constexpr std::uint32_t kDirectoryMask = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM |
                                         IN_MOVED_TO | IN_ONLYDIR | IN_DONT_FOLLOW | IN_EXCL_UNLINK;

std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    // Where `char` is signed, bytes from 0x80 up would be negative, fall below 0x20 and be
    // escaped; with the cast UTF-8 text passes unchanged.
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      result += '\\';
      result += c;
    } else if (c == '\n') {
      result += "\\n";
    } else if (c == '\t') {
      result += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      result += escape;
    } else {
      result += c;
    }
  }
  return result + "\"";
}

std::string utcText(std::chrono::system_clock::time_point time) {
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
  long fraction = static_cast<long>(micros % 1000000);
  // Division rounds towards zero, so times before the epoch need a correction: -1500000
  // microseconds split into -1 and -500000, which becomes second -2 and fraction 500000.
  if (fraction < 0) {
    fraction += 1000000;
    --seconds;
  }
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  std::string result = text;
  // 250000 microseconds print as ".250000" and are cut to ".25". The cutting stops in time because
  // a fraction other than zero has a digit other than zero.
  if (fraction != 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, ".%06ld", fraction);
    std::string decimals = digits;
    while (decimals.back() == '0') decimals.pop_back();
    result += decimals;
  }
  return result + " UTC";
}

std::string below(const std::string& directory, const std::string& name) {
  return directory.empty() ? name : directory + "/" + name;
}

bool isRealDirectory(int dirFd, const dirent* entry) {
  if (entry->d_type == DT_DIR) return true;
  // Some file systems do not tell the type in the entry; only then is a stat needed.
  if (entry->d_type != DT_UNKNOWN) return false;
  struct stat status {};
  return ::fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(status.st_mode);
}

// A symbolic link that leads to a directory (not itself a directory).
bool isLinkedDirectory(int dirFd, const char* name) {
  struct stat status {};
  // First the link itself, then its target; a dangling link fails the second stat.
  if (::fstatat(dirFd, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode)) return false;
  return ::fstatat(dirFd, name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

bool isLinkedDirectory(int dirFd, const dirent* entry) {
  if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
  return isLinkedDirectory(dirFd, entry->d_name);
}

}  // namespace

std::string watchEventText(const WatchEvent& event) {
  // Indexed by the enum's value, so the names must stay in the order of `WatchEvent::Kind`.
  static constexpr const char* kKinds[] = {"Added", "Modified", "Removed", "Unknown"};
  std::string text = kKinds[static_cast<int>(event.kind)];
  text += " " + quoted(event.path) + " " + utcText(event.observed) + " ";
  if (event.kind == WatchEvent::Kind::Unknown) return text + quoted(event.description);
  return text + (event.isDirectory ? "True" : "False");
}

RecursiveWatch::RecursiveWatch(std::string root, Filter filter, Action action, ScanAction scanAction)
    : root_(std::move(root)), filter_(std::move(filter)), action_(std::move(action)), scanAction_(std::move(scanAction)) {
  // Non-blocking, because `readLoop` reads until nothing is left and must then get back to `poll`.
  inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (inotify_ < 0) throw IoError(root_, "inotify_init", errno);
  stop_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_ < 0) {
    // Kept before the descriptors are closed, since `close` may overwrite `errno`.
    int error = errno;
    ::close(inotify_);
    throw IoError(root_, "eventfd", error);
  }
  // Only the root's watch must succeed; a failure further down is noted in `unwatched_` and the
  // walk goes on.
  if (addWatch("") < 0) {
    int error = errno;
    ::close(stop_);
    ::close(inotify_);
    throw IoError(root_, "addWatch", error);
  }
  unwatched_.clear();
  TreeScan scan;
  watchTree("", false, &scan);
  scan.first = true;
  scan.time = ++sequence_;
  scan.unwatched = std::exchange(unwatched_, {});
  // Runs on the constructing thread. Changes made during the walk wait in the kernel's queue and
  // are reported after the baseline has been handed over.
  scanAction_(scan);
  reader_ = std::thread([this] { readLoop(); });
}

RecursiveWatch::~RecursiveWatch() {
  // Makes `stop_` readable, which wakes a `poll` that waits without a timeout. The descriptors are
  // closed only after the join, as the reader uses both.
  std::uint64_t one = 1;
  (void)!::write(stop_, &one, sizeof one);
  if (reader_.joinable()) reader_.join();
  ::close(stop_);
  ::close(inotify_);
}

// `reportContents` emits each entry as Added, `scan` collects the stamps of files the filter lets
// through, and `watched` collects the descriptors in use so that `rescan` can drop the others.
void RecursiveWatch::watchTree(const std::string& relativeDirectory, bool reportContents, TreeScan* scan,
                               std::set<int>* watched, bool throughLink) {
  // An explicit stack: deep trees cannot exhaust the call stack. Each
  // directory is watched before it is listed, so nothing created in between
  // is missed (at worst it is reported twice, as Added). One that cannot be
  // watched is still listed: what it holds now is not lost. Directories
  // reached through links are listed as the project's search lists them,
  // each once and none already listed nor any that holds the root, so links
  // cannot make the walk loop or leave for the whole file system, but never
  // watched.
  WatchEvent probe;
  // Lets the filter judge a file found by a scan as it would judge one that has just been added.
  probe.kind = WatchEvent::Kind::Added;
  struct Pending {
    std::string path;
    bool watch;
  };
  std::vector<Pending> pending = {{relativeDirectory, !throughLink}};
  std::set<DirectoryId> listed = enclosingDirectories(root_);
  while (!pending.empty()) {
    Pending next = std::move(pending.back());
    pending.pop_back();
    const std::string& directory = next.path;
    if (next.watch) {
      int wd = addWatch(directory);
      if (wd >= 0 && watched != nullptr) watched->insert(wd);
    }
    DIR* dir = ::opendir(pathOf(directory).c_str());
    // A directory that has vanished or may not be read is passed over; the rest of the walk goes
    // on.
    if (dir == nullptr) continue;
    // A directory of the tree is always listed (and watched); one behind a link only once.
    struct stat status {};
    // Without an identity to compare, a watched directory is still listed and one behind a link is
    // left out. The insert below runs for watched directories as well, so a link to one found
    // later is skipped.
    bool known = ::fstat(::dirfd(dir), &status) == 0;
    // Nor one of a pseudo file system (a link into /proc), which holds no sources.
    if ((!(known && listed.insert({status.st_dev, status.st_ino}).second) && !next.watch) ||
        onPseudoFileSystem(::dirfd(dir))) {
      ::closedir(dir);
      continue;
    }
    while (const dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      bool isDirectory = isRealDirectory(::dirfd(dir), entry);
      bool linkedDirectory = !isDirectory && isLinkedDirectory(::dirfd(dir), entry);
      std::string path = below(directory, name);
      if (reportContents) emit(WatchEvent::Kind::Added, path, isDirectory);
      // Hidden directories may be reported but are not entered. A real directory below a linked
      // one inherits `watch` as false.
      if ((isDirectory || linkedDirectory) && name.front() != '.') pending.push_back({path, next.watch && isDirectory});
      if (scan == nullptr || isDirectory || linkedDirectory) continue;
      probe.relativePath = path;
      probe.path = pathOf(path);
      if (!filter_(probe)) continue;
      FileOnDisk file = lookAtFileIn(::dirfd(dir), entry->d_name);
      if (file.state != FileOnDisk::State::Regular) continue;
      // Must come before the next statement, which moves the path away.
      if (!next.watch) scan->throughLinks.insert(probe.path);
      scan->files.emplace(std::move(probe.path), file.stamp);
    }
    ::closedir(dir);
  }
}

int RecursiveWatch::addWatch(const std::string& relativeDirectory) {
  // The root may be given through a link; only the directories below it are never entered through one.
  std::uint32_t mask = relativeDirectory.empty() ? kDirectoryMask & ~IN_DONT_FOLLOW : kDirectoryMask;
  int wd = ::inotify_add_watch(inotify_, pathOf(relativeDirectory).c_str(), mask);
  if (wd >= 0) {
    // The kernel gives the same descriptor for a directory already watched, so a directory found
    // under a new path replaces its old entry here.
    directories_[wd] = relativeDirectory;
    return wd;
  }
  int error = errno;
  // A directory that vanished or was replaced since it was listed is not worth a notice.
  if (error != ENOENT && error != ENOTDIR) {
    std::string reason = error == ENOSPC ? "the per-user limit of inotify watches is reached (fs.inotify.max_user_watches)"
                                         : std::strerror(error);
    unwatched_.push_back((relativeDirectory.empty() ? root_ : relativeDirectory) + ": " + reason);
  }
  // The constructor builds its `IoError` from `errno`, which the work above may have changed.
  errno = error;
  return -1;
}

void RecursiveWatch::rescan(std::string lostEvents) {
  TreeScan scan;
  std::set<int> watched;
  watchTree("", false, &scan, &watched);
  // A directory moved or removed while its events were lost keeps a watch under its old path.
  for (auto it = directories_.begin(); it != directories_.end();) {
    if (watched.contains(it->first)) {
      ++it;
    } else {
      ::inotify_rm_watch(inotify_, it->first);
      it = directories_.erase(it);
    }
  }
  // Taken after the walk: the scan is newer than every event handled so far, and events still
  // queued in the kernel get later numbers.
  scan.time = ++sequence_;
  scan.lostEvents = std::move(lostEvents);
  // Must be emptied: `readLoop` rescans whenever this list holds something, so a directory that
  // stays unwatchable would otherwise cause a rescan after every event.
  scan.unwatched = std::exchange(unwatched_, {});
  try {
    scanAction_(scan);
  } catch (const std::exception& e) {
    logMessage(kFsAccessLoggerName, Priority::ERROR, "Watch action failed: " + std::string(e.what()));
  }
}

std::string RecursiveWatch::pathOf(const std::string& relativePath) const {
  return relativePath.empty() ? root_ : root_ + "/" + relativePath;
}

void RecursiveWatch::unwatchTree(const std::string& relativeDirectory) {
  // With the slash, "src" takes "src/a" along but leaves "src2" watched.
  std::string prefix = relativeDirectory + "/";
  for (auto it = directories_.begin(); it != directories_.end();) {
    if (it->second == relativeDirectory || it->second.starts_with(prefix)) {
      ::inotify_rm_watch(inotify_, it->first);
      it = directories_.erase(it);
    } else {
      ++it;
    }
  }
}

void RecursiveWatch::emit(WatchEvent::Kind kind, const std::string& relativePath, bool isDirectory,
                          std::string description) {
  WatchEvent event;
  event.kind = kind;
  event.relativePath = relativePath;
  event.path = pathOf(relativePath);
  // Numbered before the filter, so dropped events leave gaps; only the order matters.
  event.time = ++sequence_;
  event.observed = std::chrono::system_clock::now();
  event.isDirectory = isDirectory;
  event.description = std::move(description);
  if (!filter_(event)) return;
  try {
    action_(event);
  } catch (const std::exception& e) {
    // An exception leaving the reader thread would end the process; caught here, it costs one
    // report and the later events are still handled.
    logMessage(kFsAccessLoggerName, Priority::ERROR, "Watch action failed: " + std::string(e.what()));
  }
}

void RecursiveWatch::handle(int wd, std::uint32_t mask, const std::string& name) {
  // Tested before the lookup, because an overflow belongs to no directory and would be dropped
  // there.
  if (mask & IN_Q_OVERFLOW) {
    emit(WatchEvent::Kind::Unknown, "", true, "event queue overflowed");
    rescan("the event queue overflowed");
    return;
  }
  auto directory = directories_.find(wd);
  // Events of a watch already taken off can still be waiting in the queue.
  if (directory == directories_.end()) return;
  // The kernel's last word on a watch, sent after its directory was deleted or the watch was
  // removed.
  if (mask & IN_IGNORED) {
    directories_.erase(directory);
    return;
  }
  // Without a name the event concerns the watched directory itself, not an entry in it.
  if (name.empty()) return;
  std::string path = below(directory->second, name);
  bool isDirectory = (mask & IN_ISDIR) != 0;
  if (mask & (IN_CREATE | IN_MOVED_TO)) {
    // The folder is reported before its contents, which `watchTree` then adds one by one.
    emit(WatchEvent::Kind::Added, path, isDirectory);
    if (isDirectory && name.front() != '.') watchTree(path, true);
    // A link to a folder brings the folder's files in, as the project's search finds them.
    if (!isDirectory && name.front() != '.' && isLinkedDirectory(AT_FDCWD, pathOf(path).c_str()))
      watchTree(path, true, nullptr, nullptr, true);
  } else if (mask & (IN_MODIFY | IN_CLOSE_WRITE)) {
    if (!isDirectory) emit(WatchEvent::Kind::Modified, path, false);
  } else if (mask & (IN_DELETE | IN_MOVED_FROM)) {
    // A moved directory keeps its watches, which would go on reporting under the old path. If it
    // moved within the tree, the `IN_MOVED_TO` event that follows watches it again under the new
    // one.
    if (isDirectory && (mask & IN_MOVED_FROM)) unwatchTree(path);
    emit(WatchEvent::Kind::Removed, path, isDirectory);
  }
}

void RecursiveWatch::readLoop() {
  alignas(inotify_event) char buffer[64 * 1024];
  pollfd fds[2] = {{inotify_, POLLIN, 0}, {stop_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      logMessage(kFsAccessLoggerName, Priority::ERROR, "Watch stopped: poll failed");
      return;
    }
    // Checked before the events, so those not yet read at shutdown are dropped.
    if (fds[1].revents != 0) return;
    for (;;) {
      ssize_t length = ::read(inotify_, buffer, sizeof buffer);
      // Nothing left to read, usually, and back to `poll`.
      if (length <= 0) break;
      for (char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        // `len` counts the zero bytes that pad the name, so the string is taken up to the first
        // zero instead.
        std::string name = event->len > 0 ? std::string(event->name) : std::string();
        handle(event->wd, event->mask, name);
        // A new directory that could not be watched: what it holds now is found by a rescan.
        if (!unwatched_.empty()) rescan("");
        // Records vary in length: "a.vhd" is padded to 16 bytes, so with its 16-byte header the
        // next record starts 32 bytes on.
        at += sizeof(inotify_event) + event->len;
      }
    }
  }
}

}  // namespace corvane::services
