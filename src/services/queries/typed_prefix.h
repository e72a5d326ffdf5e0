#pragma once

// The completion filter: a candidate is offered when the text typed before the
// cursor is a prefix of it, compared exactly (no case folding). Comparing the
// UTF-8 bytes is comparing code points, since both texts are valid UTF-8.

#include <string>
#include <string_view>

namespace corvane::services {

class TypedPrefix {
 public:
  explicit TypedPrefix(std::string typed) : typed_(std::move(typed)) {}
  bool matches(std::string_view candidate) const { return candidate.substr(0, typed_.size()) == typed_; }
  const std::string& text() const { return typed_; }

 private:
  std::string typed_;
};

}  // namespace corvane::services
