#pragma once

// How one event loop of the socket server hands whole requests to the shared workers, and how the
// workers hand the news of their answers back to the loop.

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/server/connection.h"
#include "app/server/connection_control.h"
#include "app/server/loop_waker.h"
#include "app/server/rpc_method.h"
#include "app/server/serving_budget.h"
#include "services/threads/background_workers.h"

namespace corvane::app::server {

class WorkHandOff {
 public:
  // What the hand-off asks of the rest of the loop.
  class HandOn {
   public:
    // The connection's answer has news: what is made of it goes out, or the connection goes.
    virtual void answerNews(Connection& connection) = 0;

   protected:
    ~HandOn() = default;
  };

  // `waker` wakes this loop with the news of answers, and stands for it among the answers unread.
  WorkHandOff(const ServingLimits& limits, ServingBudget& budget, LoopWaker& waker,
              const std::vector<MethodRegistration>& table, services::BackgroundWorkers& workers,
              ConnectionControl& connections, HandOn& handOn);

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

  const ServingLimits& limits_;
  ServingBudget& budget_;
  LoopWaker& waker_;
  const std::vector<MethodRegistration>& table_;
  services::BackgroundWorkers& workers_;
  ConnectionControl& connections_;
  HandOn& handOn_;
  std::mutex answersMutex_;
  std::vector<ConnectionPtr> answers_;  // connections whose answers have news for the loop
};

}  // namespace corvane::app::server
