/*
 * Builds what a decoding failure reports: a location grown by one step, and messages that set the
 * caller's names between fixed words exactly as given, quotes included.
 */
#include "services/decoding/decode_failure.h"

namespace corvane::services {

std::string_view kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Object: return "Object";
    case ValueKind::Array: return "Array";
    case ValueKind::String: return "String";
    case ValueKind::Number: return "Number";
    case ValueKind::Boolean: return "Boolean";
    case ValueKind::Null: return "Null";
  }
  // Reached only by a value that is none of the enumerators; the cases above all return.
  return "Null";
}

// Works on a copy, so one parent location can be extended for several children in turn.
Location extended(const Location& location, LocationStep step) {
  Location result = location;
  result.push_back(std::move(step));
  return result;
}

std::string typeMismatch(std::string_view expectedType, ValueKind encountered) {
  std::string text = "expected ";
  text += expectedType;
  text += ", encountered ";
  text += kindName(encountered);
  return text;
}

std::string missingKeyText(std::string_view key) {
  std::string text = "key \"";
  text += key;
  text += "\" not present";
  return text;
}

std::string unknownNameText(std::string_view name) {
  std::string text = "The key \"";
  text += name;
  text += "\" was not found";
  return text;
}

}  // namespace corvane::services
