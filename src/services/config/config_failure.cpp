#include "services/config/config_failure.h"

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
  std::string quoted = "\"";
  for (unsigned char c : found.text().substr(0, 80)) {
    static constexpr char kHex[] = "0123456789abcdef";
    if (c < 0x20 || c == 0x7f) {
      quoted += "\\x";
      quoted += kHex[c >> 4];
      quoted += kHex[c & 15];
    } else {
      if (c == '"' || c == '\\') quoted += '\\';
      quoted += static_cast<char>(c);
    }
  }
  if (found.text().size() > 80) quoted += "...";
  return DecodeFailure{"expected " + std::string(what) + ", found " + quoted + "\"", location};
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

}  // namespace corvane::services
