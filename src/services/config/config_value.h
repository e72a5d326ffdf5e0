#pragma once

// The tree the YAML reader builds from a configuration file, and the member
// readers the configuration decoders share.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "services/decoding/decode_failure.h"

namespace corvane::services {

class ConfigValue;
using ConfigValuePtr = std::shared_ptr<const ConfigValue>;

// A place in the configuration file, counted from 1.
struct TextPlace {
  std::size_t line = 0;
  std::size_t column = 0;
  bool operator==(const TextPlace&) const = default;
};

// One value of the configuration tree. Aliases in the YAML text share nodes,
// so a value may be reachable along several paths.
class ConfigValue {
 public:
  static ConfigValuePtr null();
  static ConfigValuePtr boolean(bool value);
  static ConfigValuePtr number(std::string text);  // kept as written
  static ConfigValuePtr string(std::string text);
  static ConfigValuePtr array(std::vector<ConfigValuePtr> elements);
  // Members in document order; a key given twice keeps its last value. `keyPlaces`, when given,
  // holds where each member's key begins in the file, in the order of the members.
  static ConfigValuePtr object(std::vector<std::pair<std::string, ConfigValuePtr>> members,
                               std::vector<TextPlace> keyPlaces = {});

  ValueKind kind() const { return kind_; }
  bool isNull() const { return kind_ == ValueKind::Null; }
  bool asBool() const { return boolean_; }
  // The text of a string, or the number as written.
  const std::string& text() const { return text_; }
  const std::vector<ConfigValuePtr>& elements() const { return elements_; }
  const std::vector<std::pair<std::string, ConfigValuePtr>>& members() const { return members_; }

  // The value under a key of an object, compared exactly; null when absent or
  // when this value is no object.
  const ConfigValue* find(std::string_view key) const;
  // Where a key of an object begins in the file; line 0 when the object has no such key or the
  // text did not say.
  TextPlace keyPlace(std::string_view key) const;

  // Where the value begins in the file, counted from 1; 0 for a value no text holds (the
  // shared null, the root of an empty file).
  std::size_t line() const { return line_; }
  std::size_t column() const { return column_; }
  // The same value placed at a line and column of the file.
  static ConfigValuePtr placed(ConfigValuePtr value, std::size_t line, std::size_t column);

 private:
  explicit ConfigValue(ValueKind kind) : kind_(kind) {}

  ValueKind kind_;
  bool boolean_ = false;
  std::string text_;
  std::vector<ConfigValuePtr> elements_;
  std::vector<std::pair<std::string, ConfigValuePtr>> members_;
  std::unordered_map<std::string, std::size_t> index_;
  std::vector<TextPlace> keyPlaces_;  // by member, when the text said
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

// Decodes the value under a key with `decode` (value -> Decoded<T>); a key
// that is missing or holds null gives nothing and calls no decoder.
template <class T, class Decoder>
Decoded<std::optional<T>> optionalAt(const ConfigValue& object, std::string_view key, Decoder decode) {
  const ConfigValue* value = object.find(key);
  if (value == nullptr || value->isNull()) return std::optional<T>();
  Decoded<T> decoded = decode(*value);
  if (const auto* failure = failureOf(decoded)) return *failure;
  return std::optional<T>(std::get<T>(std::move(decoded)));
}

}  // namespace corvane::services
