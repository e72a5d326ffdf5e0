/*
 * Reads typed values out of JSON parameters by a slash-separated pointer. One walk finds the
 * member and tests its type, giving null on failure; the required readers turn that null into
 * InvalidParams, the optional one into an empty result. Returned references point into the
 * caller's tree and last no longer than it does.
 */
#include "app/lsp/session.h"

#include <string_view>
#include <utility>

namespace corvane::app::lsp {

namespace {

// The member at the pointer when it has the type; null otherwise.
const nlohmann::json* memberOfType(const nlohmann::json& params, const char* pointer,
                                   bool (nlohmann::json::*is)() const) {
  const nlohmann::json* at = &params;
  std::string_view rest = pointer;
  while (at != nullptr && !rest.empty()) {
    // Drops the leading slash, which the pointer must have: "/position/line" gives the key
    // "position" and leaves "/line" for the next round.
    rest.remove_prefix(1);
    std::size_t slash = rest.find('/');
    std::string key(rest.substr(0, slash));
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    // Only objects are searched, so an array index in the pointer finds nothing.
    auto found = at->is_object() ? at->find(key) : at->end();
    at = at->is_object() && found != at->end() ? &*found : nullptr;
  }
  return at != nullptr && (at->*is)() ? at : nullptr;
}

const nlohmann::json& member(const nlohmann::json& params, const char* pointer, bool (nlohmann::json::*is)() const,
                             const char* type) {
  const nlohmann::json* at = memberOfType(params, pointer, is);
  if (at == nullptr) throw InvalidParams(std::string("expected ") + type + " at " + pointer);
  return *at;
}

}  // namespace

std::string stringParam(const nlohmann::json& params, const char* pointer) {
  return member(params, pointer, &nlohmann::json::is_string, "a string").get<std::string>();
}

std::string takeStringParam(nlohmann::json& params, const char* pointer) {
  // The member is part of `params`, which the caller may change.
  auto& found = const_cast<nlohmann::json&>(member(params, pointer, &nlohmann::json::is_string, "a string"));
  // The tree keeps a moved-from string, so read this member only once.
  return std::move(found.get_ref<std::string&>());
}

std::int64_t integerParam(const nlohmann::json& params, const char* pointer) {
  return member(params, pointer, &nlohmann::json::is_number_integer, "an integer").get<std::int64_t>();
}

std::optional<std::int64_t> optionalIntegerParam(const nlohmann::json& params, const char* pointer) {
  const nlohmann::json* at = memberOfType(params, pointer, &nlohmann::json::is_number_integer);
  // A member of another type, such as "3" or 3.0, counts as absent too.
  if (at == nullptr) return std::nullopt;
  return at->get<std::int64_t>();
}

const nlohmann::json& arrayParam(const nlohmann::json& params, const char* pointer) {
  return member(params, pointer, &nlohmann::json::is_array, "an array");
}

nlohmann::json& arrayParam(nlohmann::json& params, const char* pointer) {
  // as_const selects the const overload; without it this function would call itself endlessly.
  return const_cast<nlohmann::json&>(arrayParam(std::as_const(params), pointer));
}

}  // namespace corvane::app::lsp
