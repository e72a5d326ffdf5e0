#pragma once

// Answering one decoded JSON-RPC 2.0 request value (a request object or a
// batch array) through a method table.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/server/rpc_method.h"
#include "app/jsonrpc/sent_ids.h"

namespace corvane::app::server {

// The compact JSON text of the response object, of the array of responses of
// a batch, or nothing for a notification and a batch of notifications only. Each
// response carries its request's id as compactJson writes it. Values that are no valid
// request are answered with -32600 and "id" null, unknown methods with
// -32601, parameters that do not bind with -32602. Handlers run on the
// calling thread; a failure they throw passes through.
std::optional<AnswerText> answerRequestValue(const std::vector<MethodRegistration>& table, nlohmann::json value);

// The answer to bytes that are no JSON value: -32700 "Parse error", "id" null.
AnswerText parseErrorAnswer();

// The same answer made a piece at a time: a batch gives one piece per element, so that its
// answers can go out as they are made instead of being held whole. The pieces joined are the
// text answerRequestValue gives (nothing at all where it gives none). Both arguments must outlive it;
// the value is the handlers' to take parts of (see ParamSpec).
class RequestAnswering {
 public:
  // `sent`: the texts of the ids the reader holds as doubles, echoed as they were written.
  RequestAnswering(const std::vector<MethodRegistration>& table, nlohmann::json& value, jsonrpc::SentIds sent = {})
      : table_(table), value_(value), sent_(std::move(sent)) {}

  bool done() const { return done_ && !rest_; }
  // The next piece, empty where an element has no answer. Call only while not done.
  AnswerText next();

 private:
  // The next piece of a result written as it is sent, or what follows it once it is whole.
  AnswerText nextOfRest();

  const std::vector<MethodRegistration>& table_;
  nlohmann::json& value_;
  jsonrpc::SentIds sent_;
  std::size_t nextElement_ = 0;
  bool answered_ = false;  // a piece of a batch's array has been given
  bool done_ = false;
  AnswerPieces rest_;    // of a result written as it is sent, while it is not whole
  AnswerText restTail_;  // the text that follows that result
};

}  // namespace corvane::app::server
