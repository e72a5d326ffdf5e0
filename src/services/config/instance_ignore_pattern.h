#pragma once

// The instance-ignore pattern of the tags configuration, compiled once when the configuration is
// read and shared by every copy of the record.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace re2 {
class RE2;
}

namespace corvane::services {

class InstanceIgnorePattern {
 public:
  // The memory the compiled pattern may take; a pattern that needs more is refused.
  static constexpr std::size_t kMemoryLimit = 2 << 20;

  // The text compiled as a case-sensitive POSIX extended regular expression, with a linear-time
  // matcher and within kMemoryLimit. A text that does not compile, or not within the bound,
  // gives the message, which names the key.
  static std::variant<std::string, InstanceIgnorePattern> compile(std::string text);

  const std::string& text() const { return text_; }

  // Whether the pattern matches somewhere in the instantiated unit's name. The empty pattern
  // leaves every instantiation tagged.
  bool ignores(std::string_view unitName) const;

  bool operator==(const InstanceIgnorePattern& other) const { return text_ == other.text_; }

 private:
  std::string text_;
  std::shared_ptr<const re2::RE2> compiled_;  // null for the empty pattern
};

}  // namespace corvane::services
