#pragma once

// How one event loop of the socket server hands whole requests to the shared workers, and how the
// workers hand the news of their answers back to the loop.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/server/connection.h"
#include "app/server/serving_budget.h"

namespace corvane::app::server {

class EventLoop;

class WorkHandOff {
 public:
  explicit WorkHandOff(EventLoop& loop);

  // Hands the connection's whole request to the workers, small requests ahead of those waiting.
  void startWork(Connection& connection);
  // Hands `job`, which answers `connection`, to the workers (ahead of those waiting when `first`);
  // should that fail, the answer fails.
  void submit(const ConnectionPtr& connection, std::function<void()> job, bool first = false);
  // Callable from any thread: the connection's answer has news for the loop.
  void notify(ConnectionPtr connection);
  // Sends on, or lets go, the connections whose answers have news.
  void onAnswers();
  // The connection's request no longer counts as in work.
  void releaseWork(Connection& connection);

 private:
  struct Work;

  // Reads the request's value; whether it is one.
  bool startAnswering(Work& work);
  void answer(const std::shared_ptr<Work>& work);

  EventLoop& loop_;
  const ServingLimits& limits_;
  ServingBudget& budget_;
  std::mutex answersMutex_;
  std::vector<ConnectionPtr> answers_;  // connections whose answers have news for the loop
};

}  // namespace corvane::app::server
