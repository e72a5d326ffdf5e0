#pragma once

// A temporary file beside the file it will become, "." + the target's name + "." + six letters,
// locked for as long as its writer holds it open: a run that is killed leaves it unlocked, and the
// next run for the same target removes it, while one still being written is left alone.

#include <string>

namespace corvane::services {

class LockedTemporary {
 public:
  // Removes the unlocked temporaries of `target` first. Throws IoError naming `path`.
  LockedTemporary(const std::string& path, const std::string& target);
  // Closes and removes it, unless it took the target's name.
  ~LockedTemporary();
  LockedTemporary(const LockedTemporary&) = delete;
  LockedTemporary& operator=(const LockedTemporary&) = delete;

  int fd() const { return fd_; }
  const std::string& name() const { return name_; }
  // It has been renamed: its name is the target's now, and only the file is closed.
  void renamed() { name_.clear(); }

 private:
  int fd_ = -1;
  std::string name_;
};

// Removes the temporaries of `target` whose writers are gone.
void removeAbandonedTemporaries(const std::string& target);

}  // namespace corvane::services
