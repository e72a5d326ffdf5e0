#include "services/config/config_failure.h"

#include <algorithm>

#include "text/control_characters.h"
#include "text/utf8.h"

namespace corvane::services {

std::string foundText(const ConfigValue& value) {
  switch (value.kind()) {
    case ValueKind::Object: return "a mapping";
    case ValueKind::Array: return "a list";
    case ValueKind::String: return "a string";
    case ValueKind::Number: return "a number";
    case ValueKind::Boolean: return value.asBool() ? "true" : "false";
    case ValueKind::Null: return "nothing";
  }
  return "nothing";
}

DecodeFailure expectedAt(std::string_view what, const ConfigValue& found, const Location& location) {
  return DecodeFailure{"expected " + std::string(what) + ", found " + foundText(found), location};
}

DecodeFailure expectedChoiceAt(std::string_view what, const ConfigValue& found, const Location& location) {
  if (found.kind() != ValueKind::String) return expectedAt(what, found, location);
  // A long value is cut, at a character's start, so the message stays one readable line.
  constexpr std::size_t kShown = 80;
  std::string_view text = found.text();
  std::size_t cut = std::min(text.size(), kShown);
  while (cut < text.size() && cut > 0 && text::isContinuationByte(static_cast<unsigned char>(text[cut]))) --cut;
  std::string shown = text::withControlCharactersNamed(text.substr(0, cut));
  if (cut < text.size()) shown += "...";
  return DecodeFailure{"expected " + std::string(what) + ", found \"" + shown + "\"", location};
}

DecodeFailure missingKeyAt(std::string_view key, const Location& location) {
  return DecodeFailure{"missing the key \"" + std::string(key) + "\"", location};
}

std::string keyPathText(const Location& location) {
  std::string text;
  for (const LocationStep& step : location) {
    if (const auto* key = std::get_if<std::string>(&step)) {
      if (!text.empty()) text += '.';
      text += *key;
    } else {
      text += '[' + std::to_string(std::get<std::size_t>(step)) + ']';
    }
  }
  return text;
}

std::string configFailureText(std::string_view file, const ConfigValue& document, const DecodeFailure& failure) {
  const ConfigValue* placed = &document;
  for (const LocationStep& step : failure.location) {
    const ConfigValue* inner = nullptr;
    if (const auto* key = std::get_if<std::string>(&step)) {
      inner = placed->find(*key);
    } else if (placed->kind() == ValueKind::Array && std::get<std::size_t>(step) < placed->elements().size()) {
      inner = placed->elements()[std::get<std::size_t>(step)].get();
    }
    if (inner == nullptr || inner->line() == 0) break;
    placed = inner;
  }
  std::string text(file);
  if (placed->line() != 0) text += ':' + std::to_string(placed->line()) + ':' + std::to_string(placed->column());
  text += ": ";
  std::string keys = keyPathText(failure.location);
  if (!keys.empty()) text += keys + ": ";
  return text + failure.message;
}

Decoded<std::optional<bool>> optionalBoolAt(const ConfigValue& object, const std::string& key,
                                           const Location& location) {
  const ConfigValue* value = object.find(key);
  if (value == nullptr || value->isNull()) return std::optional<bool>();
  if (value->kind() == ValueKind::Boolean) return std::optional<bool>(value->asBool());
  return expectedChoiceAt("true or false", *value, extended(location, key));
}

}  // namespace corvane::services
