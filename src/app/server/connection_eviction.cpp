/*
 * Keeps two queues of borrowed connections, one for waits on clients and one for transfers being
 * measured; a connection may stand in both. The closing passes judge the front of a queue until it
 * is not yet due, and close through ConnectionControl. That close has to take the connection out
 * of both queues, or a pass would meet it again and the queues would keep a dangling pointer.
 * deadline() tells when a pass next has work.
 */
#include "app/server/connection_eviction.h"

#include <cerrno>
#include <string>

#include "app/server/closing_report.h"
#include "app/server/thread_guard.h"
#include "services/io/io_error.h"

namespace corvane::app::server {

ConnectionEviction::ConnectionEviction(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
                                       ConnectionControl& connections, HandOn& handOn)
    : limits_(limits), budget_(budget), waker_(waker), connections_(connections), handOn_(handOn) {}

// Calling this for a connection already waiting restarts its wait. Since each start is stamped
// with the current time and goes to the end, the queue stays sorted by `since` and its front is
// the longest wait.
void ConnectionEviction::startWaiting(Connection& connection) {
  stopWaiting(connection);
  connection.since = Clock::now();
  connection.waitEntry = waitingOnClient_.insert(waitingOnClient_.end(), &connection);
  connection.waiting = true;
  // Not simply the queue's length: a claim for a newcomer takes one from this count before the
  // claimed connection closes, and the admission gives it back afterwards.
  ++waker_.spareWaiting;
  showOldestIdle();
}

void ConnectionEviction::stopWaiting(Connection& connection) {
  if (!connection.waiting) return;
  waitingOnClient_.erase(connection.waitEntry);
  connection.waiting = false;
  --waker_.spareWaiting;
  showOldestIdle();
}

// Has to run after every change to the queue, since other loops see only this number. Relaxed
// order is enough because no other data is published through it.
void ConnectionEviction::showOldestIdle() {
  waker_.oldestIdleSince.store(
      waitingOnClient_.empty() ? LoopWaker::kNoneIdle : waitingOnClient_.front()->since.time_since_epoch().count(),
      std::memory_order_relaxed);
}

Connection* ConnectionEviction::longestWaiting() const {
  return waitingOnClient_.empty() ? nullptr : waitingOnClient_.front();
}

// The look can send bytes, close the connection or requeue it. On false the caller must start over
// from the queue's new front, since its earlier judgement no longer holds.
bool ConnectionEviction::staysFirstAfterALook(Connection& connection, const std::list<Connection*>& queue) {
  handOn_.lookAgain(connection);
  return connection.phase != Connection::Phase::Closed && !queue.empty() && queue.front() == &connection;
}

void ConnectionEviction::closeIdle(Clock::time_point now) {
  while (!waitingOnClient_.empty() && now - waitingOnClient_.front()->since >= limits_.idleLimit) {
    Connection& idle = *waitingOnClient_.front();
    if (idle.draining && !staysFirstAfterALook(idle, waitingOnClient_)) continue;  // as in closeTooSlow()
    // A client that does not take its answer is a failed send, as a blocking one would time out;
    // one that has all of it to read has its answer whole.
    if (idle.phase == Connection::Phase::Answering && !idle.draining)
      reportFailure(services::IoError(kConnectionName, "send", EAGAIN).what());
    connections_.close(idle);
  }
}

void ConnectionEviction::startPacing(Connection& connection) {
  // Unlike a wait, a measurement under way is not restarted: repeated calls would otherwise keep
  // pushing the window's end away from a slow client.
  if (connection.pace.running()) return;
  connection.pace.resume(Clock::now());
  connection.paceEntry = pacing_.insert(pacing_.end(), &connection);
}

void ConnectionEviction::stopPacing(Connection& connection) {
  // `paceEntry` is valid only while the pace runs, so this check also makes a second stop
  // harmless.
  if (!connection.pace.running()) return;
  connection.pace.pause();
  pacing_.erase(connection.paceEntry);
}

void ConnectionEviction::closeTooSlow() {
  const Clock::time_point now = Clock::now();
  while (!pacing_.empty() && now >= pacing_.front()->pace.windowEnd(limits_)) {
    Connection& measured = *pacing_.front();
    // The system tells of a client's reading only once it has read most of what it holds, and a
    // client may have read all of it with no event to say so: look before judging.
    if (measured.phase == Connection::Phase::Answering && !staysFirstAfterALook(measured, pacing_)) continue;
    if (measured.pace.check(now, limits_) == TransferPace::Verdict::Moving) {
      // Splicing moves the list node itself, so `paceEntry` stays valid for a later stopPacing().
      pacing_.splice(pacing_.end(), pacing_, measured.paceEntry);  // its next window starts now
      continue;
    }
    // With a minimumRate of 2048 and 700 bytes counted, the reason reads "sending its request
    // slower than 2 KiB/s (700 bytes read)".
    const std::string floor = " slower than " + kibText(limits_.minimumRate) + "/s (";
    if (measured.phase == Connection::Phase::Reading)
      reportClosed(measured, "sending its request" + floor + amountText(measured.counted) + " read)");
    else
      reportClosed(measured, "taking its answer" + floor + amountText(measured.answers.sent()) + " of it sent)");
    connections_.close(measured);
  }
}

// Of all connections, those holding most of a full room longest.
void ConnectionEviction::closeGivingWay() {
  // The budget names connections by bare pointers, used here only as keys to look up.
  for (void* holder : budget_.takeGivingWay(waker_)) {
    Connection* found = connections_.find(holder);
    // The connection may have closed since it was picked, and then there is nothing left to do.
    if (found == nullptr) continue;
    Connection& going = *found;
    if (going.phase == Connection::Phase::Reading)
      reportClosed(going, "its request held the most of the " + mibText(limits_.readingBytes) +
                              " for requests being read the longest (" + amountText(going.counted) + " read)");
    else
      reportClosed(going, "its answer held the most of the " + mibText(limits_.unreadTotal) +
                              " for unread answers the longest (" + amountText(going.answers.unread()) + " unread)");
    connections_.close(going);
  }
}

// Only the fronts matter, as each queue has its oldest entry first. A wait begun at second 10 with
// a limit of 30 s gives 40; a window ending at 35 then wins.
std::optional<Connection::Clock::time_point> ConnectionEviction::deadline() const {
  std::optional<Clock::time_point> next;
  if (!waitingOnClient_.empty()) next = waitingOnClient_.front()->since + limits_.idleLimit;
  if (!pacing_.empty()) {
    Clock::time_point windowEnd = pacing_.front()->pace.windowEnd(limits_);
    if (!next || windowEnd < *next) next = windowEnd;
  }
  return next;
}

}  // namespace corvane::app::server
