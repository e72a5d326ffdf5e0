#pragma once

// The answer of one connection on its way out: a worker adds pieces as it makes them, the event
// loop sends them as the client takes them. A worker whose client lags too far behind parks the
// rest of its work here instead of waiting, and the loop hands it back to the workers once the
// client has caught up.

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "app/server/answer_text.h"

namespace corvane::app::server {

class AnswerQueue {
 public:
  // `unreadTotal` counts the unsent bytes of every queue of the server.
  explicit AnswerQueue(std::atomic<std::size_t>& unreadTotal) : unreadTotal_(unreadTotal) {}
  ~AnswerQueue() { discard(); }
  AnswerQueue(const AnswerQueue&) = delete;
  AnswerQueue& operator=(const AnswerQueue&) = delete;

  // Worker side. push() says whether the queue was empty, so that the loop must be told.
  bool push(AnswerText piece);
  // Parks `resume` when more than `room` bytes are unsent or `totalFull`; whether it did.
  bool parkIfFull(std::size_t room, bool totalFull, std::function<void()> resume);
  // No piece comes after this; `failed` when the answer could not be made whole.
  void finish(bool failed);

  // Loop side. Sends what the socket takes without blocking: bytes sent, 0 when nothing is
  // unsent, -1 with errno set on failure (EAGAIN when the client must read first).
  ssize_t send(int fd);
  std::size_t unsent() const;
  bool finished() const;
  bool failed() const;
  // The parked work once at most `room` bytes are unsent, else an empty function.
  std::function<void()> takeParked(std::size_t room);
  // Drops parked work; whether there was any.
  bool dropParked();
  // Forgets what is unsent.
  void discard();

 private:
  std::atomic<std::size_t>& unreadTotal_;
  mutable std::mutex mutex_;
  std::deque<AnswerText> pieces_;  // a deque: pieces keep their place while others are added
  std::size_t nextPiece_ = 0;      // of the front answer text, the first piece not sent whole
  std::size_t offset_ = 0;         // bytes of that piece already sent
  std::size_t unsent_ = 0;
  std::function<void()> parked_;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace corvane::app::server
