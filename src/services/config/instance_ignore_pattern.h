#pragma once

// The instance-ignore pattern of the tags configuration, compiled once when the configuration is
// read and shared by every copy of the record.

#include <regex.h>

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace corvane::services {

class InstanceIgnorePattern {
 public:
  // The text compiled as a case-sensitive POSIX extended regular expression. A text that does not
  // compile gives the message, which names the key, the C library's error text and its code.
  static std::variant<std::string, InstanceIgnorePattern> compile(std::string text);

  const std::string& text() const { return text_; }

  // Whether the pattern matches somewhere in the instantiated unit's name. The empty pattern
  // leaves every instantiation tagged.
  bool ignores(std::string_view unitName) const;

  bool operator==(const InstanceIgnorePattern& other) const { return text_ == other.text_; }

 private:
  struct Compiled;
  std::string text_;
  std::shared_ptr<const Compiled> compiled_;  // null for the empty pattern
};

}  // namespace corvane::services
