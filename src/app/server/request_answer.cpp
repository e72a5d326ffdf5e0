/*
 * Turns a decoded JSON-RPC value into the text of its answer, one piece for each call of next(). A
 * request object is checked by readRequest, matched to a registration, bound and handed to the
 * handler, whose outcome is then set inside a response object. A result that comes in pieces is
 * parked in `rest_`, with its closing text in `restTail_`, and next() drains both before it turns
 * to another element, so the responses of a batch cannot mix. answerRequestValue runs the same
 * steps to the end and joins the pieces.
 */
#include "app/server/request_answer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/jsonrpc/json_text.h"
#include "services/json/json_kind.h"

namespace corvane::app::server {

namespace {

constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
// The reader's failure text where a member has a kind it cannot take at all.
constexpr const char* kNoAlternative = "empty";

// The response object's text before and after the value of `member`, its members in the order
// compactJson gives them.
std::pair<std::string, std::string> responseAround(const std::string& id, std::string_view member) {
  // The object is written by hand so that a long result need not become a JSON value first.
  // Sorting the keys keeps the member order the same as in text made by compactJson.
  std::array<std::string_view, 3> keys{"jsonrpc", "id", member};
  std::sort(keys.begin(), keys.end(), jsonrpc::memberPrecedes);
  std::string before = "{";
  std::string after;
  bool past = false;
  for (std::string_view key : keys) {
    // Chosen before `past` changes, so the key and colon of `member` still go to `before`. If the
    // order were id, jsonrpc, result and the id 7, `before` would be
    // {"id":7,"jsonrpc":"2.0","result": and `after` a lone closing brace.
    std::string& text = past ? after : before;
    if (key != keys.front()) text += ',';
    jsonrpc::appendJsonString(text, key);
    text += ':';
    if (key == member)
      past = true;
    else
      text += key == "id" ? id : R"("2.0")";
  }
  after += '}';
  return {std::move(before), std::move(after)};
}

// The response object around the value.
AnswerText response(const std::string& id, std::string_view member, AnswerText value) {
  auto [before, after] = responseAround(id, member);
  AnswerText answer(std::move(before));
  answer.append(std::move(value));
  answer.append(std::move(after));
  return answer;
}

AnswerText errorResponse(const std::string& id, const RpcError& error) {
  return response(id, "error", AnswerText(jsonrpc::compactJson(rpcErrorToJSON(error))));
}

// The id is null even if the object had a usable one, because readRequest hands back only the
// reason when it fails.
AnswerText invalidRequest(std::string why) {
  return errorResponse("null", RpcError{kInvalidRequest, "Invalid JSON-RPC 2.0 request", nlohmann::json(std::move(why))});
}

}  // namespace

AnswerText parseErrorAnswer() { return errorResponse("null", RpcError{kParseError, "Parse error", std::nullopt}); }

namespace {

// The fields of a request object that passed the checks.
struct Request {
  std::string method;
  // Points into the caller's JSON and is not const, since binding may move parts out of it.
  nlohmann::json* params = nullptr;  // an object or an array; nullptr for none
  // An id of null is not the same as no id: it is kept as the text "null" and the request gets an
  // answer.
  std::optional<std::string> id;           // its JSON text; absent for a notification
};

// The request, or why the object is none.
std::variant<std::string, Request> readRequest(nlohmann::json& object, const std::string* sentId) {
  Request request;
  // JSON-RPC 2.0 names its version in every request; an object without it is of another protocol.
  auto version = object.find("jsonrpc");
  // The checks run in the order version, method, params, id, and the first that fails gives the
  // reason sent to the client.
  if (version == object.end()) return std::string("key \"jsonrpc\" not present");
  if (!version->is_string()) return services::jsonTypeMismatch("Text", *version);
  if (version->get_ref<const std::string&>() != "2.0")
    return "Wrong JSON-RPC version: " + version->get_ref<const std::string&>();
  auto method = object.find("method");
  if (method == object.end()) return std::string("key \"method\" not present");
  if (!method->is_string()) return services::jsonTypeMismatch("Text", *method);
  request.method = method->get<std::string>();
  // A "params" of null counts as none given.
  if (auto params = object.find("params"); params != object.end() && !params->is_null()) {
    if (!params->is_object() && !params->is_array()) return std::string(kNoAlternative);
    request.params = &*params;
  }
  if (auto id = object.find("id"); id != object.end()) {
    if (!id->is_string() && !id->is_number() && !id->is_null()) return std::string(kNoAlternative);
    // The text as sent wins over the parsed number, which may print differently: an id written
    // 1.50 would come back as 1.5.
    request.id = sentId != nullptr ? *sentId : jsonrpc::compactJson(*id);
  }
  return request;
}

// The answer to one request object. A result written as it is sent leaves its pieces in `rest`
// and the text that follows them in `restTail`; the answer is the text before them.
std::optional<AnswerText> answerObject(const std::vector<MethodRegistration>& table, nlohmann::json& object,
                                       const std::string* sentId, AnswerPieces& rest, AnswerText& restTail) {
  std::variant<std::string, Request> read = readRequest(object, sentId);
  if (auto* why = std::get_if<std::string>(&read)) return invalidRequest(std::move(*why));
  const Request& request = std::get<Request>(read);
  const MethodRegistration* registration = findRegistration(table, request.method, request.params);
  if (registration == nullptr) {
    // A notification gets no answer, not even for an unknown method or for parameters that do not
    // bind.
    if (!request.id) return std::nullopt;
    return errorResponse(*request.id, RpcError{kMethodNotFound, "Method not found: " + request.method, std::nullopt});
  }
  // From here on parts of `object` may have been moved out. The id is already held as text in
  // `request`, so the answer does not depend on what is left.
  std::variant<RpcError, BoundParams> bound = bindParams(registration->params, request.params);
  if (auto* error = std::get_if<RpcError>(&bound)) {
    if (!request.id) return std::nullopt;
    return errorResponse(*request.id, *error);
  }
  // Runs before the id is looked at, so a notification still has its effect, such as a parse that
  // fills the cache; only its outcome is dropped.
  MethodOutcome outcome = registration->handler(std::get<BoundParams>(bound));
  if (!request.id) return std::nullopt;
  if (auto* error = std::get_if<RpcError>(&outcome)) return errorResponse(*request.id, *error);
  if (auto* text = std::get_if<AnswerText>(&outcome)) return response(*request.id, "result", std::move(*text));
  // Nothing of the result is written yet: the caller sends the text up to "result": first, then
  // the pieces, then `restTail`.
  if (auto* pieces = std::get_if<AnswerPieces>(&outcome)) {
    auto [before, after] = responseAround(*request.id, "result");
    rest = std::move(*pieces);
    restTail = AnswerText(std::move(after));
    return AnswerText(std::move(before));
  }
  return response(*request.id, "result", AnswerText(jsonrpc::compactJson(std::get<nlohmann::json>(outcome))));
}

}  // namespace

AnswerText RequestAnswering::nextOfRest() {
  if (std::optional<AnswerText> piece = rest_()) return std::move(*piece);
  // Emptying the function is what marks the result as whole: done() and next() both test it.
  rest_ = nullptr;
  // The tail goes out as a last piece of its own, and the exchange leaves it empty for the next
  // element.
  return std::exchange(restTail_, AnswerText());
}

AnswerText RequestAnswering::next() {
  if (rest_) return nextOfRest();
  // A lone object, an empty array and a value of any other kind are each answered in one step,
  // without the brackets of a batch.
  if (!value_.is_array() || value_.empty()) {
    // Says only that no element is left to start. done() stays false while `rest_` still has
    // pieces to give.
    done_ = true;
    std::optional<AnswerText> answer = value_.is_object()  ? answerObject(table_, value_, sent_.of(0), rest_, restTail_)
                                       : value_.is_array() ? invalidRequest("Empty batch request")
                                                           : invalidRequest("Not a JSON object or array");
    return answer ? std::move(*answer) : AnswerText();
  }
  const std::size_t index = nextElement_++;
  nlohmann::json& element = value_[index];
  // An element that is no object gets an error response of its own, and the rest of the batch goes
  // on.
  std::optional<AnswerText> answer = element.is_object()
                                         ? answerObject(table_, element, sent_.of(index), rest_, restTail_)
                                         : invalidRequest(kNoAlternative);
  done_ = nextElement_ == value_.size();
  AnswerText piece;
  if (answer) {
    // The separator depends on whether anything was answered before, not on the index. For a
    // notification followed by requests A and B the pieces are an empty one, "[A" and ",B]".
    piece.append(answered_ ? "," : "[");
    piece.append(std::move(*answer));
    answered_ = true;
  }
  // If the last result is still to be written, the bracket has to wait behind its tail, which
  // becomes "}]". A batch of notifications only has opened no array, so none is closed.
  if (done_ && answered_) (rest_ ? restTail_ : piece).append("]");
  return piece;
}

std::optional<AnswerText> answerRequestValue(const std::vector<MethodRegistration>& table, nlohmann::json value) {
  // Refers to the local `value`, which handlers may take parts of without touching the caller's
  // copy.
  RequestAnswering answering(table, value);
  AnswerText answer;
  while (!answering.done()) answer.append(answering.next());
  if (answer.pieces().empty()) return std::nullopt;
  return answer;
}

}  // namespace corvane::app::server
