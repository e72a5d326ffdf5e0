#pragma once

// The points at which the threads of the socket server meet. A test that must force one
// interleaving of a loop and a worker sets a hook: it runs on the thread passing each point, and
// may hold that thread until another has gone on, or throw as running out of memory or threads
// would there. Unset, a point costs one load.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace corvane::app::server {

class AnswerQueue;

enum class ServingSeam : std::uint8_t {
  WorkerClaimed,  // a worker has taken the sending claim of a queue, before it sends
  LoopRefused,    // the loop found the sending claim of a queue taken by a worker
  LoopReleased,   // the loop has let go of the sending claim of a queue, after it sent
  Parking,        // a worker is about to park the rest of its work on a queue
  Withdrawn,      // the loop has withdrawn the socket of a queue
  JobStarting,    // a worker starts on a request (no queue)
  Posting,        // the loop is about to hand a job to the workers (no queue)
};

using ServingSeamHook = void (*)(ServingSeam, const AnswerQueue*);

inline std::atomic<ServingSeamHook> servingSeamHook = nullptr;

inline void passSeam(ServingSeam seam, const AnswerQueue* queue = nullptr) {
  if (ServingSeamHook hook = servingSeamHook.load(std::memory_order_acquire)) hook(seam, queue);
}

// What the system says a client has yet to read of the answer of `queue`, as a test may have it
// say instead: the count can lag behind the client's reading, with no event to follow. Unset, it
// costs one load.
using QueuedCountSeam = std::size_t (*)(const AnswerQueue* queue, std::size_t queued);

inline std::atomic<QueuedCountSeam> queuedCountSeam = nullptr;

inline std::size_t seenQueued(const AnswerQueue* queue, std::size_t queued) {
  if (QueuedCountSeam seam = queuedCountSeam.load(std::memory_order_acquire)) return seam(queue, queued);
  return queued;
}

// The time by which the serving policy weighs how long a connection has held its bytes, as a test
// may have it stand still or move on by hand: then the bytes and the order of events decide, not
// how far apart a loaded machine ran them. Unset, it costs one load.
using ServingClockSeam = std::chrono::steady_clock::time_point (*)();

inline std::atomic<ServingClockSeam> servingClockSeam = nullptr;

inline std::chrono::steady_clock::time_point servingNow() {
  if (ServingClockSeam seam = servingClockSeam.load(std::memory_order_acquire)) return seam();
  return std::chrono::steady_clock::now();
}

}  // namespace corvane::app::server
