#pragma once

// The answer of one connection on its way out: a worker adds pieces as it makes them, the event
// loop sends them as the client takes them. A worker whose client lags too far behind parks the
// rest of its work here instead of waiting, and the loop hands it back to the workers once the
// client has caught up. Bytes sent count as unread until the client has read them: until then the
// system holds them for it.

#include <sys/types.h>
#include <sys/uio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "app/server/answer_text.h"

namespace corvane::app::server {

class AnswerQueue {
 public:
  // `unreadTotal` counts the unread bytes of every queue of the server.
  explicit AnswerQueue(std::atomic<std::size_t>& unreadTotal) : unreadTotal_(unreadTotal) {}
  ~AnswerQueue();
  AnswerQueue(const AnswerQueue&) = delete;
  AnswerQueue& operator=(const AnswerQueue&) = delete;

  // Worker side. Once the socket is withdrawn, pieces are dropped and no work is parked.
  void push(AnswerText piece);
  // Parks `resume` when more than `room` bytes are unread or `totalFull`; whether it did.
  bool parkIfFull(std::size_t room, bool totalFull, std::function<void()> resume);
  // No piece comes after this; `failed` when the answer could not be made whole. An answer sent
  // whole by then ends the lent socket's sending side.
  void finish(bool failed);
  // Sends what the lent socket takes at once, so that the loop copies only what the client has
  // not yet made room for; whether nothing is left unsent. Sends nothing while the loop sends or
  // once the socket is withdrawn.
  bool sendAtOnce();

  // Loop side. The socket a worker may send on while it makes the answer, and its withdrawal
  // before the socket closes, which waits for a send in progress (it never blocks) and forgets
  // what is unread.
  void lendSocket(int fd);
  void withdrawSocket();
  // Sends what the socket takes without blocking, and looks again at how much of what was sent
  // the client has yet to read: bytes sent, 0 when nothing is unsent or a worker is sending (it
  // tells the loop of what it leaves), -1 with errno set on failure (EAGAIN when the client must
  // read first).
  ssize_t send(int fd);

  // Where the answer stands, seen in one look.
  struct Progress {
    bool done = false;       // finished, all of it sent, and no worker sending
    bool parked = false;     // work waits here for room
    std::size_t queued = 0;  // bytes sent that the client has yet to read, at the last look
  };
  Progress progress() const;
  std::size_t unsent() const;
  // Unsent bytes and those sent that the client has yet to read.
  std::size_t unread() const;
  // What the client leaves unread, looked at afresh, and since when it has taken none of it: what
  // a client that reads holds only a short while, one that does not, ever longer. Only a client
  // that holds bytes sent and unread leaves any: then its answer's bytes not yet sent count too,
  // since they wait for it alone.
  struct Held {
    std::size_t bytes = 0;
    std::chrono::steady_clock::time_point since;
  };
  Held held();
  // Bytes handed to the system so far.
  std::size_t sent() const;
  bool finished() const;
  bool failed() const;
  // The parked work once at most `room` bytes are unread, else an empty function.
  std::function<void()> takeParked(std::size_t room);
  // Drops parked work; whether there was any.
  bool dropParked();
  // Forgets what is unsent.
  void discard();

 private:
  // Sends from the unsent pieces on `fd` with the sending claimed, and lets go of the claim; as
  // send(). `vectors` are empty with room for the most a write takes, made before the claim was
  // taken; `byWorker` when a worker holds the claim.
  ssize_t sendClaimed(int fd, std::vector<iovec>& vectors, bool byWorker);
  void releaseClaimLocked();
  void discardLocked();
  // Counts `queued` bytes held by the system instead of those counted so far.
  void countQueuedLocked(std::size_t queued);

  std::atomic<std::size_t>& unreadTotal_;
  mutable std::mutex mutex_;
  std::deque<AnswerText> pieces_;  // a deque: pieces keep their place while others are added
  std::size_t nextPiece_ = 0;      // of the front answer text, the first piece not sent whole
  std::size_t offset_ = 0;         // bytes of that piece already sent
  std::size_t unsent_ = 0;
  std::size_t queued_ = 0;         // sent, not yet read by the client, at the last look
  std::size_t sent_ = 0;
  std::size_t taken_ = 0;          // of it, read by the client, at the last look
  std::chrono::steady_clock::time_point heldSince_;  // the client last took some of what it holds
  std::function<void()> parked_;
  int lentSocket_ = -1;
  bool withdrawn_ = false;
  bool sending_ = false;  // one side sends at a time; it alone removes pieces
  std::condition_variable sendDone_;
  bool finished_ = false;
  bool failed_ = false;
};

}  // namespace corvane::app::server
