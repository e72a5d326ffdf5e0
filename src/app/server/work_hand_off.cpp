#include "app/server/work_hand_off.h"

#include <nlohmann/json.hpp>

#include <malloc.h>

#include <atomic>
#include <optional>

#include "app/server/closing_report.h"
#include "app/server/request_answer.h"
#include "app/server/serving_seam.h"
#include "app/server/thread_guard.h"

namespace corvane::app::server {

// A request on its way through the workers: its text, then its value and the answering of it.
struct WorkHandOff::Work {
  std::shared_ptr<Connection> connection;
  // Reset once its value is read: an empty scanner assigned over it would keep the text's buffer,
  // as large as the request, for as long as the answer takes.
  std::optional<jsonrpc::JsonValueScanner> scanner;
  std::size_t requestBytes = 0;
  nlohmann::json value;
  std::optional<RequestAnswering> answering;
};

WorkHandOff::WorkHandOff(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
                         const std::vector<MethodRegistration>& table, services::BackgroundWorkers& workers,
                         ConnectionControl& connections, HandOn& handOn)
    : limits_(limits),
      budget_(budget),
      waker_(waker),
      table_(table),
      workers_(workers),
      connections_(connections),
      handOn_(handOn) {}

void WorkHandOff::notify(ConnectionPtr connection) {
  {
    std::lock_guard lock(answersMutex_);
    answers_.push_back(std::move(connection));
  }
  waker_.wake(LoopWaker::kAnswers);
}

void WorkHandOff::submit(const ConnectionPtr& connection, std::function<void()> job, bool first) {
  // Run once at most: by a worker, or, should handing it over fail, never. A job may stay queued
  // with no worker to take it when the first cannot start.
  auto taken = std::make_shared<std::atomic<bool>>(false);
  try {
    passSeam(ServingSeam::Posting);
    workers_.post(
        [taken, job = std::move(job)] {
          if (!taken->exchange(true)) runReportingFailures(job);
        },
        first);
  } catch (const std::exception& failure) {  // no thread for a worker, or no memory
    reportFailure(failure.what());
    if (taken->exchange(true)) return;  // a worker has it
    connection->answers.finish(true);
    notify(connection);
  }
}

void WorkHandOff::startWork(Connection& connection) {
  auto work = std::make_shared<Work>();
  work->connection = connections_.share(connection);
  work->scanner.emplace(std::move(connection.scanner));
  work->requestBytes = connection.counted;
  connection.unreadTicket = budget_.holdUnread(waker_, &connection, connection.answers);
  connection.answering = true;
  connection.answers.lendSocket(connection.socket.get());
  submit(work->connection, [this, work] { answer(work); }, work->requestBytes < limits_.smallRequestBytes);
}

bool WorkHandOff::startAnswering(Work& work) {
  passSeam(ServingSeam::JobStarting);
  // A scan that failed was told by the loop; bytes it passed that the reader refuses are told here.
  const bool scanned = work.scanner->status() == jsonrpc::JsonValueScanner::Status::Complete;
  jsonrpc::ValueOutcome outcome = jsonrpc::parseScannedValue(*work.scanner);
  auto* value = std::get_if<nlohmann::json>(&outcome);
  if (value == nullptr) {
    if (const auto* failure = std::get_if<jsonrpc::ValueParseError>(&outcome); failure != nullptr && scanned)
      reportRefused(*work.connection, failure->message, work.requestBytes);
    work.scanner.reset();
    work.connection->answers.push(parseErrorAnswer());
    return false;
  }
  work.value = std::move(*value);
  // Rare: only such ids need the text read again.
  work.answering.emplace(table_, work.value,
                         jsonrpc::hasDoubleId(work.value) ? jsonrpc::doubleIdTexts(work.scanner->text()) : jsonrpc::SentIds{});
  work.scanner.reset();  // its text is no longer needed
  return true;
}

// Answers on a worker until the answer is whole, or parks the rest while the client lags. Every
// way out but parking finishes the answer and tells the loop.
void WorkHandOff::answer(const std::shared_ptr<Work>& work) {
  Connection& connection = *work->connection;
  try {
    if (!work->answering && !startAnswering(*work)) {
      connection.answers.finish(false);  // no JSON value: the parse error alone
      notify(work->connection);
      return;
    }
    while (!work->answering->done() && !connection.abandoned) {
      // With all answers unread together over their bound, every answer waits a moment while the
      // one holding most of them longest gives way.
      const bool small = work->requestBytes < limits_.smallRequestBytes;
      const bool totalFull = budget_.unreadFull() && !small;
      if (totalFull) budget_.wantUnreadRoom(&connection);
      if ((totalFull || connection.answers.unread() > limits_.unreadPerConnection) &&
          connection.answers.parkIfFull(limits_.unreadPerConnection, totalFull, [this, work] { answer(work); })) {
        notify(work->connection);
        return;
      }
      // The worker sends what the client has room for itself; the loop sends only the rest.
      connection.answers.push(work->answering->next());
      if (!connection.answers.sendAtOnce()) notify(work->connection);
    }
  } catch (...) {
    connection.answers.finish(true);
    notify(work->connection);
    throw;  // reported by the worker
  }
  connection.answers.finish(false);
  notify(work->connection);
  if (work->requestBytes >= limits_.largeRequestBytes) {
    // A large request's blocks are free now, but in the arena of whichever worker took it:
    // given back, they do not stay resident in each arena that ever held one.
    work->answering.reset();
    work->value = nullptr;
    ::malloc_trim(0);
  }
}

void WorkHandOff::onAnswers() {
  std::vector<ConnectionPtr> news;
  {
    std::lock_guard lock(answersMutex_);
    news.swap(answers_);
  }
  for (const ConnectionPtr& connection : news) {
    if (connection->phase == Connection::Phase::Closed) {
      if (connection->answers.finished()) releaseWork(*connection);
    } else {
      handOn_.answerNews(*connection);
    }
  }
}

void WorkHandOff::releaseWork(Connection& connection) {
  budget_.releaseWork(connection.counted, connection.largeInWork);
  connection.counted = 0;
  connection.largeInWork = false;
}

}  // namespace corvane::app::server
