/*
 * Finds the registration a call is meant for and binds the call's parameters to those it declares.
 * findRegistration looks at the first parameter at most, just enough to tell registrations of one
 * name apart; the full check is left to bindParams, which has to run before the handler. Failures
 * are returned as RpcError values, which rpcErrorToJSON puts into the form sent to the client.
 */
#include "app/server/rpc_method.h"

#include <nlohmann/json.hpp>

namespace corvane::app::server {

namespace {

constexpr int kInvalidParams = -32602;

// A template so that the same lookup serves the const value while choosing and the mutable one
// while binding. A member that holds null is still found.
template <class Json>
Json* memberNamed(Json& object, std::string_view name) {
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

bool callIsFor(const MethodRegistration& registration, const nlohmann::json* params) {
  if (params == nullptr || registration.params.empty()) return false;
  const ParamSpec& first = registration.params.front();
  // The name alone decides. A "loc" with a value of the wrong kind still picks that registration,
  // and bindParams then reports the type.
  if (params->is_object()) return memberNamed(*params, first.name) != nullptr;
  // Thrown away after the test; bindParams decodes the value again for the handler.
  std::any decoded;
  return params->is_array() && !params->empty() && !first.mismatch(params->front(), decoded);
}

}  // namespace

nlohmann::json rpcErrorToJSON(const RpcError& error) {
  nlohmann::json object = {{"code", error.code}, {"message", error.message}};
  if (error.data) object["data"] = *error.data;
  return object;
}

std::variant<RpcError, BoundParams> bindParams(const std::vector<ParamSpec>& declared, nlohmann::json* params) {
  BoundParams bound;
  std::vector<nlohmann::json*> values;
  std::size_t nextPosition = 0;
  for (const ParamSpec& param : declared) {
    nlohmann::json* value = nullptr;
    if (params != nullptr && params->is_object())
      value = memberNamed(*params, param.name);
    else if (params != nullptr && params->is_array() && nextPosition < params->size())
      value = &(*params)[nextPosition++];
    // Reached by an object without the name, an array that is too short and a call with no
    // parameters at all.
    if (value == nullptr)
      return RpcError{kInvalidParams, "Cannot find required argument: " + std::string(param.name), std::nullopt};
    std::any decoded;
    if (std::optional<std::string> mismatch = param.mismatch(*value, decoded))
      return RpcError{kInvalidParams, "Wrong type for argument: " + std::string(param.name), nlohmann::json(*mismatch)};
    values.push_back(value);
    bound.decoded.push_back(std::move(decoded));
  }
  // With two parameters declared and three values sent, `nextPosition` stops at 2 and the third is
  // refused. An empty array suits a method without parameters.
  if (params != nullptr && params->is_array() && nextPosition < params->size())
    return RpcError{kInvalidParams, "Too many unnamed arguments", std::nullopt};
  // Waits until every check has passed, so a call that is refused leaves `params` whole.
  for (std::size_t position = 0; position < declared.size(); ++position)
    if (declared[position].take != nullptr) declared[position].take(*values[position], bound.decoded[position]);
  // These are pointers into `params`, which must outlive the bound values.
  bound.values.assign(values.begin(), values.end());
  return bound;
}

const MethodRegistration* findRegistration(const std::vector<MethodRegistration>& table, std::string_view method,
                                           const nlohmann::json* params) {
  const MethodRegistration* first = nullptr;
  bool several = false;
  for (const MethodRegistration& registration : table) {
    if (registration.method != method) continue;
    // Stays false at the first match, when `first` is still null, and turns true from the second
    // on.
    several |= first != nullptr;
    if (first == nullptr) first = &registration;
  }
  if (!several) return first;  // the call is for it, whatever its parameters
  for (const MethodRegistration& registration : table)
    if (registration.method == method && callIsFor(registration, params)) return &registration;
  // None fits, so the first one is given and bindParams words the error by its parameters.
  return first;
}

}  // namespace corvane::app::server
