#pragma once

// The answer of one connection on its way out: a worker adds pieces as it makes them, the event
// loop sends them as the client takes them. A worker whose client lags too far behind parks the
// rest of its work here instead of waiting, and the loop hands it back to the workers once the
// client has caught up.

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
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

  // Worker side.
  void push(AnswerText piece);
  // Parks `resume` when more than `room` bytes are unsent or `totalFull`; whether it did.
  bool parkIfFull(std::size_t room, bool totalFull, std::function<void()> resume);
  // No piece comes after this; `failed` when the answer could not be made whole. An answer sent
  // whole by then ends the lent socket's sending side.
  void finish(bool failed);
  // Sends what the lent socket takes at once, so that the loop copies only what the client has
  // not yet made room for; whether nothing is left unsent. Sends nothing while the loop sends or
  // once the socket is withdrawn.
  bool sendAtOnce();

  // Loop side. The socket a worker may send on while it makes the answer, and its withdrawal
  // before the socket closes, which waits for a send in progress (it never blocks).
  void lendSocket(int fd);
  void withdrawSocket();
  // Sends what the socket takes without blocking: bytes sent, 0 when nothing is unsent or a
  // worker is sending (it tells the loop of what it leaves), -1 with errno set on failure
  // (EAGAIN when the client must read first).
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
  // Sends from the unsent pieces on `fd` with the sending claimed; as send().
  ssize_t sendClaimed(int fd);

  std::atomic<std::size_t>& unreadTotal_;
  mutable std::mutex mutex_;
  std::deque<AnswerText> pieces_;  // a deque: pieces keep their place while others are added
  std::size_t nextPiece_ = 0;      // of the front answer text, the first piece not sent whole
  std::size_t offset_ = 0;         // bytes of that piece already sent
  std::size_t unsent_ = 0;
  std::function<void()> parked_;
  int lentSocket_ = -1;
  bool sending_ = false;  // one side sends at a time; it alone removes pieces
  std::condition_variable sendDone_;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace corvane::app::server
