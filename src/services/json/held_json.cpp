/*
 * Gives a heap-held JSON value the copy and comparison behaviour of a value; the members are
 * defined here because they need the complete JSON type.
 */
#include "services/json/held_json.h"

#include <nlohmann/json.hpp>

namespace corvane::services {

HeldJson::HeldJson() noexcept = default;
HeldJson::HeldJson(std::nullopt_t) noexcept {}
HeldJson::HeldJson(nlohmann::json value) : value_(std::make_unique<nlohmann::json>(std::move(value))) {}
HeldJson::HeldJson(const HeldJson& other)
    : value_(other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr) {}
// The moved-from holder is left empty.
HeldJson::HeldJson(HeldJson&& other) noexcept = default;
HeldJson& HeldJson::operator=(const HeldJson& other) {
  if (this != &other) value_ = other.value_ ? std::make_unique<nlohmann::json>(*other.value_) : nullptr;
  return *this;
}
HeldJson& HeldJson::operator=(HeldJson&& other) noexcept = default;
HeldJson::~HeldJson() = default;

bool operator==(const HeldJson& a, const HeldJson& b) {
  // Two empty holders are equal; an empty one differs from one that holds a JSON null.
  if (!a.value_ || !b.value_) return !a.value_ && !b.value_;
  return *a.value_ == *b.value_;
}

}  // namespace corvane::services
