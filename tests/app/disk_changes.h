#pragma once

// A project whose files change on disk in every way an editor, a shell or a
// version control checkout changes them, for the tests that hold a running
// server's answers against those of a server started afresh on the result.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "services/temp_dir.h"

namespace corvane::testing {

class ChangingProject {
 public:
  ChangingProject();

  const std::string& root() const { return root_; }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }

  // Edits, adds and deletes files; creates, renames, moves in, moves out and
  // removes folders; then changes 2,000 files at once.
  void changeEverything() const;

  // Names of units the project holds at some time, and a text that names each
  // one: unit i at line i + kFirstProbeLine, column kProbeColumn (from 0).
  static const std::vector<std::string>& unitNames();
  static std::string probeText();
  static constexpr int kFirstProbeLine = 2;
  static constexpr int kProbeColumn = 17;

  TempDir dir;

 private:
  std::string root_;
  std::string outside_;  // beside the project: folders move in from and out to it
};

// Rewrites one file of the project over and over, from construction until
// stop(): a change that lands while a server loads the project.
class RepeatedEdit {
 public:
  explicit RepeatedEdit(const ChangingProject& project);
  ~RepeatedEdit() { stop(); }
  void stop();

 private:
  std::atomic<bool> stop_{false};
  std::thread writer_;
};

// How many inotify instances the process holds open: one per file watcher.
int inotifyInstances(pid_t pid);

// Asks for the answers until they equal `expected` or 60 seconds have passed; the last answers.
template <class Answers>
Answers settledAnswers(const std::function<Answers()>& ask, const Answers& expected) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  Answers answers = ask();
  while (answers != expected && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    answers = ask();
  }
  return answers;
}

}  // namespace corvane::testing
