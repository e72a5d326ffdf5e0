#pragma once

#include <atomic>
#include <streambuf>

namespace corvane::app {

// Standard output written through C stdio as std::cout writes it by default, but with the first
// write that fails remembered with the system's reason, so that a command whose output was lost
// (a full disk, a closed pipe) can say so instead of ending as if it had written everything. Made
// once, at the start of the program: it becomes std::cout's buffer until it goes.
class WatchedStandardOutput : public std::streambuf {
 public:
  WatchedStandardOutput();
  ~WatchedStandardOutput() override;
  WatchedStandardOutput(const WatchedStandardOutput&) = delete;
  WatchedStandardOutput& operator=(const WatchedStandardOutput&) = delete;

  // Flushes what stdio still holds; the errno value of the first write that failed, 0 when
  // every byte went out.
  int finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  void noteFailure();

  std::streambuf* previous_;
  std::atomic<int> failure_{0};  // the server writes from several threads
};

}  // namespace corvane::app
