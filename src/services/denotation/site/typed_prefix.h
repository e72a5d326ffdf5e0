#pragma once

// The completion filter: a candidate is offered when the text typed before the
// cursor starts it regardless of letter case, as VHDL names compare: the
// typed text's name key starts the candidate's name key.

#include <string>
#include <string_view>

#include "parser/lexical/name_key.h"

namespace corvane::services {

class TypedPrefix {
 public:
  explicit TypedPrefix(std::string typed) : typed_(std::move(typed)), key_(parser::nameKey(typed_)) {}
  bool matches(std::string_view candidate) const { return matchesKey(parser::nameKey(candidate)); }
  // For a candidate whose name key is at hand.
  bool matchesKey(std::string_view candidateKey) const { return candidateKey.starts_with(key_); }
  const std::string& text() const { return typed_; }
  const std::string& key() const { return key_; }

 private:
  std::string typed_;
  std::string key_;
};

}  // namespace corvane::services
