#pragma once

// A JSON value that a record holds where only the library's forward header is included: the
// value lives apart, copies copy it and comparisons compare it, as a `std::optional` of the value
// would. An empty one holds no value.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>

namespace corvane::services {

class HeldJson {
 public:
  HeldJson() noexcept;
  HeldJson(std::nullopt_t) noexcept;  // implicit, as an optional is made from these
  HeldJson(nlohmann::json value);
  HeldJson(const HeldJson& other);
  HeldJson(HeldJson&& other) noexcept;
  HeldJson& operator=(const HeldJson& other);
  HeldJson& operator=(HeldJson&& other) noexcept;
  ~HeldJson();

  explicit operator bool() const { return value_ != nullptr; }
  const nlohmann::json& operator*() const { return *value_; }
  const nlohmann::json* operator->() const { return value_.get(); }

  friend bool operator==(const HeldJson& a, const HeldJson& b);

 private:
  std::unique_ptr<nlohmann::json> value_;
};

}  // namespace corvane::services
